// The help document the game opens from its Help button: how to play, the
// one-switch controls, the game types, the settings pages and the keys.
#include "Help_Document.h"

#include "Help_Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <vector>

namespace orbivar_art {

namespace {

// Writes the player's guide as a PDF and as a web page with its pictures beside it, both from the
// same HTML text. The chapter functions return fixed pieces of HTML, body() joins them in reading
// order, and both writers combine that text with the style sheet below. Pictures are tied to the
// text by name alone: an img tag and an entry from pictures_of() must spell the same file name.
// write_help_document() is the way in; it prepares the pictures, writes the PDF and goes on to the
// web page only when the PDF succeeded. No state is kept between calls.
const char* const style_sheet = R"(
body { font-family: 'DejaVu Sans'; font-size: 9pt; color: #1a1a24; }
h1 { font-size: 26pt; color: #c04a00; margin-bottom: 0px; }
h2 { font-size: 15pt; color: #0b4f8a; margin-top: 16px; margin-bottom: 6px; }
h3 { font-size: 11.5pt; color: #7a2d00; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 3px; margin-bottom: 5px; }
.sub { font-size: 13pt; color: #0b4f8a; font-style: italic; }
.note { background-color: #fff4dc; }
.key { font-family: 'DejaVu Sans Mono'; font-weight: bold; color: #7a2d00; }
th { background-color: #0b4f8a; color: #ffffff; text-align: left; }
td { vertical-align: top; }
)";

// Split into pages' worth of chapters: each chapter after the first starts a page.
QString title_page() {
  return QStringLiteral(R"(
<h1>Orbivar Simulator</h1>
<p class="sub">One Switch version &mdash; Player's Guide</p>
<p align="center"><img src="cabinet.png" width="560"></p>
<p>Orbivar Simulator recreates a space-combat arcade cabinet on your desktop. One or two players steer
rockets against a formation of flying saucers that drift across the screen, change direction together
and shoot back &mdash; or, in a deathmatch, against each other. Every game runs against a time limit.</p>
<p>This is the <b>One Switch version</b>: out of the box each player plays with a <b>single switch</b>.
Your rocket thrusts by itself; holding your switch turns it clockwise and fires. Player 1's switch is the
<span class="key">Space</span> bar, the left mouse button over the game or button A of the first gamepad.</p>
<h2>Quick start</h2>
<ol>
<li>Start the game. A title window shows while the rockets are prepared, then the cabinet opens and the
saucers fly their demo. A message tells you which is your switch; press your switch to close it.</li>
<li>Press your switch (or click the round <b>START</b> button on the cabinet). A <i>1 Player Vs
Saucers</i> game begins.</li>
<li>Hold your switch to swing round and shoot; let go to fly straight on.</li>
<li>Hold your switch for four seconds to pause and reach the pause panel, whose buttons light up in turn:
press your switch while the one you want is lit. (<span class="key">Esc</span> pauses too.)</li>
</ol>
)");
}

// The figures in this chapter are typed in, not read from the settings, and settings_pages() gives
// them again in its own units: 2.5 seconds here is 2500 milliseconds there, 99 seconds is the same
// 99, and two saucers renewed when one is left are its 2 and 1. A changed factory value has to be
// edited in both places.
QString how_to_play() {
  // The pictures are given a width but no height, so the height follows from each picture's own
  // shape. They hold twice the pixels they are shown at: a rocket frame is 32 x 4 = 128 pixels
  // wide and shown at 64, the saucer 40 x 4 = 160 and shown at 80.
  return QStringLiteral(R"(
<h2>How to play</h2>
<table cellspacing="6"><tr>
<td><img src="rocket1.png" width="64"></td><td><img src="rocket2.png" width="64"></td>
<td><img src="saucer.png" width="80"></td>
<td>Player 1 flies the white and cyan rocket, player 2 the yellow and orange one. The saucers fly in
a formation, all turning together every few seconds, and aim their shots at the rockets.</td>
</tr></table>
<h3>The screen</h3>
<p>The playfield has no walls: whatever leaves one edge comes back at the opposite edge, rockets,
saucers and bullets alike. The three large numbers at the right-hand edge of the screen are, from top to
bottom, the score of the rocket side, the score of the saucer side and the seconds played. The labels
beside the screen name them for the game type being played.</p>
<h3>Scoring</h3>
<ul>
<li>Destroy a saucer, with a shot or by ramming it: the rocket side scores a point and the screen flashes.</li>
<li>Lose your rocket, to a saucer's shot or a crash: the saucer side scores a point.</li>
<li>A rocket and a saucer that crash into each other are both destroyed, so both sides score.</li>
<li>In a deathmatch, destroying the other player's rocket scores for you.</li>
<li>A shot is far tougher than any ship: it flies on after a hit, so one well-aimed bullet can bring down
a whole row of saucers.</li>
</ul>
<h3>Rockets and saucers come back</h3>
<p>A destroyed rocket returns at a random spot after the <i>Player Death Delay</i> (2.5 seconds at the
factory settings). Each rocket has 99,999 returns, so in practice a game ends only when its time runs out, or when you
start another game or the demo. When the formation is down to the <i>reinstate</i> number of saucers
(factory: two saucers, renewed when one is left), the survivors vanish and a fresh formation arrives
after the <i>Saucer Death Delay</i>.</p>
<h3>The end of a game</h3>
<p>When the clock reaches the <i>Game Time Limit</i> (99 seconds at the factory settings; 0 means no
limit) the game ends and the demo returns. The final scores stay on the screen until the next game starts.</p>
<h3>Bullets</h3>
<p>At the factory settings the rockets fire <b>steerable</b> bullets: a bullet in flight always heads the
way its rocket points, so turning your rocket bends your shot onto its target. Choose <i>Straight</i> on
the <i>Rocket</i> page for bullets that fly straight on. Each rocket has one bullet on the screen at a
time unless you allow more.</p>
)");
}

QString one_switch() {
  return QStringLiteral(R"(
<h2>One-switch play</h2>
<p class="note">&nbsp;Your rocket <b>thrusts by itself</b> all the time. <b>Hold your switch</b> to turn
clockwise <b>and</b> fire; release it to fly on in the direction you face.&nbsp;</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Player</th><th>Your switch (default key)</th><th>What it does</th></tr>
<tr><td>Player 1</td><td><span class="key">Space</span> bar</td><td>turn clockwise and fire; in the demo, start a game</td></tr>
<tr><td>Player 2</td><td><span class="key">L</span></td><td>turn clockwise and fire; in the demo, start a game</td></tr>
</table>
<p>Tips: the rocket keeps drifting, so plan your turns ahead; short taps fire while only nudging your
heading; since steerable bullets follow your rocket, a long press sweeps your shot round in an arc.</p>
<h3>Playing with four keys</h3>
<p>Each player can switch one-switch play off on the <i>Rocket Controls</i> page of the settings window
(untick <i>One Button Game: Auto-Thrust - manual turn / fire</i>). The player then has four keys:
rotate anti-clockwise, rotate clockwise, thrust and fire. Switching it back on keeps your four keys in
memory and restores them when you switch it off again.</p>
)");
}

QString switch_access() {
  return QStringLiteral(R"(
<h2>Any switch, at your own pace</h2>
<p>Everything can be done with the one switch alone: start a game, play, pause, continue, choose
another game type and leave. The settings for it are on the <i>Accessibility</i> page.</p>
<h3>Game over</h3>
<p>When the time runs out, <b>GAME OVER</b> and the result (which side won, or a draw) stay over the
screen for three seconds (<i>Show the result for</i>; 0 ends at once). A switch pressed or still held in
that time starts nothing: let go and press again to start the next game.</p>
<h3>Pausing with the switch</h3>
<p>Hold your switch for four seconds during a game (<i>Hold the Switch to Pause</i>; 0 = off) and the game
pauses. Letting go afterwards does nothing, so you can take your time.</p>
<h3>Scanning the pause panel</h3>
<p>While the pause panel shows, its buttons light up one after another in yellow, starting at
<i>Continue</i>, one every 1.5 seconds (<i>Pause Panel Scan Step</i>; 0 = no scanning). Press your switch
while the button you want is lit. With a keyboard, <span class="key">Tab</span>,
<span class="key">Shift+Tab</span> and the arrow keys move the light and <span class="key">Enter</span>
or <span class="key">Space</span> presses the lit button; a mouse click on a button presses that button.
After three rounds (<i>Scan Rounds, then Rest</i>; 0 = endless) the light rests on <i>Continue</i>; your
next press sets it going again.</p>
<h3>Settings for the Switch</h3>
<p>The last button of the pause panel, <i>Switch Settings</i>, opens a page of the settings a switch
player needs, scanned like the panel and starting on <i>Back</i>: the next game's type (one player, co-op,
deathmatch), game speed slower or faster, scan step slower or faster, hold time and result time shorter
or longer, full screen on or off, and volume down or up. Its <i>More</i> button turns to the page's second
side, scanned on its own and starting on its own <i>Back</i>: sound on or off, automatic or step scanning
(step scanning only with a second switch; with one, the button says so and scanning stays automatic), the
screen flash (on, soft, off) and the speech volume down or up. Each button says the value as it
stands, for example <i>Game speed 70 % &mdash; slower</i>. A change takes effect at once and is kept in the
settings file like any setting; the settings window shows the same values. After a press the light stays
on that button for a whole step, so you can press it again. The page never turns the scanning or the long
hold off. In the demo, hold your switch for the hold time (four seconds): the game your press started
stops again and the page opens over the demo; <i>Back</i> leads to the pause panel, where a new game
starts at once.</p>
<h3>Leaving asks first</h3>
<p>During a game, <i>Demo</i>, a new game and <i>Exit Program</i> ask <b>Leave this game?</b> with two
lit buttons, <i>No</i> first; <i>No</i> goes back to the pause panel. From the demo, <i>Exit Program</i>
asks too. A late or stray press never leaves on its own.</p>
<h3>Help, settings and messages</h3>
<p>In one-switch play <i>Help</i> shows this guide in the game's own window: its <i>Page down</i>,
<i>Page up</i> and <i>Close</i> buttons light up in turn like the panel's. (<i>Open in PDF viewer</i> is
for a helper with a keyboard and mouse.) While these windows are up, nothing behind them is pressed. A
message from the game closes with a press of any player's switch, or <span class="key">Enter</span>,
<span class="key">Space</span> or <span class="key">Esc</span>. Only the cabinet's own switch counts: a
key typed into another window of the game (the settings window, the guide, the key-capture dialog, a file
dialog) is that window's, and a click there is an ordinary click, however still the pointer.</p>
<h3>The settings window with your switch</h3>
<p>Your switch works the settings window in groups, as switch software does. A yellow frame shows where
the light is (dim and dashed when it rests); a press picks what it is on.</p>
<ul>
<li><b>The window:</b> <i>OK</i> (a press closes the window), then each page's tab, then <i>Help</i>,
<i>Join</i> and <i>Host</i>. Picking a tab opens that page.</li>
<li><b>A page:</b> its controls top to bottom, then <i>Back</i> (drawn on the page's tab), which goes back to
the tabs.</li>
<li><b>A control:</b> a box of its actions opens beside it. A number: <i>Up</i>, <i>Down</i>, <i>Done</i>,
<i>Back</i>; the light waits on <i>Up</i> or <i>Down</i>, so each further press is one more step;
<i>Done</i> keeps the number, <i>Back</i> puts back the number it had. A tick box: <i>Tick</i> or
<i>Untick</i>, <i>Back</i>. A choice: each of its choices, <i>Back</i>. A key: <i>Press the switch to
use</i>, then press the switch (or key, or pad button) you want for it. A button: <i>Press</i>,
<i>Back</i>.</li>
</ul>
<p><i>Join</i> and <i>Host</i> end the game under way, so they ask <b>Leave this game?</b> first, with
<i>No</i> lit first; a stray key press on either meets <i>No</i>. <i>Load</i>, <i>Save</i> and
<i>Defaults</i> are left to a helper with a keyboard and mouse. Your switch never takes itself away: it
cannot turn the scanning or the hold to pause off, nor untick one-switch play or your mouse and gamepad
switch. A key box opened by your switch closes by itself after ten seconds, the key unchanged.</p>
<h3>Mouse buttons and gamepads as switches</h3>
<p>In one-switch play, player 1's switch also answers to the <b>left mouse button</b> anywhere over the
cabinet and to button <b>A of the first gamepad</b>; player 2's to the <b>right mouse button</b> (during a
two-player game; otherwise it opens the menu) and button <b>A of the second gamepad</b>. Untick
<i>Player 1's switch</i> or <i>Player 2's switch</i> to turn these off. A mouse switch that rests where
it is parked picks the <b>lit</b> button, whatever button lies under the pointer; a click after the pointer
has moved is an ordinary click on the button it is on.</p>
<p>Gamepads and joysticks can be plugged in at any time. Any pad button or stick direction can also be
chosen as a key on the <i>Rocket Controls</i> page: click the key and press the button. The settings file
keeps pad buttons as numbers: the first pad uses 195 to 218 (A 195, B 196, X 197, Y 198, right shoulder
199, left shoulder 200, left trigger 201, right trigger 202, D-pad up 203, down 204, left 205, right 206,
menu 207, view 208, stick presses 209 and 210, left stick up/down/right/left 211 to 214, right stick
215 to 218); pads 2, 3 and 4 use the same numbers plus 2000, 3000 and 4000 (so pad 2's button A is 2195).</p>
<p>A switch interface or other joystick that is no gamepad (one your system knows no gamepad layout for)
still offers its buttons: click the key and press the switch, and the page names it after the device
(&quot;Acme Switch Interface button 1&quot;). Such joysticks 1 to 4 keep buttons 1 to 32 as 5100 to 5131,
5200 to 5231, 5300 to 5331 and 5400 to 5431.</p>
<h3>Scanning like switch software</h3>
<p>These settings on the <i>Accessibility</i> page work wherever your switch picks or starts something:
the pause panel, the question, the help and settings windows, starting a game from the demo and closing
a message.</p>
<ul>
<li><b>Acceptance time</b> (0 = off): a press counts only once the switch has been held this long, so a
brief accidental touch does nothing. The press counts while you still hold the switch.</li>
<li><b>Release time: ignore repeats within</b> (0 = off): a press that comes this soon after you let go
is ignored, against double hits.</li>
<li><b>Step scanning (two switches)</b> in place of <b>Automatic scanning</b>: the light does not move
by itself; player 1's switch moves it one button on and player 2's switch picks the lit button.</li>
<li><b>Scan sound</b> (on): a soft tick at each step of the light, a brighter one when a button is picked,
also while the game is paused.</li>
<li><b>Speak captions</b> (off): the desktop's speech engine (on Debian, <i>qt6-speech-flite-plugin</i> or
<i>qt6-speech-speechd-plugin</i>) names each panel, page, question and message as it comes up, says the lit
button in a few words that fit within one scan step (<i>Game slower</i>, <i>Scan faster</i>) and, after a
press, the new value (<i>90 %</i>), and says a game's result (<i>Player 1 wins, 12 to 8</i>).</li>
<li><b>Speech Volume</b> (35 %): the voice's own loudness, apart from the sound effects; at 35 % the
voices sound about as loud as the scan ticks.</li>
</ul>
<p>Steering in a game is the switch held down, as ever: the two times do not delay it, so every turn
starts the moment you press. A press picks the button that was lit when you began it, even when the
acceptance time lets it count only after the light has moved on.</p>
<ul>
<li><b>Steering Toggles: Press On, Press Off</b> (off): for a player who cannot hold a switch down, one
press starts the rocket turning and firing and the next press stops it. Holding the switch for the pause
hold still pauses, and takes back what the hold did: the game stands as it was when the hold began.</li>
<li><b>Screen flash when a rocket is hit</b>: <i>On</i> as the cabinet had it, <i>Soft</i> (a white edge
round the playfield, never more than three times a second) or <i>Off</i>. The game plays the same whichever
you choose, and a paused game never shows a flash.</li>
</ul>
<p>On the keyboard, <b>F1</b> opens this guide, <b>Ctrl+Q</b> asks before leaving, <b>M</b> turns the
sound on and off and <b>F12</b> saves a picture of the cabinet in your pictures folder. A game pauses when
another program takes the focus (<i>Pause a Game when Another Program Takes the Focus</i>, on the
<i>Display</i> page), never a network game.</p>
<p>A screen reader (Orca) follows the light: each button it lights becomes the reader's focus and is
read, in every window of the game. The settings are read with their own captions, and the playfield's
description gives both scores and the game clock.</p>
<p>The game speaks the desktop's language where it knows it: English, German (Deutsch) and Spanish
(Espa&ntilde;ol). <b>orbivar --lang de</b> (or <b>en</b>, <b>es</b>) chooses one whatever the desktop
speaks. The message shown at start-up has a box, <i>Show this message at start-up</i>: untick it and the
message stays away; <i>Show the Start-up Message</i> on the <i>Display</i> page brings it back.</p>
<h3>A slower game</h3>
<p><i>Game Speed</i> (20 to 100 percent) slows the whole game evenly: the rockets, saucers and shots, the
reloads, the delays, the flash and the game clock all run at that pace, so a game at 50 percent is the
same game at half speed. A change takes effect at once, in a game too. The picture keeps its pace: with
<i>Smooth Motion</i> (on the Display page) it is still drawn every 30 ms, and between two steps of the game
every rocket, saucer and shot glides from where it was to where it is going.</p>
)");
}

// Holds two main headings, the game types and the keys and mouse. The last column of the first
// table lists the score labels from top to bottom, in the order how_to_play() describes the three
// numbers; the third is the time in every type, and only the first two change.
QString game_types() {
  // Setting captions are quoted word for word, so that a reader can find them in the window. The
  // caption of the game type setting stands here and again in the General table of
  // settings_pages(), and a new wording is needed in both.
  return QStringLiteral(R"(
<h2>The three game types</h2>
<p>Choose the type of the next game on the <i>General</i> page (<i>Game Type (When you start the next
game)</i>) or start one directly from the pause panel. Starting a game while another runs begins afresh.</p>
<table border="1" cellspacing="0" cellpadding="5" width="100%">
<tr><th>Game type</th><th>Who plays</th><th>The three numbers show</th></tr>
<tr><td><b>1 Player Vs Saucers</b></td><td>Player 1 alone against the saucer formation.</td>
<td>ROCKET &middot; SAUCERS &middot; TIME</td></tr>
<tr><td><b>Co-Op 2 Player Against the Saucers</b></td><td>Both players on the same side against the
formation; their points are added together.</td><td>ROCKETS &middot; SAUCERS &middot; TIME</td></tr>
<tr><td><b>Deathmatch - Player 1 Vs Player 2 (No Saucers)</b></td><td>No saucers: the two rockets hunt
each other. Player 2 takes the saucers' place and score row.</td><td>PLAYER 1 &middot; PLAYER 2 &middot; TIME</td></tr>
</table>
<h3>The demo</h3>
<p>Whenever no game is running the saucers fly alone, silently and without firing. Press either
player's fire key (in one-switch play, the one key) or click START to begin the game type chosen in the
settings.</p>

<h2>Keys and mouse</h2>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Key or button</th><th>Action</th></tr>
<tr><td><span class="key">Esc</span> or <span class="key">Pause</span></td><td>Pause the game or the demo;
press again to continue. The pause panel appears over the screen.</td></tr>
<tr><td>A player's fire key, during the demo</td><td>Start a game of the chosen type (once a finished
game's result has been shown).</td></tr>
<tr><td><span class="key">Tab</span>, arrows, <span class="key">Enter</span>, while paused</td><td>Move the
light over the pause panel's buttons and press the lit one.</td></tr>
<tr><td>START button on the cabinet</td><td>Start a game of the chosen type.</td></tr>
<tr><td>Right mouse button</td><td>Menu: <i>Pause Game</i>, <i>Settings</i>, <i>Help</i>, <i>Exit</i>,
<i>Hide Attraction Panel, Start Button, etc</i> (the playfield then fills the whole window) and
<i>Hide Window Titlebar</i>.</td></tr>
</table>
<h3>The pause panel</h3>
<p><b>Continue</b> &middot; <b>Demo</b> &middot; <b>Start 1P Vs Saucers</b> &middot; <b>Start 2P Co-Op</b>
&middot; <b>Start 2P Deathmatch</b> &middot; <b>Help</b> (this document) &middot; <b>Settings</b> &middot;
<b>Exit Program</b>. The three start buttons also make their game type the one chosen for next time.</p>
<p>The window can be resized or maximised freely; the whole cabinet scales with it.</p>
)");
}

// The style on the first heading makes the settings chapter begin on a new sheet in the PDF. It is
// the one page break asked for in the whole text; the other chapters run on from the one before.
// In a view without pages it has no effect.
QString settings_pages() {
  // Where a row covers two settings, the slash keeps their order in both columns: speed and
  // distance with 45 / 250 mean a speed of 45 and a distance of 250. A caption can also hold a
  // slash of its own, as Air Resistance / Friction does, and then there is a single factory value.
  // The 33 frames a second are the 30 ms step seen the other way: 1000 / 30 is about 33.
  return QStringLiteral(R"(
<h2 style="page-break-before: always">The settings window</h2>
<p>Open it with <i>Settings</i> from the right-button menu or the pause panel. Every change takes effect
at once. Below the pages: <b>Help</b> opens this document, <b>Load</b> and <b>Save</b> read or write the
settings in an INI file of your choice, <b>Defaults</b> restores the factory settings (after asking),
<b>OK</b> closes the window.</p>
<h3>General</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Setting</th><th>Factory</th><th>What it does</th></tr>
<tr><td>Air Resistance / Friction</td><td>0</td><td>How quickly a rocket loses speed.</td></tr>
<tr><td>Game Time Limit in Seconds (0=No Limit)</td><td>99</td><td>Length of a game.</td></tr>
<tr><td>Flash Screen for Millisec</td><td>100</td><td>How long the screen flashes when something is destroyed.</td></tr>
<tr><td>Limit the Frames Per Second</td><td>on</td><td>About 33 frames a second, as on the cabinet; off runs as fast as the computer can.</td></tr>
<tr><td>Show Speed, Angle, Thrust, etc Information</td><td>off</td><td>Read-outs of the rocket's flight values and the frame rate.</td></tr>
<tr><td>Enable Sound Effects</td><td>on</td><td>Sound during games (the demo is always silent).</td></tr>
<tr><td>Player scores for Rocket-Saucer collision</td><td>on</td><td>Whether destroying player 1's rocket scores for the other side.</td></tr>
<tr><td>Saucer scores for Rocket-Saucer collision</td><td>on</td><td>Whether destroying a saucer scores for the rocket side.</td></tr>
<tr><td>Disable Collision Detection</td><td>off</td><td>Nothing can hit anything: for sightseeing.</td></tr>
<tr><td>Show Attraction Panel, Start Button, etc</td><td>on</td><td>The cabinet artwork; off gives the whole window to the playfield.</td></tr>
<tr><td>Initial Saucer Positioning</td><td>Lenient</td><td><i>Lenient</i> places new saucers away from the rocket; <i>Authentic</i> anywhere.</td></tr>
<tr><td>Game Type (When you start the next game)</td><td>1 Player</td><td>The game a start begins.</td></tr>
<tr><td>Stay on Top (of other Windows)</td><td>No</td><td>Keeps the settings window above others (not saved).</td></tr>
</table>
<h3>Rocket (both players)</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Setting</th><th>Factory</th><th>What it does</th></tr>
<tr><td>Ship Thrust / MAX Ship Speed</td><td>4 / 30</td><td>Acceleration and top speed.</td></tr>
<tr><td>Ship Turn (i.e. Rotate) Rate</td><td>43</td><td>How fast the rocket turns while its key is held.</td></tr>
<tr><td>MAX Bullets on Screen</td><td>1</td><td>Shots of one rocket in flight at once.</td></tr>
<tr><td>Bullet Speed / Bullet Travel Distance (Pixels)</td><td>45 / 250</td><td>How fast and how far a shot flies.</td></tr>
<tr><td>Gun Reload Time (Millisec)</td><td>200</td><td>Shortest time between two shots.</td></tr>
<tr><td>Player Death Delay (Millisec)</td><td>2500</td><td>Time before a destroyed rocket returns.</td></tr>
<tr><td>Rocket Hit Points</td><td>1</td><td>How much damage a rocket survives: a shot deals 999, a crash as much as the other ship's hit points.</td></tr>
<tr><td>Bullet Type</td><td>Steerable</td><td><i>Straight</i> or <i>Steerable</i> (shots follow the rocket's heading).</td></tr>
</table>
<h3>Saucer</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Setting</th><th>Factory</th><th>What it does</th></tr>
<tr><td>Saucer Speed</td><td>36</td><td>How fast the formation drifts.</td></tr>
<tr><td>Millisec Between Frames of Animation</td><td>100</td><td>Speed of the chasing rim lights.</td></tr>
<tr><td>Number of Saucer's On Screen at Once</td><td>2</td><td>Size of the formation.</td></tr>
<tr><td>Reinstate all saucers when number equals</td><td>1</td><td>When this few are left, a fresh formation comes (always below the number of saucers; &minus;1 never).</td></tr>
<tr><td>Distance between Saucer Centres (in Pixels)</td><td>150</td><td>Spacing within the formation.</td></tr>
<tr><td>Change Direction Every so many Millisec / Increment (in Degrees)</td><td>2000 / 45</td><td>How often and how sharply the formation turns.</td></tr>
<tr><td>Gun Reload Time / MAX Bullets on Screen Group of Saucers</td><td>1000 / 1</td><td>How often the saucers fire, and how many shots they keep in the air.</td></tr>
<tr><td>Bullet Speed / Bullet Travel Distance (Pixels)</td><td>45 / 500</td><td>Their shots' speed and range.</td></tr>
<tr><td>Intentional Error in Bullet Trajectory (Degrees)</td><td>25</td><td>How far the saucers' aim may stray: lower is deadlier.</td></tr>
<tr><td>Saucer Death Delay (Millisec) / Saucer Hit Points</td><td>2500 / 1</td><td>Wait before a new formation; how much damage a saucer survives.</td></tr>
<tr><td>Saucer Alignment</td><td>Vertical</td><td>The formation's shape: <i>Vertical</i>, <i>Horizontal</i> or <i>Random</i>.</td></tr>
</table>
)");
}

QString controls_and_file() {
  return QStringLiteral(R"(
<h3>Rocket Controls</h3>
<p>Click a key's name (or its caption) and press the key you want; you are warned when that key already
does something else. Three ready-made layouts per player set all four keys at once:</p>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Button</th><th>Rotate Anti-Clockwise</th><th>Rotate Clockwise</th><th>Thrust</th><th>Fire</th></tr>
<tr><td>Player 1 &ldquo;Arrows,Space&rdquo;</td><td>Left Arrow</td><td>Right Arrow</td><td>Down Arrow</td><td>Space bar</td></tr>
<tr><td>Player 1 &ldquo;WASD&rdquo;</td><td>A</td><td>D</td><td>S</td><td>W</td></tr>
<tr><td>Player 1 &ldquo;ASDF&rdquo;</td><td>D</td><td>F</td><td>S</td><td>A</td></tr>
<tr><td>Player 2 &ldquo;Arrows,Space&rdquo;</td><td>Left Arrow</td><td>Right Arrow</td><td>Down Arrow</td><td>Space bar</td></tr>
<tr><td>Player 2 &ldquo;IJKL&rdquo;</td><td>J</td><td>L</td><td>K</td><td>I</td></tr>
<tr><td>Player 2 &ldquo;HJKL&rdquo;</td><td>K</td><td>L</td><td>J</td><td>H</td></tr>
</table>
<p>The factory keys are D, F, S, A for player 1 and K, L, J, H for player 2, and player 1's <i>Rotate
Clockwise</i> key is always the <span class="key">Space</span> bar when the settings are loaded. With
<i>One Button Game</i> ticked (the factory choice for both players) the rotate-clockwise key also fires,
and rotate anti-clockwise and thrust show <i>Not Available</i>. Mouse buttons can serve as keys when they
are written into the settings file (codes 1, 2 and 4).</p>
<h3>Credits</h3>
<p>Who made and tested the game, with links that open this guide.</p>
<h3>Display</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Setting</th><th>Factory</th><th>What it does</th></tr>
<tr><td>Picture Scaling</td><td>Playfield grows</td><td><i>Playfield grows, sprites keep their size</i>: a larger window shows more room; <i>Whole picture scaled</i>: the playfield keeps its cabinet size and the whole picture is made larger, sprites too.</td></tr>
<tr><td>Sharp Pixels</td><td>on</td><td>Whole-picture scaling by whole pixels, crisp; off: smooth.</td></tr>
<tr><td>Keep the Cabinet's Shape (black bars)</td><td>off</td><td>The cabinet keeps its proportions in any window instead of stretching.</td></tr>
<tr><td>Keep the Cabinet's Shape in Full Screen (bars at the sides)</td><td>on</td><td>In full screen the cabinet keeps its proportions between black bars instead of stretching to the screen.</td></tr>
<tr><td>CRT Look (scanlines and glow)</td><td>off</td><td>Scanlines and a soft glow over the playfield, like the cabinet's picture tube.</td></tr>
<tr><td>Sound Effects Volume (%)</td><td>100</td><td>Loudness of every effect and the hum; heard at once, also in a game.</td></tr>
<tr><td>Smooth Motion at Slower Game Speeds</td><td>on</td><td>Below 100 percent game speed the picture is still drawn every 30 ms, the sprites gliding between the game's steps; off: each step shows as it comes.</td></tr>
</table>
<p><span class="key">F11</span>, or <i>Full Screen</i> on the right-button menu, switches full screen on and
off; the game starts again the way you left it. <span class="key">Esc</span> still pauses.</p>
<h3>Network</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Setting</th><th>Factory</th><th>What it does</th></tr>
<tr><td>Port to Host a Network Game on</td><td>47600</td><td>The port <i>Host</i> waits on; the other player joins your address and this port.</td></tr>
<tr><td>Network Input Delay (Ticks)</td><td>0</td><td>Holds your own presses back this many ticks; while the delay follows the round trip (below), at least this many.</td></tr>
<tr><td>Input Delay Follows the Round Trip (Auto)</td><td>on</td><td>Your presses are held back as long as the line's round trip needs, so the other player's rocket seldom jumps; off: always by the delay above.</td></tr>
<tr><td>Network Rollback Limit (Ticks)</td><td>8</td><td>How far the game runs ahead of the other player's last input before it waits for it.</td></tr>
<tr><td>Hosting: Require a Join Code</td><td>on</td><td><i>Host</i> makes a code for each game that the other player must give; turn it off on a network you trust.</td></tr>
<tr><td>Hosting: Ask the Router to Open the Port</td><td>on</td><td><i>Host</i> asks the home router (UPnP, PCP or NAT-PMP) to let others reach the port, and closes it again after the game.</td></tr>
<tr><td>Network: Wait for a Lost Player (Seconds, 0=Off)</td><td>30</td><td>When the other player's line goes quiet the game pauses this long while the two ends find each other again (a player whose program stopped may start it and join again); then it ends on both. The host's setting decides.</td></tr>
<tr><td>Address to Join</td><td>127.0.0.1:47600</td><td>The host <i>Join</i> connects to, kept from the last game joined.</td></tr>
<tr><td>Relay for Host and Join (USER@HOST:PORT)</td><td>(empty)</td><td>A TURN relay both players have an account on, for when no port can be opened; empty to play without one.</td></tr>
<tr><td>Join Code</td><td>(empty)</td><td>The code the host shows; never saved.</td></tr>
<tr><td>Relay Password</td><td>(empty)</td><td>Typed once; saving the settings puts it in the desktop's secret store, never in the settings file.</td></tr>
</table>
<p><i>Join</i> and <i>Host</i>, under every page and lit by the scan after <i>OK</i>, save the settings and
start a network game from inside the running game: two machines play one co-op or deathmatch game, each
player with player 1's switches (Space, the left mouse button, pad 1). Either switch starts a game, and a
pause by either pauses both. When news from the other end puts the other player's rocket somewhere else
than your screen guessed, the rocket glides there over a few frames instead of jumping. The same from a
terminal: <span class="key">orbivar --host PORT</span> and
<span class="key">orbivar --join ADDRESS:PORT --code CODE</span>.</p>
<p><b>Hosting.</b> <i>Host</i> waits for the other player in a box over the game that shows the address
and the code to give. Its one button, <i>Cancel</i>, is lit: a press of your switch stops hosting and
the game goes on.</p>
<p><b>Joining.</b> <i>Join</i> opens the join window: the host's address, buttons with the last five hosts
you joined (a pick puts one in the address), the join code, <i>Join</i>, <i>Watch</i> and <i>Cancel</i>. The light steps
over them as in the other windows. While it tries, the window shows "Joining ... N s left" and
<i>Cancel</i> stops it. When a join fails, a box says why (no host answered, the host did not take the
code, the game already has two players, another version of the game) and your game goes on.</p>
<p><b>Watching.</b> <i>Watch</i> in the join window (or <span class="key">orbivar --watch ADDRESS:PORT --code
CODE</span>) shows a game that two others play, a few moments behind them and with its sounds; up to eight
may watch one game, and nothing you do changes it. One press of your switch says "Press the switch again to
stop watching"; a second within four seconds takes you back to your own demo, as the end of the game does.
The host's cabinet shows how many watch.</p>
<p><b>Leaving.</b> <i>Demo</i>, <i>Exit</i> or a new game on the pause panel, answered <i>Yes</i>, ends the
network game for both players. You go on with what you picked; the other player is told "Player 1 has
left the game" (or 2) and goes back to the demo, the program still running. Closing the program, or a
lost line (noticed within 3 seconds), ends it the same way.</p>
<p><b>Over the internet.</b> Give the other player the address and the code the host's box shows. Behind
a home router the host first asks the router to open its port (UPnP, PCP or NAT-PMP: turn "UPnP" on in
the router's settings if it is off). When the router does not, the box says which UDP port to forward:
in the router's settings, forward UDP on that port (47600 unless you changed it) to the host machine,
and let a firewall on the host machine pass it too. The joiner's router needs nothing. Where no port
can be opened at all (a provider's shared address, many mobile networks), go through a relay (below).
Nobody without the code can join, disturb the host or end the game.</p>
<p><b>Through a relay.</b> Where no port can be opened, both players can go through a TURN relay (for
example one running Debian's <i>coturn</i>) on which each has an account. Both give it on the Network
page as <span class="key">USER@HOST:PORT</span> and type its password once in <i>Relay Password</i>:
saving the settings keeps it in the desktop's secret store (a script gives it in
<span class="key">ORBIVAR_RELAY_PASSWORD</span>), and it is never written to Orbivar.INI or shown. The host
then shows its address on the relay to give, with the code, and the other player joins that address.
The game plays the same way; only the path is longer. A wrong password is named at once
("did not take the password").</p>

<h2>The settings file Orbivar.INI</h2>
<p>The settings are kept in <b>Orbivar.INI</b> beside the program. When that folder cannot be written
(for example an installed copy), the file lives in your configuration folder instead:
<span class="key">$XDG_CONFIG_HOME/orbivar/Orbivar.INI</span> (usually <span class="key">~/.config/orbivar/</span>).
It is read when the game starts and written whenever the main window closes.</p>
<ul>
<li>Section <b>[Orbivar]</b> holds the window positions and whether the window was maximised or full screen.</li>
<li>Section <b>[Orbivar_Settings]</b> holds every setting of the settings window under the name of its
control (for example <span class="key">Game_Time_Limit_In_Seconds_SpinEdit=99</span>) and the players'
keys as Windows key numbers (for example <span class="key">Player_2_TCT_Rotate_Clockwise=76</span>, the L key).</li>
<li>Values out of range are brought into range; missing or unreadable values take their factory value.
Numbers may also be written in hexadecimal with a 0x prefix.</li>
<li>The keys saved are always each player's own four-key layout; one-switch play is remembered by its
tick box.</li>
<li><b>Load</b> and <b>Save</b> in the settings window exchange only the [Orbivar_Settings] section, so
you can keep several set-ups (an easy one for beginners, a hard one for experts) in files of your own.</li>
<li>Deleting the file, or pressing <b>Defaults</b>, brings back the factory settings.</li>
</ul>
<h2>Files beside the program</h2>
<p><b>bitmaps</b> holds the cabinet pictures and the sprites, <b>sounds</b> the sound effects,
<b>Orbivar.PDF</b> is this guide and <b>help</b> the same guide as a web page. All of them are made by
the game's own build. An installed copy keeps the program in <span class="key">bin/</span> (the Debian package in
<span class="key">/usr/games/</span>), the pictures,
sounds and this guide in <span class="key">share/orbivar/</span>, and finds them there by itself; Help works
even where <span class="key">/usr/share/doc</span> is left out.</p>
<h3>Help without a PDF viewer</h3>
<p><b>Help</b> asks your desktop to show this guide. Where no program for PDF files is installed (or the
file is missing), the game tells you which file it could not open and shows the same guide in a window of
its own; close it with <b>Close</b> and play on.</p>
<h3>The screensaver</h3>
<p>While a game is running the game asks your desktop not to blank the screen or start the screensaver.
The demo, the pause panel and the end of a game give the screen back to the screensaver at once.</p>
<p align="center"><br><img src="saucer.png" width="80">&nbsp;&nbsp;&nbsp;<i>Good hunting, pilot.</i>&nbsp;&nbsp;&nbsp;<img src="rocket1.png" width="48"></p>
)");
}

// The option names here, like those for network games in controls_and_file(), are plain text with
// no tie to the code that reads the command line. Renaming an option means editing these chapters
// by hand. This is the last piece in body(), so the writers' closing tags follow directly after
// it.
QString recording_and_replay() {
  return QStringLiteral(R"(
<h2>Recording and watching games</h2>
<p>Start the game from a terminal with <span class="key">orbivar --record game.txt</span> to play as usual
while every key change is written to <b>game.txt</b> (every few seconds, and when the window closes).
<span class="key">orbivar --playback game.txt</span> shows that game again at its own pace: your keys play
no part except <span class="key">Esc</span>, which pauses the showing; when the game is over the demo
resumes. A playback never changes your settings file.</p>
<p><span class="key">orbivar --timedemo N --input game.txt</span> runs N ticks of the file without
waiting for real time and prints where the game ended; <span class="key">orbivar --help</span> lists
every option, and the manual page (<span class="key">man orbivar</span>) describes each of them, the files
the game keeps and what its exit codes mean.</p>
<h3>Free software</h3>
<p>Orbivar Simulator is free software under the GNU General Public License, version 3 or any later
version: you may share it, change it and pass on your changes under the same terms. It comes with no
warranty. Its pictures, sounds and this guide are made by its own build and are under the same
licence.</p>
)");
}

// Cuts one frame out of a strip whose frames lie side by side and enlarges it by a whole factor.
// Frames count from 0, and the full height of the strip is taken as the height of a frame.
QImage enlarged(const QImage& strip, int frame_width, int frame, int factor) {
  // Frame 1 of a strip with 32-pixel frames covers columns 32 to 63 and comes out 128 pixels wide
  // at factor 4. The fast transformation repeats the nearest pixel, so each sprite pixel becomes a
  // crisp 4 x 4 block where the smooth one would blur the edges. QImage fills any part of the cut
  // outside the strip with blank pixels and reports nothing, so a wrong frame number shows up only
  // as an empty picture.
  return strip.copy(frame * frame_width, 0, frame_width, strip.height())
      .scaled(frame_width * factor, strip.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString english_body() {
  return title_page() + how_to_play() + one_switch() + switch_access() + game_types() + settings_pages() +
         controls_and_file() + recording_and_replay();
}

// One guide per language the game speaks; the English one keeps the plain names
// the game has always shipped, the others carry their language code.
struct Guide {
  const char* suffix;
  QString title;
  QString body;
};

std::vector<Guide> guides() {
  return {{"", QStringLiteral("Orbivar Simulator - Player's Guide"), english_body()},
          {"_de", QStringLiteral("Orbivar Simulator - Spielanleitung"), german_guide_body()},
          {"_es", QStringLiteral("Orbivar Simulator - Guía del jugador"), spanish_guide_body()}};
}

struct Named_Picture {
  QString name;
  QImage image;
};

std::vector<Named_Picture> pictures_of(const Help_Pictures& pictures) {
  std::vector<Named_Picture> named = {{QStringLiteral("cabinet.png"), pictures.cabinet},
                                      {QStringLiteral("rocket1.png"), enlarged(pictures.rocket_1, 32, 1, 4)},
                                      {QStringLiteral("rocket2.png"), enlarged(pictures.rocket_2, 32, 2, 4)},
                                      {QStringLiteral("saucer.png"), enlarged(pictures.saucer, 40, 0, 4)}};
  for (const auto& [language, cabinet] : pictures.translated_cabinets)
    named.push_back({QStringLiteral("cabinet_") + language + QStringLiteral(".png"), cabinet});
  return named;
}

// A guide whose language has its own picture of the cabinet shows that one.
Guide with_its_cabinet(Guide guide, const std::vector<Named_Picture>& pictures) {
  const QString own = QStringLiteral("cabinet") + QString::fromLatin1(guide.suffix) + QStringLiteral(".png");
  for (const auto& picture : pictures)
    if (guide.suffix[0] != '\0' && picture.name == own)
      guide.body.replace(QStringLiteral("src=\"cabinet.png\""), QStringLiteral("src=\"") + own + QStringLiteral("\""));
  return guide;
}

bool write_pdf(const QString& path, const std::vector<Named_Picture>& pictures, const Guide& guide) {
  {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(guide.title);
    writer.setCreator(QStringLiteral("Orbivar Simulator"));

    QTextDocument document;
    document.setDefaultStyleSheet(QString::fromUtf8(style_sheet));
    for (const auto& picture : pictures)
      document.addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.image);
    document.setHtml(QStringLiteral("<html><body>") + guide.body + QStringLiteral("</body></html>"));
    document.print(&writer);
  }
  QFile written(path);
  return written.exists() && written.size() > 0;
}

// The same pages as one HTML file with its pictures beside it, for the game's
// own help window where no PDF viewer is at hand.
bool write_html(const QString& folder, const Guide& guide) {
  QSaveFile file(folder + QStringLiteral("/Orbivar") + QString::fromLatin1(guide.suffix) + QStringLiteral(".html"));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QString html = QStringLiteral(
                           "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                           "<title>") +
                       guide.title + QStringLiteral("</title><style>") + QString::fromUtf8(style_sheet) +
                       QStringLiteral("</style></head><body>") + guide.body + QStringLiteral("</body></html>\n");
  file.write(html.toUtf8());
  return file.commit();
}

}  // namespace

bool write_help_document(const QString& pdf_path, const QString& html_folder, const Help_Pictures& pictures) {
  const auto named = pictures_of(pictures);
  if (!QDir().mkpath(html_folder)) return false;
  for (const auto& picture : named)
    if (!picture.image.save(html_folder + QLatin1Char('/') + picture.name, "PNG")) return false;
  // The translated PDFs sit beside the English one: Orbivar.PDF becomes Orbivar_de.PDF.
  const QFileInfo pdf(pdf_path);
  for (const Guide& written : guides()) {
    const Guide guide = with_its_cabinet(written, named);
    const QString pdf_file = pdf.path() + QLatin1Char('/') + pdf.completeBaseName() +
                             QString::fromLatin1(guide.suffix) + QLatin1Char('.') + pdf.suffix();
    if (!write_pdf(pdf_file, named, guide) || !write_html(html_folder, guide)) return false;
  }
  return true;
}

}  // namespace orbivar_art
