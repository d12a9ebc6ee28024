// The player's guide in German, chapter for chapter as the English guide, with
// the captions the German windows show.
#include "Help_Translations.h"

namespace orbivar_art {

namespace {

QString title_page() {
  return QStringLiteral(R"(
<h1>Orbivar Simulator</h1>
<p class="sub">Ein-Schalter-Ausgabe &mdash; Spielanleitung</p>
<p align="center"><img src="cabinet.png" width="560"></p>
<p>Orbivar Simulator bringt einen Weltraum-Spielautomaten auf deinen Desktop. Ein oder zwei Spieler lenken
Raketen gegen eine Formation fliegender Untertassen, die über den Bildschirm treiben, gemeinsam die Richtung
wechseln und zurückschießen &mdash; oder im Duell gegeneinander. Jedes Spiel läuft gegen die Uhr.</p>
<p>Dies ist die <b>Ein-Schalter-Ausgabe</b>: von Haus aus spielt jeder Spieler mit einem <b>einzigen Schalter</b>.
Deine Rakete gibt von selbst Schub; hältst du deinen Schalter, dreht sie sich rechts herum und feuert. Der
Schalter von Spieler 1 ist die <span class="key">Space</span>-Taste (Leertaste), die linke Maustaste über dem
Spiel oder Knopf A des ersten Gamepads.</p>
<h2>Schnellstart</h2>
<ol>
<li>Starte das Spiel. Ein Titelfenster erscheint, während die Raketen vorbereitet werden, dann öffnet sich
der Automat und die Untertassen fliegen ihre Demo. Eine Meldung sagt dir, welches dein Schalter ist; drück
deinen Schalter, um sie zu schließen.</li>
<li>Drück deinen Schalter (oder klick auf den runden <b>START</b>-Knopf am Automaten). Ein Spiel <i>1 Spieler
gegen Untertassen</i> beginnt.</li>
<li>Halte deinen Schalter, um herumzuschwenken und zu schießen; lass los, um geradeaus weiterzufliegen.</li>
<li>Halte deinen Schalter vier Sekunden lang, um anzuhalten und zur Pausentafel zu kommen, deren Knöpfe
nacheinander aufleuchten: drück deinen Schalter, während der gewünschte leuchtet. (Auch
<span class="key">Esc</span> hält an.)</li>
</ol>
)");
}

QString how_to_play() {
  return QStringLiteral(R"(
<h2>So wird gespielt</h2>
<table cellspacing="6"><tr>
<td><img src="rocket1.png" width="64"></td><td><img src="rocket2.png" width="64"></td>
<td><img src="saucer.png" width="80"></td>
<td>Spieler 1 fliegt die weiß-cyanfarbene Rakete, Spieler 2 die gelb-orange. Die Untertassen fliegen in
Formation, wenden alle paar Sekunden gemeinsam und zielen mit ihren Schüssen auf die Raketen.</td>
</tr></table>
<h3>Der Bildschirm</h3>
<p>Das Spielfeld hat keine Wände: was an einem Rand hinausfliegt, kommt am gegenüberliegenden Rand wieder
herein, Raketen, Untertassen und Schüsse gleichermaßen. Die drei großen Zahlen am rechten Bildschirmrand sind,
von oben nach unten, der Punktestand der Raketen, der Punktestand der Untertassen und die gespielten
Sekunden. Die Beschriftungen neben dem Bildschirm benennen sie für die gespielte Spielart.</p>
<h3>Punkte</h3>
<ul>
<li>Zerstör eine Untertasse, mit einem Schuss oder durch Rammen: die Raketen bekommen einen Punkt und der Bildschirm blitzt.</li>
<li>Verlierst du deine Rakete, durch einen Schuss einer Untertasse oder einen Zusammenstoß: die Untertassen bekommen einen Punkt.</li>
<li>Rakete und Untertasse, die zusammenstoßen, werden beide zerstört, also punkten beide Seiten.</li>
<li>Im Duell punktest du, wenn du die Rakete des anderen Spielers zerstörst.</li>
<li>Ein Schuss ist weit zäher als jedes Schiff: er fliegt nach einem Treffer weiter, so kann ein gut gezielter
Schuss eine ganze Reihe Untertassen abschießen.</li>
</ul>
<h3>Raketen und Untertassen kommen wieder</h3>
<p>Eine zerstörte Rakete kehrt nach der <i>Pause nach Abschuss</i> (2,5 Sekunden in den Werkseinstellungen) an
einer zufälligen Stelle zurück. Jede Rakete hat 99.999 Rückkehren, ein Spiel endet also praktisch nur, wenn
seine Zeit abläuft oder wenn du ein anderes Spiel oder die Demo startest. Ist die Formation auf die Zahl bei
<i>Alle Untertassen zurück bei Anzahl</i> geschrumpft (ab Werk: zwei Untertassen, erneuert, wenn eine übrig
ist), verschwinden die Überlebenden und nach der <i>Pause nach Untertassen-Abschuss</i> kommt eine frische
Formation.</p>
<h3>Das Ende eines Spiels</h3>
<p>Erreicht die Uhr die <i>Spielzeit</i> (99 Sekunden in den Werkseinstellungen; 0 heißt unbegrenzt), endet das
Spiel und die Demo kehrt zurück. Der Endstand bleibt auf dem Bildschirm, bis das nächste Spiel beginnt.</p>
<h3>Schüsse</h3>
<p>In den Werkseinstellungen feuern die Raketen <b>lenkbare</b> Schüsse: ein fliegender Schuss zeigt immer
dorthin, wohin seine Rakete zeigt, also lenkt das Drehen deiner Rakete den Schuss ins Ziel. Wähle auf der
Seite <i>Rakete</i> <i>Gerade</i> für Schüsse, die geradeaus fliegen. Jede Rakete hat immer nur einen Schuss im
Bild, wenn du nicht mehr erlaubst.</p>
)");
}

QString one_switch() {
  return QStringLiteral(R"(
<h2>Spielen mit einem Schalter</h2>
<p class="note">&nbsp;Deine Rakete gibt die ganze Zeit <b>von selbst Schub</b>. <b>Halte deinen Schalter</b>, um
rechts herum zu drehen <b>und</b> zu feuern; lass los, um in Blickrichtung weiterzufliegen.&nbsp;</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Spieler</th><th>Dein Schalter (Standardtaste)</th><th>Was er tut</th></tr>
<tr><td>Spieler 1</td><td><span class="key">Space</span> (Leertaste)</td><td>rechts drehen und feuern; in der Demo ein Spiel beginnen</td></tr>
<tr><td>Spieler 2</td><td><span class="key">L</span></td><td>rechts drehen und feuern; in der Demo ein Spiel beginnen</td></tr>
</table>
<p>Tipps: die Rakete treibt immer weiter, plane deine Drehungen also voraus; kurzes Tippen feuert und ändert
die Richtung nur ein wenig; da lenkbare Schüsse deiner Rakete folgen, schwenkt ein langer Druck deinen Schuss
im Bogen herum.</p>
<h3>Spielen mit vier Tasten</h3>
<p>Jeder Spieler kann das Spiel mit einem Schalter auf der Seite <i>Steuerung</i> des Einstellungsfensters
abschalten (<i>Ein-Knopf-Spiel: Schub von selbst - drehen / feuern von Hand</i> abwählen). Der Spieler hat dann
vier Tasten: links drehen, rechts drehen, Schub und Feuer. Schaltest du es wieder ein, bleiben deine vier
Tasten gespeichert und kommen zurück, wenn du es wieder abschaltest.</p>
)");
}

QString switch_access() {
  return QStringLiteral(R"(
<h2>Jeder Schalter, in deinem Tempo</h2>
<p>Alles geht mit dem einen Schalter allein: ein Spiel beginnen, spielen, anhalten, weiterspielen, eine andere
Spielart wählen und aufhören. Die Einstellungen dazu stehen auf der Seite <i>Barrierefrei</i>.</p>
<h3>Spiel vorbei</h3>
<p>Läuft die Zeit ab, bleiben <b>SPIEL VORBEI</b> und das Ergebnis (welche Seite gewonnen hat, oder
unentschieden) drei Sekunden über dem Bildschirm stehen (<i>Ergebnis zeigen für</i>; 0 endet sofort). Ein
Schalter, der in dieser Zeit gedrückt oder noch gehalten wird, startet nichts: lass los und drück erneut, um das
nächste Spiel zu beginnen.</p>
<h3>Anhalten mit dem Schalter</h3>
<p>Halte deinen Schalter während eines Spiels vier Sekunden lang (<i>Schalter halten für Pause</i>; 0 = aus), und
das Spiel hält an. Das Loslassen danach bewirkt nichts, du kannst dir also Zeit lassen.</p>
<h3>Abtasten der Pausentafel</h3>
<p>Solange die Pausentafel zu sehen ist, leuchten ihre Knöpfe nacheinander gelb auf, beginnend bei
<i>Weiter</i>, alle 1,5 Sekunden einer (<i>Abtastschritt der Pausentafel</i>; 0 = kein Abtasten). Drück deinen
Schalter, während der gewünschte Knopf leuchtet. Auf der Tastatur bewegen <span class="key">Tab</span>,
<span class="key">Shift+Tab</span> und die Pfeiltasten das Licht, und <span class="key">Enter</span>
oder <span class="key">Space</span> drückt den beleuchteten Knopf; ein Mausklick auf einen Knopf drückt diesen Knopf.
Nach drei Runden (<i>Abtastrunden, dann Ruhe</i>; 0 = endlos) ruht das Licht auf <i>Weiter</i>; dein nächster
Druck setzt es wieder in Gang.</p>
<h3>Einstellungen für den Schalter</h3>
<p>Der letzte Knopf der Pausentafel, <i>Für den Schalter</i>, öffnet eine Seite mit den Einstellungen, die ein
Schalterspieler braucht, abgetastet wie die Tafel und beginnend bei <i>Zurück</i>: die Art des nächsten Spiels
(ein Spieler, gemeinsam, Duell), Spieltempo langsamer oder schneller, Abtastschritt langsamer oder schneller,
Haltezeit und Ergebniszeit kürzer oder länger, Vollbild an oder aus und Lautstärke leiser oder lauter. Ihr
Knopf <i>Mehr</i> blättert zur zweiten Seite, die für sich abgetastet wird und bei ihrem eigenen <i>Zurück</i>
beginnt: Ton an oder aus, automatisches oder schrittweises Abtasten (schrittweise nur mit einem zweiten
Schalter; mit einem sagt der Knopf das, und das Abtasten bleibt automatisch), der Bildschirmblitz (an, sanft,
aus) und die Sprachlautstärke leiser oder lauter. Jeder Knopf nennt den Wert, wie er gerade steht, zum Beispiel
<i>Spieltempo 70 % &mdash; langsamer</i>. Eine Änderung wirkt sofort und wird wie jede Einstellung in der Datei
der Einstellungen gespeichert; das Einstellungsfenster zeigt dieselben Werte. Nach einem Druck bleibt das Licht
einen ganzen Schritt auf diesem Knopf, damit du ihn erneut drücken kannst. Die Seite schaltet nie das Abtasten
oder das lange Halten ab. Halte in der Demo deinen Schalter für die Haltezeit (vier Sekunden): das Spiel, das
dein Druck begonnen hat, hält wieder an, und die Seite öffnet sich über der Demo; <i>Zurück</i> führt zur
Pausentafel, wo ein neues Spiel sofort beginnt.</p>
<h3>Vor dem Verlassen wird gefragt</h3>
<p>Während eines Spiels fragen <i>Demo</i>, ein neues Spiel und <i>Beenden</i> mit zwei leuchtenden Knöpfen
<b>Dieses Spiel verlassen?</b>, <i>Nein</i> zuerst; <i>Nein</i> führt zurück zur Pausentafel. Aus der Demo fragt
<i>Beenden</i> ebenfalls. Ein später oder versehentlicher Druck verlässt nie von selbst das Spiel.</p>
<h3>Hilfe, Einstellungen und Meldungen</h3>
<p>Beim Spiel mit einem Schalter zeigt <i>Hilfe</i> diese Anleitung im eigenen Fenster des Spiels: seine Knöpfe
<i>Seite vor</i>, <i>Seite zurück</i> und <i>Schließen</i> leuchten nacheinander auf wie die der Tafel. (<i>Im
PDF-Betrachter öffnen</i> ist für einen Helfer mit Tastatur und Maus.) Solange diese Fenster offen sind, wird
nichts dahinter gedrückt. Eine Meldung des Spiels schließt sich mit einem Druck auf den Schalter eines
beliebigen Spielers oder mit <span class="key">Enter</span>, <span class="key">Space</span> oder
<span class="key">Esc</span>. Nur der eigene Schalter des Automaten zählt: eine Taste, die in ein anderes
Fenster des Spiels getippt wird (das Einstellungsfenster, die Anleitung, den Dialog zum Tastenwählen, einen
Dateidialog), gehört diesem Fenster, und ein Klick dort ist ein gewöhnlicher Klick, wie still der Zeiger auch
steht.</p>
<h3>Das Einstellungsfenster mit deinem Schalter</h3>
<p>Dein Schalter bedient das Einstellungsfenster in Gruppen, wie es Schaltersoftware tut. Ein gelber Rahmen
zeigt, wo das Licht ist (matt und gestrichelt, wenn es ruht); ein Druck wählt, worauf es steht.</p>
<ul>
<li><b>Das Fenster:</b> <i>OK</i> (ein Druck schließt das Fenster), dann der Reiter jeder Seite, dann <i>Hilfe</i>,
<i>Beitreten</i> und <i>Gastgeber</i>. Die Wahl eines Reiters öffnet diese Seite.</li>
<li><b>Eine Seite:</b> ihre Bedienelemente von oben nach unten, dann <i>Zurück</i> (auf den Reiter der Seite
gezeichnet), das zurück zu den Reitern führt.</li>
<li><b>Ein Bedienelement:</b> daneben öffnet sich ein Kasten mit seinen Aktionen. Eine Zahl: <i>Mehr</i>,
<i>Weniger</i>, <i>Fertig</i>, <i>Zurück</i>; das Licht wartet auf <i>Mehr</i> oder <i>Weniger</i>, so ist jeder
weitere Druck ein Schritt mehr; <i>Fertig</i> behält die Zahl, <i>Zurück</i> stellt die Zahl wieder her, die sie
hatte. Ein Kästchen: <i>Anwählen</i> oder <i>Abwählen</i>, <i>Zurück</i>. Eine Auswahl: jede ihrer
Möglichkeiten, <i>Zurück</i>. Eine Taste: <i>Gewünschten Schalter drücken</i>, dann den Schalter (oder die Taste,
oder den Gamepad-Knopf) drücken, den du dafür willst. Ein Knopf: <i>Drücken</i>, <i>Zurück</i>.</li>
</ul>
<p><i>Beitreten</i> und <i>Gastgeber</i> beenden das laufende Spiel, darum fragen sie zuerst <b>Dieses Spiel
verlassen?</b>, mit <i>Nein</i> zuerst beleuchtet; ein versehentlicher Tastendruck auf einen von beiden trifft
<i>Nein</i>. <i>Laden</i>, <i>Speichern</i> und <i>Standard</i> bleiben einem Helfer mit Tastatur und Maus
überlassen. Dein Schalter nimmt sich nie selbst weg: er kann weder das Abtasten noch das Halten zum Anhalten
abschalten, noch das Spiel mit einem Schalter oder deinen Maus- und Gamepad-Schalter abwählen. Ein Tastenkasten,
den dein Schalter geöffnet hat, schließt sich nach zehn Sekunden von selbst, die Taste unverändert.</p>
<h3>Maustasten und Gamepads als Schalter</h3>
<p>Beim Spiel mit einem Schalter reagiert der Schalter von Spieler 1 auch auf die <b>linke Maustaste</b> überall
über dem Automaten und auf Knopf <b>A des ersten Gamepads</b>; der von Spieler 2 auf die <b>rechte Maustaste</b>
(während eines Spiels zu zweit; sonst öffnet sie das Menü) und Knopf <b>A des zweiten Gamepads</b>. Wähle
<i>Schalter von Spieler 1</i> oder <i>Schalter von Spieler 2</i> ab, um sie abzuschalten. Ein Mausschalter, der
dort ruht, wo er abgestellt ist, wählt den <b>beleuchteten</b> Knopf, welcher Knopf auch unter dem Zeiger liegt;
ein Klick, nachdem der Zeiger bewegt wurde, ist ein gewöhnlicher Klick auf den Knopf, auf dem er steht.</p>
<p>Gamepads und Joysticks können jederzeit eingesteckt werden. Jeder Gamepad-Knopf und jede Stick-Richtung kann
auf der Seite <i>Steuerung</i> auch als Taste gewählt werden: klick auf die Taste und drück den Knopf. Die Datei
der Einstellungen speichert Gamepad-Knöpfe als Zahlen: das erste Gamepad nutzt 195 bis 218 (A 195, B 196, X 197,
Y 198, rechte Schultertaste 199, linke Schultertaste 200, linker Trigger 201, rechter Trigger 202, Steuerkreuz
hoch 203, runter 204, links 205, rechts 206, Menü 207, Ansicht 208, Stick-Drücke 209 und 210, linker Stick
hoch/runter/rechts/links 211 bis 214, rechter Stick 215 bis 218); Gamepads 2, 3 und 4 nutzen dieselben Zahlen
plus 2000, 3000 und 4000 (Knopf A von Gamepad 2 ist also 2195).</p>
<p>Eine Schalter-Schnittstelle oder ein anderer Joystick, der kein Gamepad ist (einer, für den dein System keine
Gamepad-Belegung kennt), bietet trotzdem seine Knöpfe an: klick auf die Taste und drück den Schalter, und die
Seite benennt ihn nach dem Gerät (&quot;Acme Switch Interface button 1&quot;). Solche Joysticks 1 bis 4
speichern die Knöpfe 1 bis 32 als 5100 bis 5131, 5200 bis 5231, 5300 bis 5331 und 5400 bis 5431.</p>
<h3>Abtasten wie Schaltersoftware</h3>
<p>Diese Einstellungen auf der Seite <i>Barrierefrei</i> wirken überall, wo dein Schalter etwas wählt oder
beginnt: auf der Pausentafel, bei der Frage, in den Fenstern für Hilfe und Einstellungen, beim Start eines
Spiels aus der Demo und beim Schließen einer Meldung.</p>
<ul>
<li><b>Annahmezeit</b> (0 = aus): ein Druck zählt erst, wenn der Schalter so lange gehalten wurde, so bewirkt eine
kurze versehentliche Berührung nichts. Der Druck zählt, während du den Schalter noch hältst.</li>
<li><b>Loslasszeit: Wiederholungen übergehen binnen</b> (0 = aus): ein Druck, der so bald nach dem Loslassen kommt,
wird übergangen, gegen Doppeltreffer.</li>
<li><b>Schrittweise (zwei Schalter)</b> statt <b>Automatisches Abtasten</b>: das Licht wandert nicht von
selbst; der Schalter von Spieler 1 rückt es einen Knopf weiter, und der Schalter von Spieler 2 wählt den
beleuchteten Knopf.</li>
<li><b>Abtastton</b> (an): ein leises Ticken bei jedem Schritt des Lichts, ein helleres, wenn ein Knopf gewählt
wird, auch während das Spiel angehalten ist.</li>
<li><b>Beschriftungen vorlesen</b> (aus): die Sprachausgabe des Desktops (unter Debian
<i>qt6-speech-flite-plugin</i> oder <i>qt6-speech-speechd-plugin</i>) nennt jede Tafel, Seite, Frage und Meldung,
sobald sie erscheint, sagt den beleuchteten Knopf in wenigen Worten, die in einen Abtastschritt passen
(<i>Tempo langsamer</i>, <i>Abtasten schneller</i>), und nach einem Druck den neuen Wert (<i>90 %</i>), und sie
sagt das Ergebnis eines Spiels (<i>Spieler 1 gewinnt, 12 zu 8</i>).</li>
<li><b>Lautstärke der Sprache</b> (35 %): die eigene Lautstärke der Stimme, getrennt von den Soundeffekten; bei
35 % klingen die Stimmen etwa so laut wie das Abtastticken.</li>
</ul>
<p>Lenken im Spiel ist wie immer der gehaltene Schalter: die beiden Zeiten verzögern es nicht, jede Drehung
beginnt also in dem Moment, in dem du drückst. Ein Druck wählt den Knopf, der leuchtete, als du ihn begonnen
hast, auch wenn er wegen der Annahmezeit erst zählt, nachdem das Licht weitergerückt ist.</p>
<ul>
<li><b>Lenken umschalten: Drücken an, Drücken aus</b> (aus): für einen Spieler, der einen Schalter nicht halten
kann, lässt ein Druck die Rakete drehen und feuern, und der nächste Druck stoppt sie. Das Halten des Schalters
für die Pause hält weiterhin an und nimmt zurück, was das Halten bewirkt hat: das Spiel steht, wie es war, als
das Halten begann.</li>
<li><b>Bildschirmblitz bei Treffer auf eine Rakete</b>: <i>An</i>, wie der Automat es hatte, <i>Sanft</i> (ein
weißer Rand um das Spielfeld, nie öfter als dreimal pro Sekunde) oder <i>Aus</i>. Das Spiel läuft gleich,
was du auch wählst, und ein angehaltenes Spiel zeigt nie einen Blitz.</li>
</ul>
<p>Auf der Tastatur öffnet <b>F1</b> diese Anleitung, <b>Ctrl+Q</b> fragt vor dem Beenden, <b>M</b> schaltet den
Ton an und aus, und <b>F12</b> speichert ein Bild des Automaten in deinem Bilderordner. Ein Spiel hält an, wenn
ein anderes Programm den Fokus erhält (<i>Spiel anhalten, wenn ein anderes Programm den Fokus erhält</i>, auf der
Seite <i>Anzeige</i>), nie aber ein Netzwerkspiel.</p>
<p>Ein Bildschirmleser (Orca) folgt dem Licht: jeder Knopf, den es beleuchtet, erhält den Fokus des Lesers und
wird vorgelesen, in jedem Fenster des Spiels. Die Einstellungen werden mit ihren eigenen Beschriftungen
vorgelesen, und die Beschreibung des Spielfelds nennt beide Punktestände und die Spieluhr.</p>
<p>Das Spiel spricht die Sprache des Desktops, wo es sie kennt: Englisch (English), Deutsch und Spanisch
(Espa&ntilde;ol). <b>orbivar --lang de</b> (oder <b>en</b>, <b>es</b>) wählt eine, was immer der Desktop spricht.
Die Meldung beim Start hat ein Kästchen, <i>Diese Meldung beim Start zeigen</i>: wähl es ab, und die Meldung
bleibt weg; <i>Startmeldung zeigen</i> auf der Seite <i>Anzeige</i> holt sie zurück.</p>
<h3>Ein langsameres Spiel</h3>
<p><i>Spieltempo</i> (20 bis 100 Prozent) verlangsamt das ganze Spiel gleichmäßig: die Raketen, Untertassen und
Schüsse, das Nachladen, die Wartezeiten, der Blitz und die Spieluhr laufen alle in diesem Tempo, ein Spiel mit
50 Prozent ist also dasselbe Spiel in halber Geschwindigkeit. Eine Änderung wirkt sofort, auch im Spiel. Das Bild
behält sein Tempo: mit <i>Weiche Bewegung bei langsamerem Spieltempo</i> (auf der Seite Anzeige) wird es weiterhin
alle 30 ms gezeichnet, und zwischen zwei Schritten des Spiels gleitet jede Rakete, Untertasse und jeder Schuss
von dort, wo er war, dorthin, wohin er unterwegs ist.</p>
)");
}

QString game_types() {
  return QStringLiteral(R"(
<h2>Die drei Spielarten</h2>
<p>Wähle die Art des nächsten Spiels auf der Seite <i>Allgemein</i> (<i>Spielart (ab dem nächsten Spiel)</i>)
oder beginne eines direkt von der Pausentafel aus. Ein Spiel zu beginnen, während ein anderes läuft, fängt neu an.</p>
<table border="1" cellspacing="0" cellpadding="5" width="100%">
<tr><th>Spielart</th><th>Wer spielt</th><th>Die drei Zahlen zeigen</th></tr>
<tr><td><b>1 Spieler gegen Untertassen</b></td><td>Spieler 1 allein gegen die Formation der Untertassen.</td>
<td>RAKETE &middot; UNTERTASSEN &middot; ZEIT</td></tr>
<tr><td><b>2 Spieler gemeinsam gegen die Untertassen</b></td><td>Beide Spieler auf derselben Seite gegen die
Formation; ihre Punkte werden zusammengezählt.</td><td>RAKETEN &middot; UNTERTASSEN &middot; ZEIT</td></tr>
<tr><td><b>Duell - Spieler 1 gegen Spieler 2 (ohne Untertassen)</b></td><td>Keine Untertassen: die beiden Raketen
jagen einander. Spieler 2 nimmt den Platz und die Punktezeile der Untertassen ein.</td><td>SPIELER 1 &middot; SPIELER 2 &middot; ZEIT</td></tr>
</table>
<h3>Die Demo</h3>
<p>Solange kein Spiel läuft, fliegen die Untertassen allein, lautlos und ohne zu feuern. Drück die Feuertaste
eines der Spieler (beim Spiel mit einem Schalter die eine Taste) oder klick auf START, um die in den
Einstellungen gewählte Spielart zu beginnen.</p>

<h2>Tasten und Maus</h2>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Taste oder Knopf</th><th>Aktion</th></tr>
<tr><td><span class="key">Esc</span> oder <span class="key">Pause</span></td><td>Spiel oder Demo anhalten;
erneut drücken zum Weiterspielen. Die Pausentafel erscheint über dem Bildschirm.</td></tr>
<tr><td>Die Feuertaste eines Spielers, während der Demo</td><td>Ein Spiel der gewählten Art beginnen (sobald das
Ergebnis eines beendeten Spiels gezeigt wurde).</td></tr>
<tr><td><span class="key">Tab</span>, Pfeile, <span class="key">Enter</span>, während der Pause</td><td>Das Licht
über die Knöpfe der Pausentafel bewegen und den beleuchteten drücken.</td></tr>
<tr><td>START-Knopf am Automaten</td><td>Ein Spiel der gewählten Art beginnen.</td></tr>
<tr><td>Rechte Maustaste</td><td>Menü: <i>Spiel anhalten</i>, <i>Einstellungen</i>, <i>Hilfe</i>, <i>Beenden</i>,
<i>Schautafel, Startknopf usw. ausblenden</i> (das Spielfeld füllt dann das ganze Fenster) und
<i>Titelleiste des Fensters ausblenden</i>.</td></tr>
</table>
<h3>Die Pausentafel</h3>
<p><b>Weiter</b> &middot; <b>Demo</b> &middot; <b>1 Spieler</b> &middot; <b>2 Spieler Koop</b>
&middot; <b>2 Spieler Duell</b> &middot; <b>Hilfe</b> (dieses Dokument) &middot; <b>Einstellungen</b> &middot;
<b>Beenden</b>. Die drei Startknöpfe machen ihre Spielart auch zu der, die beim nächsten Mal gewählt ist.</p>
<p>Das Fenster lässt sich frei in der Größe ändern oder maximieren; der ganze Automat wächst mit.</p>
)");
}

QString settings_pages() {
  return QStringLiteral(R"(
<h2 style="page-break-before: always">Das Einstellungsfenster</h2>
<p>Öffne es mit <i>Einstellungen</i> im Menü der rechten Maustaste oder auf der Pausentafel. Jede Änderung wirkt
sofort. Unter den Seiten: <b>Hilfe</b> öffnet dieses Dokument, <b>Laden</b> und <b>Speichern</b> lesen oder
schreiben die Einstellungen in einer INI-Datei deiner Wahl, <b>Standard</b> stellt die Werkseinstellungen wieder
her (nach einer Rückfrage), <b>OK</b> schließt das Fenster.</p>
<h3>Allgemein</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Einstellung</th><th>Ab Werk</th><th>Was sie bewirkt</th></tr>
<tr><td>Luftwiderstand / Reibung</td><td>0</td><td>Wie schnell eine Rakete an Tempo verliert.</td></tr>
<tr><td>Spielzeit in Sekunden (0=unbegrenzt)</td><td>99</td><td>Länge eines Spiels.</td></tr>
<tr><td>Bildschirm blitzt Millisek.</td><td>100</td><td>Wie lange der Bildschirm blitzt, wenn etwas zerstört wird.</td></tr>
<tr><td>Bilder pro Sekunde begrenzen</td><td>an</td><td>Etwa 33 Bilder pro Sekunde, wie am Automaten; aus läuft so schnell, wie der Rechner kann.</td></tr>
<tr><td>Tempo, Winkel, Schub usw. anzeigen</td><td>aus</td><td>Anzeigen der Flugwerte der Rakete und der Bildrate.</td></tr>
<tr><td>Soundeffekte einschalten</td><td>an</td><td>Ton während der Spiele (die Demo ist immer stumm).</td></tr>
<tr><td>Spieler punktet bei Zusammenstoß Rakete-Untertasse</td><td>an</td><td>Ob die Zerstörung der Rakete von Spieler 1 der anderen Seite Punkte bringt.</td></tr>
<tr><td>Untertasse punktet bei Zusammenstoß Rakete-Untertasse</td><td>an</td><td>Ob die Zerstörung einer Untertasse den Raketen Punkte bringt.</td></tr>
<tr><td>Kollisionserkennung ausschalten</td><td>aus</td><td>Nichts kann etwas treffen: zum Zuschauen.</td></tr>
<tr><td>Schautafel, Startknopf usw. zeigen</td><td>an</td><td>Die Bilder des Automaten; aus gibt das ganze Fenster dem Spielfeld.</td></tr>
<tr><td>Startaufstellung der Untertassen</td><td>Nachsichtig</td><td><i>Nachsichtig</i> setzt neue Untertassen fern der Rakete; <i>Original</i> überallhin.</td></tr>
<tr><td>Spielart (ab dem nächsten Spiel)</td><td>1 Spieler</td><td>Das Spiel, das ein Start beginnt.</td></tr>
<tr><td>Über anderen Fenstern bleiben</td><td>Nein</td><td>Hält das Einstellungsfenster über anderen (wird nicht gespeichert).</td></tr>
</table>
<h3>Rakete (beide Spieler)</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Einstellung</th><th>Ab Werk</th><th>Was sie bewirkt</th></tr>
<tr><td>Schub / Höchsttempo</td><td>4 / 30</td><td>Beschleunigung und Höchstgeschwindigkeit.</td></tr>
<tr><td>Drehgeschwindigkeit</td><td>43</td><td>Wie schnell die Rakete dreht, während ihre Taste gehalten wird.</td></tr>
<tr><td>MAX Schüsse im Bild</td><td>1</td><td>Schüsse einer Rakete, die gleichzeitig fliegen.</td></tr>
<tr><td>Schusstempo / Schussweite (Pixel)</td><td>45 / 250</td><td>Wie schnell und wie weit ein Schuss fliegt.</td></tr>
<tr><td>Nachladezeit (Millisek.)</td><td>200</td><td>Kürzeste Zeit zwischen zwei Schüssen.</td></tr>
<tr><td>Pause nach Abschuss (Millisek.)</td><td>2500</td><td>Zeit, bis eine zerstörte Rakete zurückkehrt.</td></tr>
<tr><td>Trefferpunkte der Rakete</td><td>1</td><td>Wie viel Schaden eine Rakete übersteht: ein Schuss richtet 999 an, ein Zusammenstoß so viel, wie das andere Schiff Trefferpunkte hat.</td></tr>
<tr><td>Art der Schüsse</td><td>Lenkbar</td><td><i>Gerade</i> oder <i>Lenkbar</i> (Schüsse folgen der Richtung der Rakete).</td></tr>
</table>
<h3>Untertasse</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Einstellung</th><th>Ab Werk</th><th>Was sie bewirkt</th></tr>
<tr><td>Tempo der Untertassen</td><td>36</td><td>Wie schnell die Formation treibt.</td></tr>
<tr><td>Millisek. zwischen Einzelbildern</td><td>100</td><td>Tempo der umlaufenden Randlichter.</td></tr>
<tr><td>Untertassen gleichzeitig im Bild</td><td>2</td><td>Größe der Formation.</td></tr>
<tr><td>Alle Untertassen zurück bei Anzahl</td><td>1</td><td>Sind so wenige übrig, kommt eine frische Formation (immer unter der Zahl der Untertassen; &minus;1 nie).</td></tr>
<tr><td>Abstand der Untertassen (Pixel)</td><td>150</td><td>Abstand innerhalb der Formation.</td></tr>
<tr><td>Richtungswechsel alle Millisek. / Schritt des Richtungswechsels (Grad)</td><td>2000 / 45</td><td>Wie oft und wie scharf die Formation wendet.</td></tr>
<tr><td>Nachladezeit / MAX Schüsse der Untertassen im Bild</td><td>1000 / 1</td><td>Wie oft die Untertassen feuern und wie viele Schüsse sie in der Luft halten.</td></tr>
<tr><td>Schusstempo / Schussweite (Pixel)</td><td>45 / 500</td><td>Tempo und Reichweite ihrer Schüsse.</td></tr>
<tr><td>Gewollte Zielabweichung (Grad)</td><td>25</td><td>Wie weit das Zielen der Untertassen danebengehen darf: weniger ist tödlicher.</td></tr>
<tr><td>Pause nach Untertassen-Abschuss (Millisek.) / Trefferpunkte der Untertasse</td><td>2500 / 1</td><td>Wartezeit vor einer neuen Formation; wie viel Schaden eine Untertasse übersteht.</td></tr>
<tr><td>Anordnung der Untertassen</td><td>Senkrecht</td><td>Die Form der Formation: <i>Senkrecht</i>, <i>Waagerecht</i> oder <i>Zufällig</i>.</td></tr>
</table>
)");
}

QString controls_and_file() {
  return QStringLiteral(R"(
<h3>Steuerung</h3>
<p>Klick auf den Namen einer Taste (oder ihre Beschriftung) und drück die gewünschte Taste; du wirst gewarnt,
wenn diese Taste schon etwas anderes tut. Drei fertige Belegungen je Spieler setzen alle vier Tasten auf einmal:</p>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Knopf</th><th>Links drehen</th><th>Rechts drehen</th><th>Schub</th><th>Feuer</th></tr>
<tr><td>Spieler 1 &ldquo;Pfeile,Leer&rdquo;</td><td>Pfeil links</td><td>Pfeil rechts</td><td>Pfeil runter</td><td>Leertaste</td></tr>
<tr><td>Spieler 1 &ldquo;WASD&rdquo;</td><td>A</td><td>D</td><td>S</td><td>W</td></tr>
<tr><td>Spieler 1 &ldquo;ASDF&rdquo;</td><td>D</td><td>F</td><td>S</td><td>A</td></tr>
<tr><td>Spieler 2 &ldquo;Pfeile,Leer&rdquo;</td><td>Pfeil links</td><td>Pfeil rechts</td><td>Pfeil runter</td><td>Leertaste</td></tr>
<tr><td>Spieler 2 &ldquo;IJKL&rdquo;</td><td>J</td><td>L</td><td>K</td><td>I</td></tr>
<tr><td>Spieler 2 &ldquo;HJKL&rdquo;</td><td>K</td><td>L</td><td>J</td><td>H</td></tr>
</table>
<p>Die Tasten ab Werk sind D, F, S, A für Spieler 1 und K, L, J, H für Spieler 2, und die Taste <i>Rechts
drehen</i> von Spieler 1 ist beim Laden der Einstellungen immer die <span class="key">Space</span>-Taste
(Leertaste). Mit angewähltem <i>Ein-Knopf-Spiel</i> (ab Werk für beide Spieler) feuert die Taste zum Rechtsdrehen
auch, und Links drehen und Schub zeigen <i>Nicht belegt</i>. Maustasten können als Tasten dienen, wenn sie in
die Datei der Einstellungen geschrieben werden (Codes 1, 2 und 4).</p>
<h3>Mitwirkende</h3>
<p>Wer das Spiel gemacht und getestet hat, mit Verweisen, die diese Anleitung öffnen.</p>
<h3>Anzeige</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Einstellung</th><th>Ab Werk</th><th>Was sie bewirkt</th></tr>
<tr><td>Bildgröße</td><td>Spielfeld wächst</td><td><i>Spielfeld wächst, Figuren behalten ihre Größe</i>: ein größeres Fenster zeigt mehr Raum; <i>Ganzes Bild vergrößert</i>: das Spielfeld behält seine Automatengröße, und das ganze Bild wird größer, die Figuren auch.</td></tr>
<tr><td>Scharfe Pixel</td><td>an</td><td>Vergrößern des ganzen Bilds um ganze Pixel, scharf; aus: weich.</td></tr>
<tr><td>Form des Automaten halten (schwarze Balken)</td><td>aus</td><td>Der Automat behält in jedem Fenster seine Proportionen, statt sich zu dehnen.</td></tr>
<tr><td>Form des Automaten im Vollbild halten (Balken an den Seiten)</td><td>an</td><td>Im Vollbild behält der Automat seine Proportionen zwischen schwarzen Balken, statt sich auf den Bildschirm zu dehnen.</td></tr>
<tr><td>Röhrenbild (Zeilen und Leuchten)</td><td>aus</td><td>Bildzeilen und ein sanftes Leuchten über dem Spielfeld, wie bei der Bildröhre des Automaten.</td></tr>
<tr><td>Lautstärke der Effekte (%)</td><td>100</td><td>Lautstärke aller Effekte und des Brummens; sofort zu hören, auch im Spiel.</td></tr>
<tr><td>Weiche Bewegung bei langsamerem Spieltempo</td><td>an</td><td>Unter 100 Prozent Spieltempo wird das Bild weiterhin alle 30 ms gezeichnet, die Figuren gleiten zwischen den Schritten des Spiels; aus: jeder Schritt erscheint, wie er kommt.</td></tr>
</table>
<p><span class="key">F11</span> oder <i>Vollbild</i> im Menü der rechten Maustaste schaltet das Vollbild an und
aus; das Spiel startet wieder so, wie du es verlassen hast. <span class="key">Esc</span> hält weiterhin an.</p>
<h3>Netzwerk</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Einstellung</th><th>Ab Werk</th><th>Was sie bewirkt</th></tr>
<tr><td>Port für ein eigenes Netzwerkspiel</td><td>47600</td><td>Der Port, auf dem <i>Gastgeber</i> wartet; der andere Spieler tritt unter deiner Adresse und diesem Port bei.</td></tr>
<tr><td>Eingabeverzögerung im Netz (Takte)</td><td>0</td><td>Hält deine eigenen Drücke so viele Takte zurück; solange die Verzögerung der Laufzeit folgt (unten), mindestens so viele.</td></tr>
<tr><td>Verzögerung folgt der Laufzeit (automatisch)</td><td>an</td><td>Deine Drücke werden so lange zurückgehalten, wie die Laufzeit der Leitung hin und zurück braucht, so springt die Rakete des anderen Spielers selten; aus: immer um die Verzögerung oben.</td></tr>
<tr><td>Grenze des Zurückrollens im Netz (Takte)</td><td>8</td><td>Wie weit das Spiel der letzten Eingabe des anderen Spielers vorausläuft, bevor es auf sie wartet.</td></tr>
<tr><td>Als Gastgeber: Beitrittscode verlangen</td><td>an</td><td><i>Gastgeber</i> erzeugt für jedes Spiel einen Code, den der andere Spieler angeben muss; schalte ihn in einem Netz ab, dem du vertraust.</td></tr>
<tr><td>Als Gastgeber: Router bitten, den Port zu öffnen</td><td>an</td><td><i>Gastgeber</i> bittet den Heimrouter (UPnP, PCP oder NAT-PMP), andere den Port erreichen zu lassen, und schließt ihn nach dem Spiel wieder.</td></tr>
<tr><td>Netzwerk: Auf verlorenen Spieler warten (Sekunden, 0=Aus)</td><td>30</td><td>Wird die Leitung des anderen Spielers still, hält das Spiel so lange an, während die beiden Enden einander wiederfinden (ein Spieler, dessen Programm stehen blieb, kann es starten und erneut beitreten); dann endet es auf beiden. Es gilt die Einstellung des Gastgebers.</td></tr>
<tr><td>Adresse zum Beitreten</td><td>127.0.0.1:47600</td><td>Der Gastgeber, mit dem <i>Beitreten</i> verbindet, vom zuletzt besuchten Spiel behalten.</td></tr>
<tr><td>Relay für Gastgeber und Beitreten (BENUTZER@RECHNER:PORT)</td><td>(leer)</td><td>Ein TURN-Relay, auf dem beide Spieler ein Konto haben, für den Fall, dass sich kein Port öffnen lässt; leer, um ohne zu spielen.</td></tr>
<tr><td>Beitrittscode</td><td>(leer)</td><td>Der Code, den der Gastgeber zeigt; wird nie gespeichert.</td></tr>
<tr><td>Relay-Passwort</td><td>(leer)</td><td>Einmal eingetippt; beim Speichern der Einstellungen kommt es in den Passwortspeicher des Desktops, nie in die Datei der Einstellungen.</td></tr>
</table>
<p><i>Beitreten</i> und <i>Gastgeber</i>, unter jeder Seite und vom Abtasten nach <i>OK</i> beleuchtet, speichern
die Einstellungen und beginnen ein Netzwerkspiel aus dem laufenden Spiel heraus: zwei Rechner spielen ein
gemeinsames Spiel oder ein Duell, jeder Spieler mit den Schaltern von Spieler 1 (Space, die linke Maustaste,
Gamepad 1). Jeder der beiden Schalter beginnt ein Spiel, und eine Pause durch einen der beiden hält beide an.
Wenn Nachrichten vom anderen Ende die Rakete des anderen Spielers woanders hinsetzen, als dein Bildschirm
vermutet hat, gleitet die Rakete über ein paar Bilder dorthin, statt zu springen. Dasselbe aus einem Terminal:
<span class="key">orbivar --host PORT</span> und
<span class="key">orbivar --join ADDRESS:PORT --code CODE</span>.</p>
<p><b>Gastgeber sein.</b> <i>Gastgeber</i> wartet auf den anderen Spieler in einem Kasten über dem Spiel, der die
Adresse und den weiterzugebenden Code zeigt. Sein einziger Knopf, <i>Abbrechen</i>, leuchtet: ein Druck auf
deinen Schalter beendet das Warten, und das Spiel geht weiter.</p>
<p><b>Beitreten.</b> <i>Beitreten</i> öffnet das Fenster zum Beitreten: die Adresse des Gastgebers, Knöpfe mit den
letzten fünf Gastgebern, denen du beigetreten bist (eine Wahl setzt die Adresse ein), der Beitrittscode,
<i>Beitreten</i>, <i>Zuschauen</i> und <i>Abbrechen</i>. Das Licht wandert über sie wie in den anderen Fenstern. Während des
Versuchs zeigt das Fenster &quot;Beitritt zu ... noch N s&quot;, und <i>Abbrechen</i> beendet ihn. Scheitert ein
Beitritt, sagt ein Kasten warum (kein Gastgeber hat geantwortet, der Gastgeber hat den Code nicht angenommen,
das Spiel hat schon zwei Spieler, eine andere Version des Spiels), und dein Spiel geht weiter.</p>
<p><b>Zuschauen.</b> <i>Zuschauen</i> im Fenster zum Beitreten (oder <span class="key">orbivar --watch
ADRESSE:PORT --code CODE</span>) zeigt ein Spiel, das zwei andere spielen, einen Augenblick hinter ihnen und
mit seinen Klängen; bis zu acht können einem Spiel zuschauen, und nichts, was du tust, ändert es. Ein Druck
auf deinen Schalter sagt &quot;Noch einmal den Schalter drücken, um das Zuschauen zu beenden&quot;; ein zweiter
innerhalb von vier Sekunden bringt dich zurück zu deiner eigenen Demo, wie auch das Ende des Spiels. Der
Automat des Gastgebers zeigt, wie viele zuschauen.</p>
<p><b>Verlassen.</b> <i>Demo</i>, <i>Beenden</i> oder ein neues Spiel auf der Pausentafel, mit <i>Ja</i>
beantwortet, beendet das Netzwerkspiel für beide Spieler. Du machst mit dem weiter, was du gewählt hast; dem
anderen Spieler wird &quot;Spieler 1 hat das Spiel verlassen&quot; (oder 2) gesagt, und er kehrt zur Demo zurück,
das Programm läuft weiter. Das Schließen des Programms oder eine verlorene Leitung (binnen 3 Sekunden bemerkt)
beendet es ebenso.</p>
<p><b>Über das Internet.</b> Gib dem anderen Spieler die Adresse und den Code, die der Kasten des Gastgebers
zeigt. Hinter einem Heimrouter bittet der Gastgeber zuerst den Router, seinen Port zu öffnen (UPnP, PCP oder
NAT-PMP: schalte &quot;UPnP&quot; in den Einstellungen des Routers ein, wenn es aus ist). Tut der Router es nicht,
sagt der Kasten, welchen UDP-Port du weiterleiten musst: leite in den Einstellungen des Routers UDP auf diesem
Port (47600, wenn du ihn nicht geändert hast) an den Rechner des Gastgebers weiter und lass ihn auch eine
Firewall auf dem Rechner des Gastgebers passieren. Der Router des Beitretenden braucht nichts. Wo sich gar kein
Port öffnen lässt (eine geteilte Adresse des Anbieters, viele Mobilfunknetze), geh über ein Relay (unten).
Niemand ohne den Code kann beitreten, den Gastgeber stören oder das Spiel beenden.</p>
<p><b>Über ein Relay.</b> Wo sich kein Port öffnen lässt, können beide Spieler über ein TURN-Relay gehen (zum
Beispiel eines mit Debians <i>coturn</i>), auf dem jeder ein Konto hat. Beide geben es auf der Seite Netzwerk als
<span class="key">USER@HOST:PORT</span> an und tippen sein Passwort einmal in <i>Relay-Passwort</i> ein: beim
Speichern der Einstellungen kommt es in den Passwortspeicher des Desktops (ein Skript gibt es in
<span class="key">ORBIVAR_RELAY_PASSWORD</span> an), und es wird nie in Orbivar.INI geschrieben oder gezeigt. Der
Gastgeber zeigt dann seine Adresse auf dem Relay zum Weitergeben, mit dem Code, und der andere Spieler tritt
unter dieser Adresse bei. Das Spiel läuft genauso; nur der Weg ist länger. Ein falsches Passwort wird sofort
genannt (&quot;hat das Passwort nicht angenommen&quot;).</p>

<h2>Die Datei der Einstellungen Orbivar.INI</h2>
<p>Die Einstellungen liegen in <b>Orbivar.INI</b> neben dem Programm. Lässt sich dieser Ordner nicht beschreiben
(zum Beispiel bei einer installierten Kopie), liegt die Datei stattdessen in deinem Konfigurationsordner:
<span class="key">$XDG_CONFIG_HOME/orbivar/Orbivar.INI</span> (meist <span class="key">~/.config/orbivar/</span>).
Sie wird beim Start des Spiels gelesen und immer dann geschrieben, wenn sich das Hauptfenster schließt.</p>
<ul>
<li>Der Abschnitt <b>[Orbivar]</b> enthält die Fensterpositionen und ob das Fenster maximiert oder im Vollbild war.</li>
<li>Der Abschnitt <b>[Orbivar_Settings]</b> enthält jede Einstellung des Einstellungsfensters unter dem Namen
ihres Bedienelements (zum Beispiel <span class="key">Game_Time_Limit_In_Seconds_SpinEdit=99</span>) und die Tasten
der Spieler als Windows-Tastennummern (zum Beispiel <span class="key">Player_2_TCT_Rotate_Clockwise=76</span>, die Taste L).</li>
<li>Werte außerhalb des Bereichs werden in den Bereich geholt; fehlende oder unlesbare Werte nehmen ihren Wert ab
Werk. Zahlen dürfen auch hexadezimal mit dem Präfix 0x geschrieben werden.</li>
<li>Gespeichert wird immer die eigene Vier-Tasten-Belegung jedes Spielers; das Spiel mit einem Schalter merkt sich
sein Kästchen.</li>
<li><b>Laden</b> und <b>Speichern</b> im Einstellungsfenster tauschen nur den Abschnitt [Orbivar_Settings] aus, so
kannst du mehrere Einstellungen (eine leichte für Anfänger, eine schwere für Könner) in eigenen Dateien halten.</li>
<li>Das Löschen der Datei oder ein Druck auf <b>Standard</b> bringt die Werkseinstellungen zurück.</li>
</ul>
<h2>Dateien neben dem Programm</h2>
<p><b>bitmaps</b> enthält die Bilder des Automaten und die Figuren, <b>sounds</b> die Soundeffekte,
<b>Orbivar.PDF</b> ist diese Anleitung auf Englisch (<b>Orbivar_de.PDF</b> auf Deutsch) und <b>help</b> dieselbe
Anleitung als Webseite. Alle werden vom eigenen Build des Spiels erzeugt. Eine installierte Kopie hält das
Programm in <span class="key">bin/</span> (das Debian-Paket in
<span class="key">/usr/games/</span>), die Bilder,
Töne und diese Anleitung in <span class="key">share/orbivar/</span> und findet sie dort von selbst; die Hilfe
funktioniert auch, wo <span class="key">/usr/share/doc</span> weggelassen wird.</p>
<h3>Hilfe ohne PDF-Betrachter</h3>
<p><b>Hilfe</b> bittet deinen Desktop, diese Anleitung zu zeigen. Wo kein Programm für PDF-Dateien installiert
ist (oder die Datei fehlt), sagt dir das Spiel, welche Datei es nicht öffnen konnte, und zeigt dieselbe
Anleitung in einem eigenen Fenster; schließ es mit <b>Schließen</b> und spiel weiter.</p>
<h3>Der Bildschirmschoner</h3>
<p>Solange ein Spiel läuft, bittet das Spiel deinen Desktop, den Bildschirm nicht abzuschalten und den
Bildschirmschoner nicht zu starten. Die Demo, die Pausentafel und das Ende eines Spiels geben den Bildschirm
sofort an den Bildschirmschoner zurück.</p>
<p align="center"><br><img src="saucer.png" width="80">&nbsp;&nbsp;&nbsp;<i>Gute Jagd, Pilot.</i>&nbsp;&nbsp;&nbsp;<img src="rocket1.png" width="48"></p>
)");
}

QString recording_and_replay() {
  return QStringLiteral(R"(
<h2>Spiele aufnehmen und ansehen</h2>
<p>Starte das Spiel aus einem Terminal mit <span class="key">orbivar --record game.txt</span>, um wie gewohnt zu
spielen, während jede Tastenänderung in <b>game.txt</b> geschrieben wird (alle paar Sekunden und wenn sich das
Fenster schließt). <span class="key">orbivar --playback game.txt</span> zeigt dieses Spiel in seinem eigenen Tempo
noch einmal: deine Tasten spielen keine Rolle außer <span class="key">Esc</span>, das die Vorführung anhält; ist
das Spiel vorbei, kehrt die Demo zurück. Eine Wiedergabe ändert nie deine Datei der Einstellungen.</p>
<p><span class="key">orbivar --timedemo N --input game.txt</span> lässt N Takte der Datei laufen, ohne auf die
echte Zeit zu warten, und gibt aus, wo das Spiel endete; <span class="key">orbivar --help</span> listet jede
Option auf, und die Handbuchseite (<span class="key">man orbivar</span>) beschreibt jede davon, die Dateien, die
das Spiel hält, und was seine Rückgabewerte bedeuten.</p>
<h3>Freie Software</h3>
<p>Orbivar Simulator ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren
Version: du darfst es weitergeben, ändern und deine Änderungen zu denselben Bedingungen weitergeben. Es kommt
ohne jede Gewährleistung. Seine Bilder, Töne und diese Anleitung werden von seinem eigenen Build erzeugt und
stehen unter derselben Lizenz.</p>
)");
}

}  // namespace

QString german_guide_body() {
  return title_page() + how_to_play() + one_switch() + switch_access() + game_types() + settings_pages() +
         controls_and_file() + recording_and_replay();
}

}  // namespace orbivar_art
