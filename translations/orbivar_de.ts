<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Cabinet</name>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <translation>SPIELER 1</translation>
    </message>
    <message>
        <source>ROCKETS</source>
        <translation>RAKETEN</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <translation>SPIELER 2</translation>
    </message>
    <message>
        <source>SAUCERS</source>
        <translation>UNTERTASSEN</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>UNENTSCHIEDEN</translation>
    </message>
    <message>
        <source>%1 WINS</source>
        <translation>%1 GEWINNT</translation>
    </message>
    <message>
        <source>%1 WIN</source>
        <translation>%1 GEWINNEN</translation>
    </message>
    <message>
        <source>Orbivar Simulator</source>
        <translation>Orbivar Simulator</translation>
    </message>
    <message>
        <source> Paused : </source>
        <translation> Pause : </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Continue the current game or demo</source>
        <translation>Das laufende Spiel oder die Demo fortsetzen</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Display the demo (if it isn&apos;t being displayed already)</source>
        <translation>Die Demo zeigen (falls sie nicht schon läuft)</translation>
    </message>
    <message>
        <source>Start 1P Vs Saucers</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source>Start a new &quot;1 Player Vs the Saucers&quot; game</source>
        <translation>Ein neues Spiel „1 Spieler gegen die Untertassen“ beginnen</translation>
    </message>
    <message>
        <source>Start 2P Co-Op</source>
        <translation>2 Spieler Koop</translation>
    </message>
    <message>
        <source>Start a new &quot;Co-op 2 Players Vs the Saucers&quot; game</source>
        <translation>Ein neues Spiel „2 Spieler gemeinsam gegen die Untertassen“ beginnen</translation>
    </message>
    <message>
        <source>Start 2P Deathmatch</source>
        <translation>2 Spieler Duell</translation>
    </message>
    <message>
        <source>Start a new &quot;Player Vs Player Deathmatch&quot; game</source>
        <translation>Ein neues Spiel „Spieler gegen Spieler im Duell“ beginnen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show the on-line help.</source>
        <translation>Die Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Open the Settings screen</source>
        <translation>Das Fenster der Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit the simulator</source>
        <translation>Den Simulator beenden</translation>
    </message>
    <message>
        <source>Switch Settings</source>
        <translation>Für den Schalter</translation>
    </message>
    <message>
        <source>Settings for the Switch: game speed, scanning, hold and result times, sound, the next game, full screen</source>
        <translation>Einstellungen für den Schalter: Spieltempo, Abtasten, Halte- und Ergebniszeit, Ton, nächstes Spiel, Vollbild</translation>
    </message>
    <message>
        <source> Leave this game? </source>
        <translation> Dieses Spiel verlassen? </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Spiel anhalten</translation>
    </message>
    <message>
        <source>Hide Attraction Panel, Start Button, etc</source>
        <translation>Schautafel, Startknopf usw. ausblenden</translation>
    </message>
    <message>
        <source>Hide Window Titlebar</source>
        <translation>Titelleiste des Fensters ausblenden</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Screenshot saved as &quot;%1&quot;</source>
        <translation>Bildschirmfoto gespeichert als „%1“</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as &quot;%1&quot;</source>
        <translation>Das Bildschirmfoto konnte nicht als „%1“ gespeichert werden</translation>
    </message>
    <message>
        <source>Press to wake</source>
        <translation>Drücken zum Aufwecken</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>1P and 2P</source>
        <translation>1S und 2S</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Rocket side %1, saucer side %2, %3 seconds</source>
        <translation>Raketen %1, Untertassen %2, %3 Sekunden</translation>
    </message>
    <message>
        <source>Orbivar - v%1 - One Switch version</source>
        <translation>Orbivar - v%1 - Ein-Schalter-Ausgabe</translation>
    </message>
    <message>
        <source>Player 1 wins, %1 to %2</source>
        <translation>Spieler 1 gewinnt, %1 zu %2</translation>
    </message>
    <message>
        <source>Player 2 wins, %1 to %2</source>
        <translation>Spieler 2 gewinnt, %1 zu %2</translation>
    </message>
    <message>
        <source>The rockets win, %1 to %2</source>
        <translation>Die Raketen gewinnen, %1 zu %2</translation>
    </message>
    <message>
        <source>The saucers win, %1 to %2</source>
        <translation>Die Untertassen gewinnen, %1 zu %2</translation>
    </message>
    <message>
        <source>A draw, %1 all</source>
        <translation>Unentschieden, %1 zu %1</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Ein Spieler</translation>
    </message>
    <message>
        <source>Deathmatch</source>
        <translation>Duell</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orbivar Simulator - Player&apos;s Guide</source>
        <translation>Orbivar Simulator - Spielanleitung</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Seite vor</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Seite zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open in PDF viewer</source>
        <translation>Im PDF-Betrachter öffnen</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left mouse button</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Control+Break</source>
        <translation>Strg+Untbr</translation>
    </message>
    <message>
        <source>Middle mouse button</source>
        <translation>Mittlere Maustaste</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen (Clear)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil hoch</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil runter</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Print (keyboard-specific)</source>
        <translation>Drucken (je nach Tastatur)</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows rechts</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>Multiply (numeric keypad)</source>
        <translation>Mal (Ziffernblock)</translation>
    </message>
    <message>
        <source>Add (numeric keypad)</source>
        <translation>Plus (Ziffernblock)</translation>
    </message>
    <message>
        <source>Separator (numeric keypad)</source>
        <translation>Trenner (Ziffernblock)</translation>
    </message>
    <message>
        <source>Subtract (numeric keypad)</source>
        <translation>Minus (Ziffernblock)</translation>
    </message>
    <message>
        <source>Decimal (numeric keypad)</source>
        <translation>Komma (Ziffernblock)</translation>
    </message>
    <message>
        <source>Divide (numeric keypad)</source>
        <translation>Geteilt (Ziffernblock)</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>Attn</source>
        <translation>Attn</translation>
    </message>
    <message>
        <source>CrSel</source>
        <translation>CrSel</translation>
    </message>
    <message>
        <source>ExSel</source>
        <translation>ExSel</translation>
    </message>
    <message>
        <source>Erase EOF</source>
        <translation>EOF löschen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reserved for future use</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Click on an item below to change the key or button assigned to that operation.</source>
        <translation>Auf einen Eintrag unten klicken, um die Taste oder den Knopf für diese Aktion zu ändern.</translation>
    </message>
    <message>
        <source>Arrows,Space</source>
        <translation>Pfeile,Leer</translation>
    </message>
    <message>
        <source> Player 1 : </source>
        <translation> Spieler 1 : </translation>
    </message>
    <message>
        <source> Player 2 : </source>
        <translation> Spieler 2 : </translation>
    </message>
    <message>
        <source>Capture_Key - Warning: &quot;%1&quot; also pauses the game: pressing it in play will bring up the pause panel as well.</source>
        <translation>Capture_Key - Warnung: „%1“ hält auch das Spiel an: Wer sie im Spiel drückt, ruft zugleich die Pausentafel auf.</translation>
    </message>
    <message>
        <source>Press a Key :</source>
        <translation>Taste drücken :</translation>
    </message>
    <message>
        <source>Press the key or gamepad
button you want to use
for this control.</source>
        <translation>Die Taste oder den
Gamepad-Knopf für diese
Aktion drücken.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht belegt</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Waiting for player %1...</source>
        <translation>Warten auf Spieler %1 …</translation>
    </message>
    <message>
        <source>Waiting for player 2 to join at %1 (no code needed)...</source>
        <translation>Warten, bis Spieler 2 unter %1 beitritt (ohne Code) …</translation>
    </message>
    <message>
        <source>Waiting for player 2 to join at %1, code %2...</source>
        <translation>Warten, bis Spieler 2 unter %1 beitritt, Code %2 …</translation>
    </message>
    <message>
        <source> (%1 refused)</source>
        <translation> (%1 abgewiesen)</translation>
    </message>
    <message>
        <source>type it on the settings window&apos;s Network page (it is kept in the desktop&apos;s secret store), or give it in %1</source>
        <translation>gib es auf der Seite „Netzwerk“ der Einstellungen ein (es liegt dann im Passwortspeicher des Desktops) oder gib es in %1 an</translation>
    </message>
    <message>
        <source>No password is kept for the relay %1: %2</source>
        <translation>Für das Relay %1 ist kein Passwort hinterlegt: %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be asked for the relay&apos;s password (%1): %2</source>
        <translation>Der Passwortspeicher des Desktops konnte nicht nach dem Passwort des Relays gefragt werden (%1): %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s secret store did not take it (%1)</source>
        <translation>der Passwortspeicher des Desktops hat es nicht angenommen (%1)</translation>
    </message>
    <message>
        <source>Orbivar Simulator - Join a Network Game</source>
        <translation>Orbivar Simulator - Einem Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>Host&apos;s address (ADDRESS:PORT) :</source>
        <translation>Adresse des Gastgebers (ADRESSE:PORT) :</translation>
    </message>
    <message>
        <source>The address and port the host&apos;s waiting box shows</source>
        <translation>Adresse und Port, die das Wartefenster des Gastgebers zeigt</translation>
    </message>
    <message>
        <source>Join code :</source>
        <translation>Beitrittscode :</translation>
    </message>
    <message>
        <source>The code the host&apos;s waiting box shows; empty for a host that needs none</source>
        <translation>Der Code, den das Wartefenster des Gastgebers zeigt; leer, wenn der Gastgeber keinen verlangt</translation>
    </message>
    <message>
        <source>Hosts joined last (a pick puts it in the address) :</source>
        <translation>Zuletzt besuchte Gastgeber (eine Wahl setzt die Adresse ein) :</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Joining needs ADDRESS:PORT: %1.</source>
        <translation>Zum Beitreten braucht es ADRESSE:PORT: %1.</translation>
    </message>
    <message>
        <source>Joining needs the host&apos;s code: %1.</source>
        <translation>Zum Beitreten braucht es den Code des Gastgebers: %1.</translation>
    </message>
    <message>
        <source>Joining %1... %2 s left</source>
        <translation>Beitritt zu %1 … noch %2 s</translation>
    </message>
    <message>
        <source>Joining failed: %1.</source>
        <translation>Der Beitritt ist gescheitert: %1.</translation>
    </message>
    <message>
        <source>The network game could not be hosted: %1.</source>
        <translation>Das Netzwerkspiel konnte nicht angeboten werden: %1.</translation>
    </message>
    <message>
        <source>The game could not start, so there is no network game</source>
        <translation>Das Spiel konnte nicht starten, daher gibt es kein Netzwerkspiel</translation>
    </message>
    <message>
        <source>Player %1 has left the game</source>
        <translation>Spieler %1 hat das Spiel verlassen</translation>
    </message>
    <message>
        <source>The network game has ended</source>
        <translation>Das Netzwerkspiel ist zu Ende</translation>
    </message>
    <message>
        <source>You left the network game</source>
        <translation>Du hast das Netzwerkspiel verlassen</translation>
    </message>
    <message>
        <source>The network game stopped</source>
        <translation>Das Netzwerkspiel wurde beendet</translation>
    </message>
    <message>
        <source>a setting cannot be sent over the network (keys and values in plain ASCII)</source>
        <translation>eine Einstellung lässt sich nicht über das Netz senden (Schlüssel und Werte nur in reinem ASCII)</translation>
    </message>
    <message>
        <source>%1 attempts refused</source>
        <translation>%1 Versuche abgewiesen</translation>
    </message>
    <message>
        <source>The setting %1: %2</source>
        <translation>Die Einstellung %1: %2</translation>
    </message>
    <message>
        <source>Waiting for player %1 — %2 s</source>
        <translation>Warte auf Spieler %1 — %2 s</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>See the game the host plays, without playing in it</source>
        <translation>Das Spiel des Gastgebers ansehen, ohne mitzuspielen</translation>
    </message>
    <message>
        <source>Joining %1 to watch... %2 s left</source>
        <translation>Verbinde mit %1 zum Zuschauen... noch %2 s</translation>
    </message>
    <message>
        <source>Watching failed: %1.</source>
        <translation>Zuschauen fehlgeschlagen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <translation>
            <numerusform>%n schaut zu</numerusform>
            <numerusform>%n schauen zu</numerusform>
        </translation>
    </message>
    <message>
        <source>Watching the network game: press the switch twice to stop</source>
        <translation>Sie schauen dem Netzwerkspiel zu: zweimal den Schalter drücken zum Beenden</translation>
    </message>
    <message>
        <source>The watched game has ended (%1)</source>
        <translation>Das angesehene Spiel ist zu Ende (%1)</translation>
    </message>
    <message>
        <source>The watched game went out of step at tick %1</source>
        <translation>Das angesehene Spiel lief bei Takt %1 auseinander</translation>
    </message>
    <message>
        <source>Press the switch again to stop watching</source>
        <translation>Noch einmal den Schalter drücken, um das Zuschauen zu beenden</translation>
    </message>
    <message>
        <source>No host answered at %1 through the relay within %2 s</source>
        <translation>Kein Gastgeber hat unter %1 über das Relay innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>No host answered at %1 within %2 s</source>
        <translation>Kein Gastgeber hat unter %1 innerhalb von %2 s geantwortet</translation>
    </message>
    <message>
        <source>The line stayed quiet for %1 s: the network game is over</source>
        <translation>Die Leitung blieb %1 s lang still: das Netzwerkspiel ist zu Ende</translation>
    </message>
    <message>
        <source>Player 2 has left (this game cannot be handed over)</source>
        <translation>Spieler 2 ist gegangen (dieses Spiel lässt sich nicht übergeben)</translation>
    </message>
    <message>
        <source>The game could not be taken over: %1</source>
        <translation>Das Spiel konnte nicht übernommen werden: %1</translation>
    </message>
    <message>
        <source>The games went out of step at tick %1</source>
        <translation>Die Spiele liefen bei Takt %1 auseinander</translation>
    </message>
    <message>
        <source>Player %1 has left</source>
        <translation>Spieler %1 ist gegangen</translation>
    </message>
    <message>
        <source>The host closed the game</source>
        <translation>Der Gastgeber hat das Spiel geschlossen</translation>
    </message>
    <message>
        <source>You left the game</source>
        <translation>Du hast das Spiel verlassen</translation>
    </message>
    <message>
        <source>The host has no room for another watcher</source>
        <translation>Beim Gastgeber ist kein Platz für einen weiteren Zuschauer</translation>
    </message>
    <message>
        <source>The watched game skipped ticks %1 to %2</source>
        <translation>Dem angesehenen Spiel fehlen die Takte %1 bis %2</translation>
    </message>
    <message>
        <source>Player 2&apos;s copy speaks netplay protocol version %1, this one %2: both players need the same version of Orbivar Simulator</source>
        <translation>Die Kopie von Spieler 2 spricht Netzprotokoll-Version %1, diese %2: beide Spieler brauchen dieselbe Version von Orbivar Simulator</translation>
    </message>
    <message>
        <source>The host&apos;s copy speaks netplay protocol version %1, this one %2: both players need the same version of Orbivar Simulator</source>
        <translation>Die Kopie des Gastgebers spricht Netzprotokoll-Version %1, diese %2: beide Spieler brauchen dieselbe Version von Orbivar Simulator</translation>
    </message>
    <message>
        <source>The host&apos;s copy speaks another netplay protocol</source>
        <translation>Die Kopie des Gastgebers spricht ein anderes Netzprotokoll</translation>
    </message>
    <message>
        <source>The host already has a second player</source>
        <translation>Der Gastgeber hat schon einen zweiten Spieler</translation>
    </message>
    <message>
        <source>The game is over on both ends</source>
        <translation>Das Spiel ist an beiden Enden zu Ende</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>Das Spiel ist zu Ende</translation>
    </message>
    <message>
        <source>The host closed the connection</source>
        <translation>Der Gastgeber hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Player 2 left before the game began</source>
        <translation>Spieler 2 ist gegangen, bevor das Spiel begann</translation>
    </message>
    <message>
        <source>The host wants a join code: ask the host for it</source>
        <translation>Der Gastgeber verlangt einen Beitrittscode: frag den Gastgeber danach</translation>
    </message>
    <message>
        <source>The host did not take the join code %1: ask the host for it again</source>
        <translation>Der Gastgeber hat den Beitrittscode %1 nicht angenommen: frag den Gastgeber noch einmal danach</translation>
    </message>
    <message>
        <source>The network library could not start</source>
        <translation>Die Netzwerkbibliothek konnte nicht starten</translation>
    </message>
    <message>
        <source>There is not the memory to make the join code&apos;s key</source>
        <translation>Es fehlt der Speicher für den Schlüssel des Beitrittscodes</translation>
    </message>
    <message>
        <source>The address &apos;%1&apos; is not known</source>
        <translation>Die Adresse „%1“ ist nicht bekannt</translation>
    </message>
    <message>
        <source>Cannot listen on port %1 (is it in use?)</source>
        <translation>Auf Port %1 lässt sich nicht lauschen (ist er belegt?)</translation>
    </message>
    <message>
        <source>Cannot open a network socket</source>
        <translation>Es lässt sich kein Netzwerk-Socket öffnen</translation>
    </message>
    <message>
        <source>Cannot start connecting to %1</source>
        <translation>Die Verbindung zu %1 lässt sich nicht beginnen</translation>
    </message>
    <message>
        <source>the port %1 is out of range (%2 to 65535)</source>
        <translation>der Port %1 liegt außerhalb des Bereichs (%2 bis 65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no port number (%2 to 65535) after the last &apos;:&apos;</source>
        <translation>„%1“ hat nach dem letzten „:“ keine Portnummer (%2 bis 65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an address before the port, as in 192.168.1.20:%2</source>
        <translation>„%1“ braucht eine Adresse vor dem Port, wie in 192.168.1.20:%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a join code (%2 to %3 letters or digits)</source>
        <translation>„%1“ ist kein Beitrittscode (%2 bis %3 Buchstaben oder Ziffern)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a relay as USER@HOST:PORT</source>
        <translation>„%1“ ist kein Relay der Form BENUTZER@RECHNER:PORT</translation>
    </message>
    <message>
        <source>the relay&apos;s port &apos;%1&apos; is not a port number (1 to 65535)</source>
        <translation>der Port „%1“ des Relays ist keine Portnummer (1 bis 65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no relay after the &apos;@&apos;</source>
        <translation>„%1“ nennt nach dem „@“ kein Relay</translation>
    </message>
    <message>
        <source>The system&apos;s random source is not there</source>
        <translation>Die Zufallsquelle des Systems fehlt</translation>
    </message>
    <message>
        <source>The relay&apos;s address &apos;%1&apos; is not known</source>
        <translation>Die Adresse „%1“ des Relays ist nicht bekannt</translation>
    </message>
    <message>
        <source>Cannot open a socket to %1</source>
        <translation>Es lässt sich kein Socket zu %1 öffnen</translation>
    </message>
    <message>
        <source>Nothing answers at the relay %1 (is it running, and is the port right?)</source>
        <translation>Beim Relay %1 antwortet nichts (läuft es, und stimmt der Port?)</translation>
    </message>
    <message>
        <source>The relay %1 did not answer within %2 s</source>
        <translation>Das Relay %1 hat innerhalb von %2 s nicht geantwortet</translation>
    </message>
    <message>
        <source>The relay %1 gave no IPv4 address to relay through</source>
        <translation>Das Relay %1 hat keine IPv4-Adresse zum Weiterleiten gegeben</translation>
    </message>
    <message>
        <source>The relay %1 would not let other players reach this end</source>
        <translation>Das Relay %1 lässt andere Spieler dieses Ende nicht erreichen</translation>
    </message>
    <message>
        <source>Cannot open a local socket for the relay</source>
        <translation>Es lässt sich kein lokaler Socket für das Relay öffnen</translation>
    </message>
    <message>
        <source>The relay %1 did not take the password of its user %2 (401 Unauthorized): check the relay password</source>
        <translation>Das Relay %1 hat das Passwort seines Benutzers %2 nicht angenommen (401 Unauthorized): prüfe das Relay-Passwort</translation>
    </message>
    <message>
        <source>The game could not be handed over</source>
        <translation>Das Spiel konnte nicht übergeben werden</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Saucer</source>
        <translation>Untertasse</translation>
    </message>
    <message>
        <source>Rocket Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefrei</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source> General Settings : </source>
        <translation> Allgemeine Einstellungen : </translation>
    </message>
    <message>
        <source> Player&apos;s Rocket Settings : </source>
        <translation> Rakete der Spieler : </translation>
    </message>
    <message>
        <source> Enemy Saucer Settings : </source>
        <translation> Feindliche Untertassen : </translation>
    </message>
    <message>
        <source> One Switch and Pace : </source>
        <translation> Ein Schalter und Tempo : </translation>
    </message>
    <message>
        <source> Picture and Sound : </source>
        <translation> Bild und Ton : </translation>
    </message>
    <message>
        <source> Network Game : </source>
        <translation> Netzwerkspiel : </translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>Einstellungen :</translation>
    </message>
    <message>
        <source>Load Settings From :</source>
        <translation>Einstellungen laden aus :</translation>
    </message>
    <message>
        <source>INI Files (*.ini)</source>
        <translation>INI-Dateien (*.ini)</translation>
    </message>
    <message>
        <source>Save Current Settings To :</source>
        <translation>Aktuelle Einstellungen speichern in :</translation>
    </message>
    <message>
        <source> Stay on Top (of other Windows) : </source>
        <translation> Über anderen Fenstern bleiben : </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Address to Join (ADDRESS:PORT) :</source>
        <translation>Adresse zum Beitreten (ADRESSE:PORT) :</translation>
    </message>
    <message>
        <source>The host Join connects to; kept from the last game joined</source>
        <translation>Der Rechner, mit dem „Beitreten“ verbindet; vom letzten Spiel behalten</translation>
    </message>
    <message>
        <source>Join Code (the host shows it) :</source>
        <translation>Beitrittscode (zeigt der Gastgeber) :</translation>
    </message>
    <message>
        <source>The code of the game Join takes part in; empty for a host that needs none</source>
        <translation>Der Code des Spiels, dem „Beitreten“ beitritt; leer, wenn der Gastgeber keinen verlangt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show the on-line help.</source>
        <translation>Die Hilfe zeigen.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load Settings from INI File</source>
        <translation>Einstellungen aus einer INI-Datei laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Settings to INI File</source>
        <translation>Einstellungen in eine INI-Datei speichern</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Restore factory default settings</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close the settings window</source>
        <translation>Das Fenster der Einstellungen schließen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Join the network game at the address on the Network page</source>
        <translation>Dem Netzwerkspiel unter der Adresse auf der Seite „Netzwerk“ beitreten</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Host a network game on the port on the Network page</source>
        <translation>Ein Netzwerkspiel auf dem Port der Seite „Netzwerk“ anbieten</translation>
    </message>
    <message>
        <source>Step scanning needs a second switch: player 1&apos;s switch moves the light and player 2&apos;s picks the lit button. Give player 2 a fire key (Rocket Controls page) first; until then the light goes on scanning by itself.</source>
        <translation>Schrittweises Abtasten braucht einen zweiten Schalter: Der Schalter von Spieler 1 bewegt das Licht, der von Spieler 2 wählt den beleuchteten Knopf. Zuerst Spieler 2 eine Feuertaste geben (Seite „Steuerung“); bis dahin tastet das Licht von selbst weiter ab.</translation>
    </message>
    <message>
        <source>Settings : set by the host</source>
        <translation>Einstellungen : vom Gastgeber festgelegt</translation>
    </message>
    <message>
        <source>The address to join, &quot;%1&quot;, %2.</source>
        <translation>Die Adresse zum Beitreten, „%1“, %2.</translation>
    </message>
    <message>
        <source>The join code, %1.</source>
        <translation>Der Beitrittscode, %1.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened (%2); the guide is shown in the game&apos;s own help window instead.</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden (%2); die Anleitung erscheint stattdessen im Hilfefenster des Spiels.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened (%2).</source>
        <translation>Das Hilfedokument „%1“ konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>no program to show PDF files was found</source>
        <translation>es wurde kein Programm für PDF-Dateien gefunden</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened in a PDF viewer (%2).</source>
        <translation>Das Hilfedokument „%1“ konnte nicht in einem PDF-Betrachter geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Opens the help document, Orbivar.PDF</source>
        <translation>Öffnet das Hilfedokument Orbivar_de.PDF</translation>
    </message>
    <message>
        <source>Developer / Tester :</source>
        <translation>Entwicklung / Test :</translation>
    </message>
    <message>
        <source>The Orbivar Simulator team</source>
        <translation>Das Team von Orbivar Simulator</translation>
    </message>
    <message>
        <source>How to play (Orbivar.PDF)</source>
        <translation>So wird gespielt (Orbivar_de.PDF)</translation>
    </message>
    <message>
        <source>Consultant / Tester :</source>
        <translation>Beratung / Test :</translation>
    </message>
    <message>
        <source>Everyone who played the one-switch edition and told us what to mend</source>
        <translation>Alle, die die Ein-Schalter-Ausgabe gespielt und uns gesagt haben, was zu verbessern war</translation>
    </message>
    <message>
        <source>Keys, settings and scoring (Orbivar.PDF)</source>
        <translation>Tasten, Einstellungen und Punkte (Orbivar_de.PDF)</translation>
    </message>
    <message>
        <source>Orbivar Simulator: every picture and sound in it is drawn and made by the game itself.</source>
        <translation>Orbivar Simulator: Jedes Bild und jeder Ton darin wird vom Spiel selbst gezeichnet und erzeugt.</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Steerable</source>
        <translation>Lenkbar</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Lenient - Saucers placed away from the Rocket</source>
        <translation>Nachsichtig - Untertassen fern der Rakete</translation>
    </message>
    <message>
        <source>Authentic - Saucers can appear anywhere </source>
        <translation>Original - Untertassen überall möglich </translation>
    </message>
    <message>
        <source>Playfield grows, sprites keep their size</source>
        <translation>Spielfeld wächst, Figuren behalten ihre Größe</translation>
    </message>
    <message>
        <source>Whole picture scaled</source>
        <translation>Ganzes Bild vergrößert</translation>
    </message>
    <message>
        <source>Automatic scanning</source>
        <translation>Automatisches Abtasten</translation>
    </message>
    <message>
        <source>Step scanning (two switches)</source>
        <translation>Schrittweise (zwei Schalter)</translation>
    </message>
    <message>
        <source>On (white)</source>
        <translation>An (weiß)</translation>
    </message>
    <message>
        <source>Soft (an edge, at most 3 a second)</source>
        <translation>Sanft (ein Rand, höchstens 3 pro Sekunde)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>1 Player Vs Saucers</source>
        <translation>1 Spieler gegen Untertassen</translation>
    </message>
    <message>
        <source>Co-Op 2 Player Against the Saucers</source>
        <translation>2 Spieler gemeinsam gegen die Untertassen</translation>
    </message>
    <message>
        <source>Deathmatch - Player 1 Vs Player 2 (No Saucers)</source>
        <translation>Duell - Spieler 1 gegen Spieler 2 (ohne Untertassen)</translation>
    </message>
    <message>
        <source>Ship Thrust :</source>
        <translation>Schub :</translation>
    </message>
    <message>
        <source>MAX Ship Speed :</source>
        <translation>Höchsttempo :</translation>
    </message>
    <message>
        <source>Ship Turn (i.e. Rotate) Rate :</source>
        <translation>Drehgeschwindigkeit :</translation>
    </message>
    <message>
        <source>MAX Bullets on Screen :</source>
        <translation>MAX Schüsse im Bild :</translation>
    </message>
    <message>
        <source>Bullet Speed :</source>
        <translation>Schusstempo :</translation>
    </message>
    <message>
        <source>Gun Reload Time (Millisec) :</source>
        <translation>Nachladezeit (Millisek.) :</translation>
    </message>
    <message>
        <source>Bullet Travel Distance (Pixels) :</source>
        <translation>Schussweite (Pixel) :</translation>
    </message>
    <message>
        <source>Player Death Delay (Millisec) :</source>
        <translation>Pause nach Abschuss (Millisek.) :</translation>
    </message>
    <message>
        <source>Rocket Hit Points :</source>
        <translation>Trefferpunkte der Rakete :</translation>
    </message>
    <message>
        <source> Bullet Type : </source>
        <translation> Art der Schüsse : </translation>
    </message>
    <message>
        <source>One Button Game: Auto-Thrust - manual turn / fire</source>
        <translation>Ein-Knopf-Spiel: Schub von selbst - drehen / feuern von Hand</translation>
    </message>
    <message>
        <source>Rotate Anti-Clockwise :</source>
        <translation>Links drehen :</translation>
    </message>
    <message>
        <source>Rotate Clockwise :</source>
        <translation>Rechts drehen :</translation>
    </message>
    <message>
        <source>Thrust :</source>
        <translation>Schub :</translation>
    </message>
    <message>
        <source>Fire :</source>
        <translation>Feuer :</translation>
    </message>
    <message>
        <source>Saucer Speed :</source>
        <translation>Tempo der Untertassen :</translation>
    </message>
    <message>
        <source>Millisec Between Frames of Animation  :</source>
        <translation>Millisek. zwischen Einzelbildern  :</translation>
    </message>
    <message>
        <source>Number of Saucer&apos;s On Screen at Once :</source>
        <translation>Untertassen gleichzeitig im Bild :</translation>
    </message>
    <message>
        <source>Reinstate all saucers when number equals :</source>
        <translation>Alle Untertassen zurück bei Anzahl :</translation>
    </message>
    <message>
        <source>Distance between Saucer Centres (in Pixels) :</source>
        <translation>Abstand der Untertassen (Pixel) :</translation>
    </message>
    <message>
        <source>Change Direction Every so many Millisec :</source>
        <translation>Richtungswechsel alle Millisek. :</translation>
    </message>
    <message>
        <source>Change Direction Increment (in Degrees) :</source>
        <translation>Schritt des Richtungswechsels (Grad) :</translation>
    </message>
    <message>
        <source>MAX Bullets on Screen Group of Saucers :</source>
        <translation>MAX Schüsse der Untertassen im Bild :</translation>
    </message>
    <message>
        <source>Saucer Alignment :</source>
        <translation>Anordnung der Untertassen :</translation>
    </message>
    <message>
        <source>Intentional Error in Bullet Trajectory (Degrees) :</source>
        <translation>Gewollte Zielabweichung (Grad) :</translation>
    </message>
    <message>
        <source>Saucer Death Delay (Millisec) :</source>
        <translation>Pause nach Untertassen-Abschuss (Millisek.) :</translation>
    </message>
    <message>
        <source>Saucer Hit Points :</source>
        <translation>Trefferpunkte der Untertasse :</translation>
    </message>
    <message>
        <source>Air Resistance / Friction :</source>
        <translation>Luftwiderstand / Reibung :</translation>
    </message>
    <message>
        <source>Limit the Frames Per Second</source>
        <translation>Bilder pro Sekunde begrenzen</translation>
    </message>
    <message>
        <source>Show Speed, Angle, Thrust, etc Information</source>
        <translation>Tempo, Winkel, Schub usw. anzeigen</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Soundeffekte einschalten</translation>
    </message>
    <message>
        <source>Game Time Limit in Seconds (0=No Limit) :</source>
        <translation>Spielzeit in Sekunden (0=unbegrenzt) :</translation>
    </message>
    <message>
        <source>Player scores for Rocket-Saucer collision</source>
        <translation>Spieler punktet bei Zusammenstoß Rakete-Untertasse</translation>
    </message>
    <message>
        <source>Saucer scores for Rocket-Saucer collision</source>
        <translation>Untertasse punktet bei Zusammenstoß Rakete-Untertasse</translation>
    </message>
    <message>
        <source>Disable Collision Detection</source>
        <translation>Kollisionserkennung ausschalten</translation>
    </message>
    <message>
        <source>Flash Screen for Millisec :</source>
        <translation>Bildschirm blitzt Millisek. :</translation>
    </message>
    <message>
        <source> Initial Saucer Positioning : </source>
        <translation> Startaufstellung der Untertassen : </translation>
    </message>
    <message>
        <source> Game Type (When you start the next game) : </source>
        <translation> Spielart (ab dem nächsten Spiel) : </translation>
    </message>
    <message>
        <source>Show Attraction Panel, Start Button, etc</source>
        <translation>Schautafel, Startknopf usw. zeigen</translation>
    </message>
    <message>
        <source>Show the result for (Millisec, 0=No Wait) :</source>
        <translation>Ergebnis zeigen für (Millisek., 0=nicht warten) :</translation>
    </message>
    <message>
        <source>How long &quot;GAME OVER&quot; and the result stay before a switch can start the next game</source>
        <translation>Wie lange „SPIEL VORBEI“ und das Ergebnis stehen bleiben, bevor ein Schalter das nächste Spiel beginnen kann</translation>
    </message>
    <message>
        <source>Pause Panel Scan Step (Millisec, 0=Off) :</source>
        <translation>Abtastschritt der Pausentafel (Millisek., 0=aus) :</translation>
    </message>
    <message>
        <source>The pause panel highlights its buttons in turn; a press of the switch picks the highlighted one</source>
        <translation>Die Pausentafel beleuchtet ihre Knöpfe der Reihe nach; ein Druck auf den Schalter wählt den beleuchteten</translation>
    </message>
    <message>
        <source>Hold the Switch to Pause (Millisec, 0=Off) :</source>
        <translation>Schalter halten für Pause (Millisek., 0=aus) :</translation>
    </message>
    <message>
        <source>Holding a one-button player&apos;s key this long during a game pauses it</source>
        <translation>Hält ein Ein-Knopf-Spieler seine Taste so lange, wird das Spiel angehalten</translation>
    </message>
    <message>
        <source>Player 1&apos;s switch: left mouse button, gamepad 1 button A</source>
        <translation>Schalter von Spieler 1: linke Maustaste, Gamepad 1 Knopf A</translation>
    </message>
    <message>
        <source>In one-button play the left mouse button and button A of the first gamepad work as player 1&apos;s key</source>
        <translation>Im Ein-Knopf-Spiel wirken die linke Maustaste und Knopf A des ersten Gamepads als Taste von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s switch: right mouse button, gamepad 2 button A</source>
        <translation>Schalter von Spieler 2: rechte Maustaste, Gamepad 2 Knopf A</translation>
    </message>
    <message>
        <source>In one-button play the right mouse button and button A of the second gamepad work as player 2&apos;s key</source>
        <translation>Im Ein-Knopf-Spiel wirken die rechte Maustaste und Knopf A des zweiten Gamepads als Taste von Spieler 2</translation>
    </message>
    <message>
        <source>Game Speed (Percent) :</source>
        <translation>Spieltempo (Prozent) :</translation>
    </message>
    <message>
        <source>Below 100 the whole game runs slower: every movement, delay and the game clock alike</source>
        <translation>Unter 100 läuft das ganze Spiel langsamer: jede Bewegung, jede Wartezeit und die Spieluhr gleichermaßen</translation>
    </message>
    <message>
        <source> Picture Scaling : </source>
        <translation> Bildgröße : </translation>
    </message>
    <message>
        <source>How the playfield fills a larger window: more room at the sprites&apos; own size, or the whole picture made larger</source>
        <translation>Wie das Spielfeld ein größeres Fenster füllt: mehr Raum bei gleich großen Figuren oder das ganze Bild vergrößert</translation>
    </message>
    <message>
        <source>Sharp Pixels (whole picture scaling)</source>
        <translation>Scharfe Pixel (ganzes Bild vergrößert)</translation>
    </message>
    <message>
        <source>Scale the picture by whole pixels, keeping them crisp; untick for a smooth picture</source>
        <translation>Das Bild um ganze Pixel vergrößern, damit sie scharf bleiben; abwählen für ein weiches Bild</translation>
    </message>
    <message>
        <source>Keep the Cabinet&apos;s Shape (black bars)</source>
        <translation>Form des Automaten halten (schwarze Balken)</translation>
    </message>
    <message>
        <source>The cabinet keeps its proportions in any window, with black bars beside or above it</source>
        <translation>Der Automat behält in jedem Fenster seine Proportionen, mit schwarzen Balken daneben oder darüber</translation>
    </message>
    <message>
        <source>CRT Look (scanlines and glow)</source>
        <translation>Röhrenbild (Zeilen und Leuchten)</translation>
    </message>
    <message>
        <source>Scanlines and a soft glow over the playfield, like the cabinet&apos;s picture tube</source>
        <translation>Bildzeilen und ein sanftes Leuchten über dem Spielfeld, wie bei der Bildröhre des Automaten</translation>
    </message>
    <message>
        <source>Sound Effects Volume (%) :</source>
        <translation>Lautstärke der Effekte (%) :</translation>
    </message>
    <message>
        <source>Loudness of every sound effect and the hum, heard at once, also in a game</source>
        <translation>Lautstärke aller Soundeffekte und des Brummens, sofort zu hören, auch im Spiel</translation>
    </message>
    <message>
        <source>Scan Rounds, then Rest (0=Endless) :</source>
        <translation>Abtastrunden, dann Ruhe (0=endlos) :</translation>
    </message>
    <message>
        <source>After this many rounds the light rests on the first button (Continue, No) until the next press</source>
        <translation>Nach so vielen Runden ruht das Licht auf dem ersten Knopf (Weiter, Nein) bis zum nächsten Druck</translation>
    </message>
    <message>
        <source>Acceptance time (Millisec, 0=Off) :</source>
        <translation>Annahmezeit (Millisek., 0=aus) :</translation>
    </message>
    <message>
        <source>A press of the switch counts only once it has been held this long; shorter touches do nothing</source>
        <translation>Ein Druck auf den Schalter zählt erst, wenn er so lange gehalten wurde; kürzere Berührungen bewirken nichts</translation>
    </message>
    <message>
        <source>Release time: ignore repeats within (Millisec, 0=Off) :</source>
        <translation>Loslasszeit: Wiederholungen übergehen binnen (Millisek., 0=aus) :</translation>
    </message>
    <message>
        <source>A press that comes this soon after the switch was let go is ignored (double hits)</source>
        <translation>Ein Druck so kurz nach dem Loslassen des Schalters wird übergangen (Doppeltreffer)</translation>
    </message>
    <message>
        <source> Scanning : </source>
        <translation> Abtasten : </translation>
    </message>
    <message>
        <source>Step scanning: player 1&apos;s switch moves the light one button on, player 2&apos;s switch picks the lit one</source>
        <translation>Schrittweises Abtasten: Der Schalter von Spieler 1 rückt das Licht einen Knopf weiter, der von Spieler 2 wählt den beleuchteten</translation>
    </message>
    <message>
        <source>Scan sound</source>
        <translation>Abtastton</translation>
    </message>
    <message>
        <source>A soft tick at each step of the light, a brighter one when a button is picked, also while paused</source>
        <translation>Ein leises Ticken bei jedem Schritt des Lichts, ein helleres bei der Wahl eines Knopfs, auch in der Pause</translation>
    </message>
    <message>
        <source>Speak captions</source>
        <translation>Beschriftungen vorlesen</translation>
    </message>
    <message>
        <source>The lit button&apos;s caption is read aloud by the desktop&apos;s speech engine</source>
        <translation>Die Beschriftung des beleuchteten Knopfs liest die Sprachausgabe des Desktops vor</translation>
    </message>
    <message>
        <source>Smooth Motion at Slower Game Speeds</source>
        <translation>Weiche Bewegung bei langsamerem Spieltempo</translation>
    </message>
    <message>
        <source>Below 100 % game speed the picture is still drawn every 30 ms, the sprites gliding between the game&apos;s steps; untick to see each step as it comes</source>
        <translation>Unter 100 % Spieltempo wird das Bild weiter alle 30 ms gezeichnet und die Figuren gleiten zwischen den Schritten des Spiels; abwählen, um jeden Schritt so zu sehen, wie er kommt</translation>
    </message>
    <message>
        <source>Port to Host a Network Game on :</source>
        <translation>Port für ein eigenes Netzwerkspiel :</translation>
    </message>
    <message>
        <source>The UDP port Host waits on; the other player joins this machine&apos;s address and this port</source>
        <translation>Der UDP-Port, auf dem „Gastgeber“ wartet; der andere Spieler tritt unter der Adresse dieses Rechners und diesem Port bei</translation>
    </message>
    <message>
        <source>Network Input Delay (Ticks) :</source>
        <translation>Eingabeverzögerung im Netz (Takte) :</translation>
    </message>
    <message>
        <source>Network Rollback Limit (Ticks) :</source>
        <translation>Grenze des Zurückrollens im Netz (Takte) :</translation>
    </message>
    <message>
        <source>How far the game runs ahead of the other player&apos;s last input before it waits for it</source>
        <translation>Wie weit das Spiel der letzten Eingabe des anderen Spielers vorausläuft, bevor es auf sie wartet</translation>
    </message>
    <message>
        <source>Hosting: Require a Join Code</source>
        <translation>Als Gastgeber: Beitrittscode verlangen</translation>
    </message>
    <message>
        <source>Host makes a code for each game that the other player must give; untick on a network you trust</source>
        <translation>„Gastgeber“ erzeugt für jedes Spiel einen Code, den der andere Spieler angeben muss; in einem vertrauten Netz abwählen</translation>
    </message>
    <message>
        <source>Hosting: Ask the Router to Open the Port</source>
        <translation>Als Gastgeber: Router bitten, den Port zu öffnen</translation>
    </message>
    <message>
        <source>Host asks the home router (UPnP, PCP or NAT-PMP) to let others reach the port, and closes it after</source>
        <translation>„Gastgeber“ bittet den Router (UPnP, PCP oder NAT-PMP), den Port erreichbar zu machen, und schließt ihn danach wieder</translation>
    </message>
    <message>
        <source> Screen flash when a rocket is hit : </source>
        <translation> Bildschirmblitz bei Treffer auf eine Rakete : </translation>
    </message>
    <message>
        <source>Soft or off for players whom flashing light hurts; the game plays the same either way</source>
        <translation>Sanft oder aus für alle, denen Blitzlicht schadet; das Spiel läuft so oder so gleich</translation>
    </message>
    <message>
        <source>Pause a Game when Another Program Takes the Focus</source>
        <translation>Spiel anhalten, wenn ein anderes Programm den Fokus erhält</translation>
    </message>
    <message>
        <source>A game stands still while you are in another program (never a network game: the other player would wait)</source>
        <translation>Ein Spiel steht still, solange du in einem anderen Programm bist (nie ein Netzwerkspiel: Der andere Spieler müsste warten)</translation>
    </message>
    <message>
        <source>Steering Toggles: Press On, Press Off</source>
        <translation>Lenken umschalten: Drücken an, Drücken aus</translation>
    </message>
    <message>
        <source>Unticked, the rocket turns and fires while the switch is held; ticked, a press starts it turning and firing and the next press stops it; a press held for the pause hold still pauses, and leaves the steering as it was</source>
        <translation>Abgewählt dreht und feuert die Rakete, solange der Schalter gehalten wird; angewählt startet ein Druck Drehen und Feuern und der nächste beendet es; ein für die Pause gehaltener Druck hält weiterhin an und lässt das Lenken, wie es war</translation>
    </message>
    <message>
        <source>Show the Start-up Message</source>
        <translation>Startmeldung zeigen</translation>
    </message>
    <message>
        <source>The message on how to play, shown when the game starts; its own box turns it off too</source>
        <translation>Die Meldung zur Spielweise beim Start des Spiels; auch ihr eigenes Kästchen schaltet sie ab</translation>
    </message>
    <message>
        <source>Restore the &quot;Factory Default&quot; settings ?  Are you sure ?</source>
        <translation>Die „Werkseinstellungen“ wiederherstellen?  Sicher?</translation>
    </message>
    <message>
        <source>Error: The settings file : &quot;%1&quot; could not be erased.</source>
        <translation>Fehler: Die Datei der Einstellungen „%1“ konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The &quot;Factory Default&quot; settings have been restored.</source>
        <translation>Die „Werkseinstellungen“ sind wiederhergestellt.</translation>
    </message>
    <message>
        <source>Relay Password (kept in the secret store) :</source>
        <translation>Relay-Passwort (im Passwortspeicher) :</translation>
    </message>
    <message>
        <source>Typed once and kept in the desktop&apos;s secret store when the settings are saved, never in the settings file; empty keeps the one stored</source>
        <translation>Einmal eingegeben und beim Speichern der Einstellungen im Passwortspeicher des Desktops aufbewahrt, nie in der Datei der Einstellungen; leer behält das gespeicherte</translation>
    </message>
    <message>
        <source>A game joined at %1 takes its place once it begins.</source>
        <translation>Ein Spiel, dem du bei %1 beitrittst, tritt an seine Stelle, sobald es beginnt.</translation>
    </message>
    <message>
        <source>A network game you host takes its place once a player joins.</source>
        <translation>Ein Netzwerkspiel, dessen Gastgeber du bist, tritt an seine Stelle, sobald ein Spieler beitritt.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; is missing, so Help has nothing to show; reinstalling the game brings it back. Press your switch to close this box.</source>
        <translation>Die Anleitung „%1“ fehlt, daher kann die Hilfe nichts zeigen; das Spiel neu zu installieren bringt sie zurück. Ein Druck auf deinen Schalter schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>there is no relay to keep it for: give the relay as USER@HOST:PORT first</source>
        <translation>es gibt kein Relay, für das es aufbewahrt werden könnte: zuerst das Relay als BENUTZER@RECHNER:PORT angeben</translation>
    </message>
    <message>
        <source>there is no secret store</source>
        <translation>es gibt keinen Passwortspeicher</translation>
    </message>
    <message>
        <source>The relay password was not kept: %1.</source>
        <translation>Das Relay-Passwort wurde nicht aufbewahrt: %1.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>(your switch needs this: only the keyboard or mouse turns it off)</source>
        <translation>(dein Schalter braucht das: nur Tastatur oder Maus schalten es ab)</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>Dieses Spiel verlassen?</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Untick</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Anwählen</translation>
    </message>
    <message>
        <source>Press the switch to use</source>
        <translation>Gewünschten Schalter drücken</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Holds your own presses back this many ticks; while the delay follows the round trip (below), at least this many</source>
        <translation>Hält die eigenen Eingaben so viele Takte zurück; solange die Verzögerung der Laufzeit folgt (unten), mindestens so viele</translation>
    </message>
    <message>
        <source>Input Delay Follows the Round Trip (Auto)</source>
        <translation>Verzögerung folgt der Laufzeit (automatisch)</translation>
    </message>
    <message>
        <source>Ticked, your presses are held back as long as the line&apos;s round trip needs, so the other player&apos;s rocket seldom jumps; unticked, always by the delay above</source>
        <translation>Angewählt werden deine Eingaben so lange zurückgehalten, wie die Laufzeit der Leitung verlangt, damit die Rakete des anderen Spielers selten springt; abgewählt immer um die Verzögerung darüber</translation>
    </message>
    <message>
        <source>Relay for Host and Join (USER@HOST:PORT) :</source>
        <translation>Relay für Gastgeber und Beitreten (BENUTZER@RECHNER:PORT) :</translation>
    </message>
    <message>
        <source>A TURN relay both players have an account on, for when no port can be opened on the router; empty to play without one. Both players set it; its password is kept in the desktop&apos;s secret store</source>
        <translation>Ein TURN-Relay, auf dem beide Spieler ein Konto haben, für den Fall, dass sich am Router kein Port öffnen lässt; leer zum Spielen ohne. Beide Spieler tragen es ein; sein Passwort liegt im Passwortspeicher des Desktops</translation>
    </message>
    <message>
        <source>Speech Volume (%) :</source>
        <translation>Lautstärke der Sprache (%) :</translation>
    </message>
    <message>
        <source>Loudness of the spoken titles, captions and results; 100 is the speech engine&apos;s loudest</source>
        <translation>Lautstärke der gesprochenen Titel, Beschriftungen und Ergebnisse; 100 ist das Lauteste der Sprachausgabe</translation>
    </message>
    <message>
        <source>Keep the Cabinet&apos;s Shape in Full Screen (bars at the sides)</source>
        <translation>Form des Automaten im Vollbild halten (Balken an den Seiten)</translation>
    </message>
    <message>
        <source>In full screen the cabinet keeps its proportions between black bars, however the window is set; untick to stretch it to the screen&apos;s shape</source>
        <translation>Im Vollbild behält der Automat seine Proportionen zwischen schwarzen Balken, wie auch immer das Fenster eingestellt ist; abwählen, um ihn auf die Form des Bildschirms zu strecken</translation>
    </message>
    <message>
        <source>Network: Wait for a Lost Player (Seconds, 0=Off) :</source>
        <translation>Netzwerk: Auf verlorenen Spieler warten (Sekunden, 0=Aus) :</translation>
    </message>
    <message>
        <source>When the other player&apos;s line goes quiet the game pauses this long while the two ends find each other again (a player whose program stopped may start it and join again); then it ends on both</source>
        <translation>Wird die Leitung des anderen Spielers still, hält das Spiel so lange an, bis beide Seiten wieder zueinander finden (ein Spieler, dessen Programm beendet wurde, kann es neu starten und wieder beitreten); danach endet es auf beiden Seiten</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Orbivar Simulator</source>
        <translation>Orbivar Simulator</translation>
    </message>
    <message>
        <source>Written by the Orbivar Simulator team</source>
        <translation>Geschrieben vom Team von Orbivar Simulator</translation>
    </message>
    <message>
        <source>Made with Qt, OpenAL Soft and our own pictures and sounds</source>
        <translation>Gemacht mit Qt, OpenAL Soft und eigenen Bildern und Tönen</translation>
    </message>
    <message>
        <source>Orbivar.PDF - how to play</source>
        <translation>Orbivar_de.PDF - so wird gespielt</translation>
    </message>
    <message>
        <source>To pause a game, hold your switch down for %1 seconds (or press ESC). </source>
        <translation>Um ein Spiel anzuhalten, den Schalter %1 Sekunden lang gedrückt halten (oder ESC drücken). </translation>
    </message>
    <message>
        <source>To pause a game, press ESC. </source>
        <translation>Um ein Spiel anzuhalten, ESC drücken. </translation>
    </message>
    <message>
        <source>This &quot;special&quot; version of &quot;Orbivar Simulator&quot; initially defaults to One-Switch / One-Button gameplay for either or both players.</source>
        <translation>Diese „besondere“ Ausgabe von „Orbivar Simulator“ spielt sich von Anfang an mit einem Schalter / einem Knopf, für einen oder beide Spieler.</translation>
    </message>
    <message>
        <source>To start the game or turn Player 1&apos;s ship clockwise (and steer it&apos;s bullets) or fire, use the &quot;%1&quot; key, the left mouse button over the game or button A of the first gamepad (Player 2: the &quot;%2&quot; key, the right mouse button or the second gamepad&apos;s A).</source>
        <translation>Zum Starten des Spiels oder um die Rakete von Spieler 1 rechts zu drehen (und ihre Schüsse zu lenken) oder zu feuern: die Taste „%1“, die linke Maustaste über dem Spiel oder Knopf A des ersten Gamepads (Spieler 2: die Taste „%2“, die rechte Maustaste oder Knopf A des zweiten Gamepads).</translation>
    </message>
    <message>
        <source>This program supports single player, co-operative 2 player, and deathmatch modes.</source>
        <translation>Das Programm bietet ein Spiel für einen Spieler, für zwei Spieler gemeinsam und ein Duell.</translation>
    </message>
    <message>
        <source>See &quot;Orbivar.PDF&quot; for further details, or pick &quot;Help&quot; on the pause panel. A press of any player&apos;s switch, Enter, Space or ESC closes this message.</source>
        <translation>Mehr steht in „Orbivar_de.PDF“ oder unter „Hilfe“ auf der Pausentafel. Ein Druck auf den Schalter eines Spielers, Eingabe, Leertaste oder ESC schließt diese Meldung.</translation>
    </message>
    <message>
        <source>Show this message at start-up</source>
        <translation>Diese Meldung beim Start zeigen</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). The factory settings are used and the file is left as it is.</source>
        <translation>Die Datei der Einstellungen „%1“ konnte nicht gelesen werden (%2). Es gelten die Werkseinstellungen, die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;, so they are now kept in &quot;%2&quot;.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden und liegen jetzt in „%2“.</translation>
    </message>
    <message>
        <source>Your switch is the &quot;%1&quot; key, the left mouse button over the game or button A of the first gamepad (Player 2: the &quot;%2&quot; key, the right mouse button or the second gamepad&apos;s A).</source>
        <translation>Dein Schalter ist die Taste „%1“, die linke Maustaste über dem Spiel oder Knopf A des ersten Gamepads (Spieler 2: die Taste „%2“, die rechte Maustaste oder Knopf A des zweiten Gamepads).</translation>
    </message>
    <message>
        <source>Press your switch to start a game; hold your switch to turn your rocket clockwise and fire (it thrusts by itself).</source>
        <translation>Ein Druck auf deinen Schalter beginnt ein Spiel; ihn gedrückt zu halten dreht deine Rakete rechts herum und feuert (Schub gibt sie von selbst).</translation>
    </message>
    <message>
        <source>The pause panel&apos;s buttons then light up in turn and a press of your switch picks the lit one: Continue, Demo, a new game, Help, Settings or Exit (leaving a game asks first).</source>
        <translation>Die Knöpfe der Pausentafel leuchten dann der Reihe nach auf und ein Druck auf deinen Schalter wählt den beleuchteten: Weiter, Demo, ein neues Spiel, Hilfe, Einstellungen oder Beenden (vor dem Verlassen eines Spiels kommt eine Rückfrage).</translation>
    </message>
    <message>
        <source>See &quot;Orbivar.PDF&quot; for further details, or pick &quot;Help&quot; on the pause panel. Press your switch to close this message (or Enter, Space or ESC).</source>
        <translation>Mehr steht in „Orbivar_de.PDF“ oder unter „Hilfe“ auf der Pausentafel. Ein Druck auf deinen Schalter schließt diese Meldung (oder Eingabe, Leertaste oder ESC).</translation>
    </message>
</context>
<context>
    <name>Switch_Page</name>
    <message>
        <source>Game speed</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>langsamer</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>schneller</translation>
    </message>
    <message>
        <source>Scan step</source>
        <translation>Abtastschritt</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>kürzer</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>länger</translation>
    </message>
    <message>
        <source>Result time</source>
        <translation>Ergebniszeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>down</source>
        <translation>leiser</translation>
    </message>
    <message>
        <source>up</source>
        <translation>lauter</translation>
    </message>
    <message>
        <source>Back to the pause panel</source>
        <translation>Zurück zur Pausentafel</translation>
    </message>
    <message>
        <source>The type of the next game: one player, co-op, deathmatch</source>
        <translation>Die Art des nächsten Spiels: ein Spieler, gemeinsam, Duell</translation>
    </message>
    <message>
        <source>Everything in the game slower</source>
        <translation>Alles im Spiel langsamer</translation>
    </message>
    <message>
        <source>Everything in the game faster</source>
        <translation>Alles im Spiel schneller</translation>
    </message>
    <message>
        <source>The light waits longer on each button</source>
        <translation>Das Licht bleibt länger auf jedem Knopf</translation>
    </message>
    <message>
        <source>The light moves on sooner</source>
        <translation>Das Licht rückt früher weiter</translation>
    </message>
    <message>
        <source>A shorter hold of the switch pauses the game</source>
        <translation>Ein kürzeres Halten des Schalters hält das Spiel an</translation>
    </message>
    <message>
        <source>A longer hold of the switch pauses the game</source>
        <translation>Ein längeres Halten des Schalters hält das Spiel an</translation>
    </message>
    <message>
        <source>The result of a game stays less long</source>
        <translation>Das Ergebnis eines Spiels bleibt kürzer stehen</translation>
    </message>
    <message>
        <source>The result of a game stays longer</source>
        <translation>Das Ergebnis eines Spiels bleibt länger stehen</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Soundeffekte an oder aus</translation>
    </message>
    <message>
        <source>The cabinet fills the screen, or a window</source>
        <translation>Der Automat füllt den Bildschirm oder ein Fenster</translation>
    </message>
    <message>
        <source>Sound effects quieter</source>
        <translation>Soundeffekte leiser</translation>
    </message>
    <message>
        <source>Sound effects louder</source>
        <translation>Soundeffekte lauter</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source> Settings for the Switch </source>
        <translation> Einstellungen für den Schalter </translation>
    </message>
    <message>
        <source>one player</source>
        <translation>ein Spieler</translation>
    </message>
    <message>
        <source>co-op</source>
        <translation>gemeinsam</translation>
    </message>
    <message>
        <source>deathmatch</source>
        <translation>Duell</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next game: %1 — change</source>
        <translation>Nächstes Spiel: %1 — ändern</translation>
    </message>
    <message>
        <source>Sound on — turn off</source>
        <translation>Ton an — ausschalten</translation>
    </message>
    <message>
        <source>Sound off — turn on</source>
        <translation>Ton aus — einschalten</translation>
    </message>
    <message>
        <source>Full screen on — turn off</source>
        <translation>Vollbild an — ausschalten</translation>
    </message>
    <message>
        <source>Full screen off — turn on</source>
        <translation>Vollbild aus — einschalten</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Abtasten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Haltezeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Sprachlautstärke</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sound and speech, scanning and the screen&apos;s flash</source>
        <translation>Ton und Sprache, Abtasten und der Bildschirmblitz</translation>
    </message>
    <message>
        <source>Back to the first side of the page</source>
        <translation>Zurück zur ersten Seite</translation>
    </message>
    <message>
        <source>The light steps by itself, or player 1&apos;s switch steps it and player 2&apos;s picks</source>
        <translation>Das Licht wandert von selbst, oder der Schalter von Spieler 1 rückt es weiter und der von Spieler 2 wählt</translation>
    </message>
    <message>
        <source>The screen&apos;s flash when a rocket is hit: on, soft or off</source>
        <translation>Der Bildschirmblitz bei Treffer auf eine Rakete: an, sanft oder aus</translation>
    </message>
    <message>
        <source>Spoken words quieter</source>
        <translation>Gesprochenes leiser</translation>
    </message>
    <message>
        <source>Spoken words louder</source>
        <translation>Gesprochenes lauter</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>sanft</translation>
    </message>
    <message>
        <source>More — sound, scan, flash</source>
        <translation>Mehr — Ton, Abtasten, Blitz</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Step scan — scan by itself</source>
        <translation>Schrittweise — automatisch abtasten</translation>
    </message>
    <message>
        <source>Auto scan</source>
        <translation>Automatisch abtasten</translation>
    </message>
    <message>
        <source>Auto scan — step needs 2 switches</source>
        <translation>Automatisch — schrittweise braucht 2 Schalter</translation>
    </message>
    <message>
        <source>Needs two switches</source>
        <translation>Braucht zwei Schalter</translation>
    </message>
    <message>
        <source>Auto scan — step with 2 switches</source>
        <translation>Automatisch — schrittweise mit 2 Schaltern</translation>
    </message>
    <message>
        <source>Step scan</source>
        <translation>Schrittweise abtasten</translation>
    </message>
    <message>
        <source>Screen flash %1 — change</source>
        <translation>Bildschirmblitz %1 — ändern</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Flash %1</source>
        <translation>Blitz %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source> More Settings for the Switch </source>
        <translation> Weitere Einstellungen für den Schalter </translation>
    </message>
</context>
</TS>
