<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Cabinet</name>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>PLAYER 1</source>
        <translation>JUGADOR 1</translation>
    </message>
    <message>
        <source>ROCKETS</source>
        <translation>COHETES</translation>
    </message>
    <message>
        <source>PLAYER 2</source>
        <translation>JUGADOR 2</translation>
    </message>
    <message>
        <source>SAUCERS</source>
        <translation>PLATILLOS</translation>
    </message>
    <message>
        <source>DRAW</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>%1 WINS</source>
        <translation>GANA %1</translation>
    </message>
    <message>
        <source>%1 WIN</source>
        <translation>GANAN LOS %1</translation>
    </message>
    <message>
        <source>Orbivar Simulator</source>
        <translation>Orbivar Simulator</translation>
    </message>
    <message>
        <source> Paused : </source>
        <translation> En pausa : </translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Continue the current game or demo</source>
        <translation>Seguir con la partida o la demo en curso</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Display the demo (if it isn&apos;t being displayed already)</source>
        <translation>Mostrar la demo (si no se está mostrando ya)</translation>
    </message>
    <message>
        <source>Start 1P Vs Saucers</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source>Start a new &quot;1 Player Vs the Saucers&quot; game</source>
        <translation>Empezar una partida nueva «1 jugador contra los platillos»</translation>
    </message>
    <message>
        <source>Start 2P Co-Op</source>
        <translation>2 jugadores coop.</translation>
    </message>
    <message>
        <source>Start a new &quot;Co-op 2 Players Vs the Saucers&quot; game</source>
        <translation>Empezar una partida nueva «2 jugadores juntos contra los platillos»</translation>
    </message>
    <message>
        <source>Start 2P Deathmatch</source>
        <translation>2 jugadores duelo</translation>
    </message>
    <message>
        <source>Start a new &quot;Player Vs Player Deathmatch&quot; game</source>
        <translation>Empezar una partida nueva «jugador contra jugador a muerte»</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show the on-line help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Open the Settings screen</source>
        <translation>Abrir la ventana de ajustes</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit the simulator</source>
        <translation>Salir del simulador</translation>
    </message>
    <message>
        <source>Switch Settings</source>
        <translation>Para el pulsador</translation>
    </message>
    <message>
        <source>Settings for the Switch: game speed, scanning, hold and result times, sound, the next game, full screen</source>
        <translation>Ajustes del pulsador: velocidad del juego, barrido, tiempos de pulsación y de resultado, sonido, próxima partida, pantalla completa</translation>
    </message>
    <message>
        <source> Leave this game? </source>
        <translation> ¿Dejar esta partida? </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Pause Game</source>
        <translation>Pausar la partida</translation>
    </message>
    <message>
        <source>Hide Attraction Panel, Start Button, etc</source>
        <translation>Ocultar el panel de atracción, el botón de inicio, etc.</translation>
    </message>
    <message>
        <source>Hide Window Titlebar</source>
        <translation>Ocultar la barra de título</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Screenshot saved as &quot;%1&quot;</source>
        <translation>Captura guardada como «%1»</translation>
    </message>
    <message>
        <source>The screenshot could not be saved as &quot;%1&quot;</source>
        <translation>No se pudo guardar la captura como «%1»</translation>
    </message>
    <message>
        <source>Press to wake</source>
        <translation>Pulsa para despertar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIO</translation>
    </message>
    <message>
        <source>Starts a new game</source>
        <translation>Empieza una partida nueva</translation>
    </message>
    <message>
        <source>1P and 2P</source>
        <translation>1J y 2J</translation>
    </message>
    <message>
        <source>Playfield</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>Rocket side %1, saucer side %2, %3 seconds</source>
        <translation>Cohetes %1, platillos %2, %3 segundos</translation>
    </message>
    <message>
        <source>Orbivar - v%1 - One Switch version</source>
        <translation>Orbivar - v%1 - Edición de un pulsador</translation>
    </message>
    <message>
        <source>Player 1 wins, %1 to %2</source>
        <translation>Gana el jugador 1, %1 a %2</translation>
    </message>
    <message>
        <source>Player 2 wins, %1 to %2</source>
        <translation>Gana el jugador 2, %1 a %2</translation>
    </message>
    <message>
        <source>The rockets win, %1 to %2</source>
        <translation>Ganan los cohetes, %1 a %2</translation>
    </message>
    <message>
        <source>The saucers win, %1 to %2</source>
        <translation>Ganan los platillos, %1 a %2</translation>
    </message>
    <message>
        <source>A draw, %1 all</source>
        <translation>Empate a %1</translation>
    </message>
    <message>
        <source>One player</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Deathmatch</source>
        <translation>A muerte</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orbivar Simulator - Player&apos;s Guide</source>
        <translation>Orbivar Simulator - Guía del jugador</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open in PDF viewer</source>
        <translation>Abrir en el visor de PDF</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left mouse button</source>
        <translation>Botón izquierdo del ratón</translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation>Botón derecho del ratón</translation>
    </message>
    <message>
        <source>Control+Break</source>
        <translation>Control+Interrumpir</translation>
    </message>
    <message>
        <source>Middle mouse button</source>
        <translation>Botón central del ratón</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar (Clear)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Barra espaciadora</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flecha izquierda</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flecha arriba</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flecha derecha</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flecha abajo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Print (keyboard-specific)</source>
        <translation>Imprimir (según el teclado)</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows izquierda</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows derecha</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Tecla de menú</translation>
    </message>
    <message>
        <source>Multiply (numeric keypad)</source>
        <translation>Multiplicar (teclado numérico)</translation>
    </message>
    <message>
        <source>Add (numeric keypad)</source>
        <translation>Sumar (teclado numérico)</translation>
    </message>
    <message>
        <source>Separator (numeric keypad)</source>
        <translation>Separador (teclado numérico)</translation>
    </message>
    <message>
        <source>Subtract (numeric keypad)</source>
        <translation>Restar (teclado numérico)</translation>
    </message>
    <message>
        <source>Decimal (numeric keypad)</source>
        <translation>Decimal (teclado numérico)</translation>
    </message>
    <message>
        <source>Divide (numeric keypad)</source>
        <translation>Dividir (teclado numérico)</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Bloq Despl</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Mayús izquierda</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Mayús derecha</translation>
    </message>
    <message>
        <source>Left Ctrl</source>
        <translation>Ctrl izquierda</translation>
    </message>
    <message>
        <source>Right Ctrl</source>
        <translation>Ctrl derecha</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt izquierda</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt Gr</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Procesar</translation>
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
        <translation>Borrar EOF</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reserved for future use</source>
        <translation>Reservada</translation>
    </message>
    <message>
        <source>Click on an item below to change the key or button assigned to that operation.</source>
        <translation>Haz clic en un elemento de abajo para cambiar la tecla o el botón asignado a esa acción.</translation>
    </message>
    <message>
        <source>Arrows,Space</source>
        <translation>Flechas,Espacio</translation>
    </message>
    <message>
        <source> Player 1 : </source>
        <translation> Jugador 1 : </translation>
    </message>
    <message>
        <source> Player 2 : </source>
        <translation> Jugador 2 : </translation>
    </message>
    <message>
        <source>Capture_Key - Warning: &quot;%1&quot; also pauses the game: pressing it in play will bring up the pause panel as well.</source>
        <translation>Capture_Key - Aviso: «%1» también pausa el juego: pulsarla durante la partida abrirá además el panel de pausa.</translation>
    </message>
    <message>
        <source>Press a Key :</source>
        <translation>Pulsa una tecla :</translation>
    </message>
    <message>
        <source>Press the key or gamepad
button you want to use
for this control.</source>
        <translation>Pulsa la tecla o el botón
del mando que quieras
usar para esta acción.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Sin asignar</translation>
    </message>
</context>
<context>
    <name>Network</name>
    <message>
        <source>Waiting for player %1...</source>
        <translation>Esperando al jugador %1…</translation>
    </message>
    <message>
        <source>Waiting for player 2 to join at %1 (no code needed)...</source>
        <translation>Esperando a que el jugador 2 se una en %1 (sin código)…</translation>
    </message>
    <message>
        <source>Waiting for player 2 to join at %1, code %2...</source>
        <translation>Esperando a que el jugador 2 se una en %1, código %2…</translation>
    </message>
    <message>
        <source> (%1 refused)</source>
        <translation> (%1 rechazados)</translation>
    </message>
    <message>
        <source>type it on the settings window&apos;s Network page (it is kept in the desktop&apos;s secret store), or give it in %1</source>
        <translation>escríbela en la página «Red» de los ajustes (se guarda en el almacén de contraseñas del escritorio) o dala en %1</translation>
    </message>
    <message>
        <source>No password is kept for the relay %1: %2</source>
        <translation>No hay ninguna contraseña guardada para el retransmisor %1: %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store could not be asked for the relay&apos;s password (%1): %2</source>
        <translation>No se pudo pedir la contraseña del retransmisor al almacén de contraseñas del escritorio (%1): %2</translation>
    </message>
    <message>
        <source>the desktop&apos;s secret store did not take it (%1)</source>
        <translation>el almacén de contraseñas del escritorio no la aceptó (%1)</translation>
    </message>
    <message>
        <source>Orbivar Simulator - Join a Network Game</source>
        <translation>Orbivar Simulator - Unirse a una partida en red</translation>
    </message>
    <message>
        <source>Host&apos;s address (ADDRESS:PORT) :</source>
        <translation>Dirección del anfitrión (DIRECCIÓN:PUERTO) :</translation>
    </message>
    <message>
        <source>The address and port the host&apos;s waiting box shows</source>
        <translation>La dirección y el puerto que muestra la ventana de espera del anfitrión</translation>
    </message>
    <message>
        <source>Join code :</source>
        <translation>Código de acceso :</translation>
    </message>
    <message>
        <source>The code the host&apos;s waiting box shows; empty for a host that needs none</source>
        <translation>El código que muestra la ventana de espera del anfitrión; vacío si el anfitrión no pide ninguno</translation>
    </message>
    <message>
        <source>Hosts joined last (a pick puts it in the address) :</source>
        <translation>Últimos anfitriones (elegir uno pone su dirección) :</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Joining needs ADDRESS:PORT: %1.</source>
        <translation>Para unirse hace falta DIRECCIÓN:PUERTO: %1.</translation>
    </message>
    <message>
        <source>Joining needs the host&apos;s code: %1.</source>
        <translation>Para unirse hace falta el código del anfitrión: %1.</translation>
    </message>
    <message>
        <source>Joining %1... %2 s left</source>
        <translation>Uniéndose a %1… quedan %2 s</translation>
    </message>
    <message>
        <source>Joining failed: %1.</source>
        <translation>No se pudo unir: %1.</translation>
    </message>
    <message>
        <source>The network game could not be hosted: %1.</source>
        <translation>No se pudo ofrecer la partida en red: %1.</translation>
    </message>
    <message>
        <source>The game could not start, so there is no network game</source>
        <translation>La partida no pudo empezar, así que no hay partida en red</translation>
    </message>
    <message>
        <source>Player %1 has left the game</source>
        <translation>El jugador %1 ha dejado la partida</translation>
    </message>
    <message>
        <source>The network game has ended</source>
        <translation>La partida en red ha terminado</translation>
    </message>
    <message>
        <source>You left the network game</source>
        <translation>Has dejado la partida en red</translation>
    </message>
    <message>
        <source>The network game stopped</source>
        <translation>La partida en red se ha detenido</translation>
    </message>
    <message>
        <source>a setting cannot be sent over the network (keys and values in plain ASCII)</source>
        <translation>un ajuste no se puede enviar por la red (claves y valores solo en ASCII)</translation>
    </message>
    <message>
        <source>%1 attempts refused</source>
        <translation>%1 intentos rechazados</translation>
    </message>
    <message>
        <source>The setting %1: %2</source>
        <translation>El ajuste %1: %2</translation>
    </message>
    <message>
        <source>Waiting for player %1 — %2 s</source>
        <translation>Esperando al jugador %1 — %2 s</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>See the game the host plays, without playing in it</source>
        <translation>Ver la partida del anfitrión sin jugar en ella</translation>
    </message>
    <message>
        <source>Joining %1 to watch... %2 s left</source>
        <translation>Conectando con %1 para mirar... quedan %2 s</translation>
    </message>
    <message>
        <source>Watching failed: %1.</source>
        <translation>No se pudo mirar: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n watching</source>
        <translation>
            <numerusform>%n mirando</numerusform>
            <numerusform>%n mirando</numerusform>
        </translation>
    </message>
    <message>
        <source>Watching the network game: press the switch twice to stop</source>
        <translation>Mirando la partida en red: pulsa tu pulsador dos veces para dejar de mirar</translation>
    </message>
    <message>
        <source>The watched game has ended (%1)</source>
        <translation>La partida que miraba ha terminado (%1)</translation>
    </message>
    <message>
        <source>The watched game went out of step at tick %1</source>
        <translation>La partida que miraba se desincronizó en el tic %1</translation>
    </message>
    <message>
        <source>Press the switch again to stop watching</source>
        <translation>Pulsa tu pulsador otra vez para dejar de mirar</translation>
    </message>
    <message>
        <source>No host answered at %1 through the relay within %2 s</source>
        <translation>Ningún anfitrión respondió en %1 a través del relé en %2 s</translation>
    </message>
    <message>
        <source>No host answered at %1 within %2 s</source>
        <translation>Ningún anfitrión respondió en %1 en %2 s</translation>
    </message>
    <message>
        <source>The line stayed quiet for %1 s: the network game is over</source>
        <translation>La línea estuvo en silencio %1 s: la partida en red ha terminado</translation>
    </message>
    <message>
        <source>Player 2 has left (this game cannot be handed over)</source>
        <translation>El jugador 2 se ha ido (esta partida no se puede entregar)</translation>
    </message>
    <message>
        <source>The game could not be taken over: %1</source>
        <translation>No se pudo recibir la partida: %1</translation>
    </message>
    <message>
        <source>The games went out of step at tick %1</source>
        <translation>Las partidas se desincronizaron en el tic %1</translation>
    </message>
    <message>
        <source>Player %1 has left</source>
        <translation>El jugador %1 se ha ido</translation>
    </message>
    <message>
        <source>The host closed the game</source>
        <translation>El anfitrión cerró la partida</translation>
    </message>
    <message>
        <source>You left the game</source>
        <translation>Has dejado la partida</translation>
    </message>
    <message>
        <source>The host has no room for another watcher</source>
        <translation>El anfitrión no tiene sitio para otro espectador</translation>
    </message>
    <message>
        <source>The watched game skipped ticks %1 to %2</source>
        <translation>A la partida que mira le faltan los tics %1 a %2</translation>
    </message>
    <message>
        <source>Player 2&apos;s copy speaks netplay protocol version %1, this one %2: both players need the same version of Orbivar Simulator</source>
        <translation>La copia del jugador 2 usa la versión %1 del protocolo de red, esta la %2: ambos jugadores necesitan la misma versión de Orbivar Simulator</translation>
    </message>
    <message>
        <source>The host&apos;s copy speaks netplay protocol version %1, this one %2: both players need the same version of Orbivar Simulator</source>
        <translation>La copia del anfitrión usa la versión %1 del protocolo de red, esta la %2: ambos jugadores necesitan la misma versión de Orbivar Simulator</translation>
    </message>
    <message>
        <source>The host&apos;s copy speaks another netplay protocol</source>
        <translation>La copia del anfitrión usa otro protocolo de red</translation>
    </message>
    <message>
        <source>The host already has a second player</source>
        <translation>El anfitrión ya tiene un segundo jugador</translation>
    </message>
    <message>
        <source>The game is over on both ends</source>
        <translation>La partida ha terminado en ambos extremos</translation>
    </message>
    <message>
        <source>The game is over</source>
        <translation>La partida ha terminado</translation>
    </message>
    <message>
        <source>The host closed the connection</source>
        <translation>El anfitrión cerró la conexión</translation>
    </message>
    <message>
        <source>Player 2 left before the game began</source>
        <translation>El jugador 2 se fue antes de que empezara la partida</translation>
    </message>
    <message>
        <source>The host wants a join code: ask the host for it</source>
        <translation>El anfitrión pide un código de acceso: pídeselo al anfitrión</translation>
    </message>
    <message>
        <source>The host did not take the join code %1: ask the host for it again</source>
        <translation>El anfitrión no aceptó el código de acceso %1: pídeselo otra vez al anfitrión</translation>
    </message>
    <message>
        <source>The network library could not start</source>
        <translation>La biblioteca de red no pudo arrancar</translation>
    </message>
    <message>
        <source>There is not the memory to make the join code&apos;s key</source>
        <translation>No hay memoria para crear la clave del código de acceso</translation>
    </message>
    <message>
        <source>The address &apos;%1&apos; is not known</source>
        <translation>La dirección «%1» no es conocida</translation>
    </message>
    <message>
        <source>Cannot listen on port %1 (is it in use?)</source>
        <translation>No se puede escuchar en el puerto %1 (¿está en uso?)</translation>
    </message>
    <message>
        <source>Cannot open a network socket</source>
        <translation>No se puede abrir un socket de red</translation>
    </message>
    <message>
        <source>Cannot start connecting to %1</source>
        <translation>No se puede empezar a conectar con %1</translation>
    </message>
    <message>
        <source>the port %1 is out of range (%2 to 65535)</source>
        <translation>el puerto %1 está fuera de rango (%2 a 65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no port number (%2 to 65535) after the last &apos;:&apos;</source>
        <translation>«%1» no tiene número de puerto (%2 a 65535) tras el último «:»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs an address before the port, as in 192.168.1.20:%2</source>
        <translation>«%1» necesita una dirección antes del puerto, como en 192.168.1.20:%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a join code (%2 to %3 letters or digits)</source>
        <translation>«%1» no es un código de acceso (de %2 a %3 letras o cifras)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a relay as USER@HOST:PORT</source>
        <translation>«%1» no es un relé con la forma USUARIO@EQUIPO:PUERTO</translation>
    </message>
    <message>
        <source>the relay&apos;s port &apos;%1&apos; is not a port number (1 to 65535)</source>
        <translation>el puerto «%1» del relé no es un número de puerto (1 a 65535)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; names no relay after the &apos;@&apos;</source>
        <translation>«%1» no nombra ningún relé tras la «@»</translation>
    </message>
    <message>
        <source>The system&apos;s random source is not there</source>
        <translation>Falta la fuente de azar del sistema</translation>
    </message>
    <message>
        <source>The relay&apos;s address &apos;%1&apos; is not known</source>
        <translation>La dirección «%1» del relé no es conocida</translation>
    </message>
    <message>
        <source>Cannot open a socket to %1</source>
        <translation>No se puede abrir un socket hacia %1</translation>
    </message>
    <message>
        <source>Nothing answers at the relay %1 (is it running, and is the port right?)</source>
        <translation>Nada responde en el relé %1 (¿está en marcha y es correcto el puerto?)</translation>
    </message>
    <message>
        <source>The relay %1 did not answer within %2 s</source>
        <translation>El relé %1 no respondió en %2 s</translation>
    </message>
    <message>
        <source>The relay %1 gave no IPv4 address to relay through</source>
        <translation>El relé %1 no dio ninguna dirección IPv4 para retransmitir</translation>
    </message>
    <message>
        <source>The relay %1 would not let other players reach this end</source>
        <translation>El relé %1 no deja que otros jugadores lleguen a este extremo</translation>
    </message>
    <message>
        <source>Cannot open a local socket for the relay</source>
        <translation>No se puede abrir un socket local para el relé</translation>
    </message>
    <message>
        <source>The relay %1 did not take the password of its user %2 (401 Unauthorized): check the relay password</source>
        <translation>El relé %1 no aceptó la contraseña de su usuario %2 (401 Unauthorized): comprueba la contraseña del relé</translation>
    </message>
    <message>
        <source>The game could not be handed over</source>
        <translation>No se pudo entregar la partida</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Saucer</source>
        <translation>Platillo</translation>
    </message>
    <message>
        <source>Rocket Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source> General Settings : </source>
        <translation> Ajustes generales : </translation>
    </message>
    <message>
        <source> Player&apos;s Rocket Settings : </source>
        <translation> Cohete de los jugadores : </translation>
    </message>
    <message>
        <source> Enemy Saucer Settings : </source>
        <translation> Platillos enemigos : </translation>
    </message>
    <message>
        <source> One Switch and Pace : </source>
        <translation> Un pulsador y ritmo : </translation>
    </message>
    <message>
        <source> Picture and Sound : </source>
        <translation> Imagen y sonido : </translation>
    </message>
    <message>
        <source> Network Game : </source>
        <translation> Partida en red : </translation>
    </message>
    <message>
        <source>Settings :</source>
        <translation>Ajustes :</translation>
    </message>
    <message>
        <source>Load Settings From :</source>
        <translation>Cargar ajustes de :</translation>
    </message>
    <message>
        <source>INI Files (*.ini)</source>
        <translation>Archivos INI (*.ini)</translation>
    </message>
    <message>
        <source>Save Current Settings To :</source>
        <translation>Guardar los ajustes actuales en :</translation>
    </message>
    <message>
        <source> Stay on Top (of other Windows) : </source>
        <translation> Siempre encima (de otras ventanas) : </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Address to Join (ADDRESS:PORT) :</source>
        <translation>Dirección para unirse (DIRECCIÓN:PUERTO) :</translation>
    </message>
    <message>
        <source>The host Join connects to; kept from the last game joined</source>
        <translation>El anfitrión al que se conecta «Unirse»; se guarda de la última partida</translation>
    </message>
    <message>
        <source>Join Code (the host shows it) :</source>
        <translation>Código de acceso (lo muestra el anfitrión) :</translation>
    </message>
    <message>
        <source>The code of the game Join takes part in; empty for a host that needs none</source>
        <translation>El código de la partida a la que se une «Unirse»; vacío si el anfitrión no pide ninguno</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show the on-line help.</source>
        <translation>Mostrar la ayuda.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load Settings from INI File</source>
        <translation>Cargar ajustes de un archivo INI</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Settings to INI File</source>
        <translation>Guardar ajustes en un archivo INI</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Fábrica</translation>
    </message>
    <message>
        <source>Restore factory default settings</source>
        <translation>Restaurar los ajustes de fábrica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close the settings window</source>
        <translation>Cerrar la ventana de ajustes</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Join the network game at the address on the Network page</source>
        <translation>Unirse a la partida en red de la dirección de la página «Red»</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Host a network game on the port on the Network page</source>
        <translation>Ofrecer una partida en red en el puerto de la página «Red»</translation>
    </message>
    <message>
        <source>Step scanning needs a second switch: player 1&apos;s switch moves the light and player 2&apos;s picks the lit button. Give player 2 a fire key (Rocket Controls page) first; until then the light goes on scanning by itself.</source>
        <translation>El barrido paso a paso necesita un segundo pulsador: el del jugador 1 mueve la luz y el del jugador 2 elige el botón iluminado. Asigna antes una tecla de disparo al jugador 2 (página «Controles»); hasta entonces la luz sigue avanzando sola.</translation>
    </message>
    <message>
        <source>Settings : set by the host</source>
        <translation>Ajustes : fijados por el anfitrión</translation>
    </message>
    <message>
        <source>The address to join, &quot;%1&quot;, %2.</source>
        <translation>La dirección para unirse, «%1», %2.</translation>
    </message>
    <message>
        <source>The join code, %1.</source>
        <translation>El código de acceso, %1.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened (%2); the guide is shown in the game&apos;s own help window instead.</source>
        <translation>No se pudo abrir el documento de ayuda «%1» (%2); la guía se muestra en cambio en la ventana de ayuda del juego.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened (%2).</source>
        <translation>No se pudo abrir el documento de ayuda «%1» (%2).</translation>
    </message>
    <message>
        <source>no program to show PDF files was found</source>
        <translation>no se encontró ningún programa para ver archivos PDF</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; could not be opened in a PDF viewer (%2).</source>
        <translation>No se pudo abrir el documento de ayuda «%1» en un visor de PDF (%2).</translation>
    </message>
    <message>
        <source>Opens the help document, Orbivar.PDF</source>
        <translation>Abre el documento de ayuda, Orbivar_es.PDF</translation>
    </message>
    <message>
        <source>Developer / Tester :</source>
        <translation>Desarrollo / pruebas :</translation>
    </message>
    <message>
        <source>The Orbivar Simulator team</source>
        <translation>El equipo de Orbivar Simulator</translation>
    </message>
    <message>
        <source>How to play (Orbivar.PDF)</source>
        <translation>Cómo se juega (Orbivar_es.PDF)</translation>
    </message>
    <message>
        <source>Consultant / Tester :</source>
        <translation>Asesoría / pruebas :</translation>
    </message>
    <message>
        <source>Everyone who played the one-switch edition and told us what to mend</source>
        <translation>Todos los que jugaron la edición de un pulsador y nos dijeron qué arreglar</translation>
    </message>
    <message>
        <source>Keys, settings and scoring (Orbivar.PDF)</source>
        <translation>Teclas, ajustes y puntuación (Orbivar_es.PDF)</translation>
    </message>
    <message>
        <source>Orbivar Simulator: every picture and sound in it is drawn and made by the game itself.</source>
        <translation>Orbivar Simulator: cada imagen y cada sonido los dibuja y crea el propio juego.</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Rectas</translation>
    </message>
    <message>
        <source>Steerable</source>
        <translation>Dirigibles</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Lenient - Saucers placed away from the Rocket</source>
        <translation>Indulgente - platillos lejos del cohete</translation>
    </message>
    <message>
        <source>Authentic - Saucers can appear anywhere </source>
        <translation>Auténtica - platillos en cualquier sitio </translation>
    </message>
    <message>
        <source>Playfield grows, sprites keep their size</source>
        <translation>El campo crece, las figuras no cambian</translation>
    </message>
    <message>
        <source>Whole picture scaled</source>
        <translation>Se escala toda la imagen</translation>
    </message>
    <message>
        <source>Automatic scanning</source>
        <translation>Barrido automático</translation>
    </message>
    <message>
        <source>Step scanning (two switches)</source>
        <translation>Paso a paso (dos pulsadores)</translation>
    </message>
    <message>
        <source>On (white)</source>
        <translation>Sí (blanco)</translation>
    </message>
    <message>
        <source>Soft (an edge, at most 3 a second)</source>
        <translation>Suave (un borde, como mucho 3 por segundo)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>1 Player Vs Saucers</source>
        <translation>1 jugador contra platillos</translation>
    </message>
    <message>
        <source>Co-Op 2 Player Against the Saucers</source>
        <translation>2 jugadores juntos contra los platillos</translation>
    </message>
    <message>
        <source>Deathmatch - Player 1 Vs Player 2 (No Saucers)</source>
        <translation>A muerte - jugador 1 contra jugador 2 (sin platillos)</translation>
    </message>
    <message>
        <source>Ship Thrust :</source>
        <translation>Empuje :</translation>
    </message>
    <message>
        <source>MAX Ship Speed :</source>
        <translation>Velocidad MÁX :</translation>
    </message>
    <message>
        <source>Ship Turn (i.e. Rotate) Rate :</source>
        <translation>Velocidad de giro :</translation>
    </message>
    <message>
        <source>MAX Bullets on Screen :</source>
        <translation>MÁX disparos en pantalla :</translation>
    </message>
    <message>
        <source>Bullet Speed :</source>
        <translation>Velocidad de disparo :</translation>
    </message>
    <message>
        <source>Gun Reload Time (Millisec) :</source>
        <translation>Recarga del arma (ms) :</translation>
    </message>
    <message>
        <source>Bullet Travel Distance (Pixels) :</source>
        <translation>Alcance del disparo (píxeles) :</translation>
    </message>
    <message>
        <source>Player Death Delay (Millisec) :</source>
        <translation>Espera tras la muerte (ms) :</translation>
    </message>
    <message>
        <source>Rocket Hit Points :</source>
        <translation>Puntos de vida del cohete :</translation>
    </message>
    <message>
        <source> Bullet Type : </source>
        <translation> Tipo de disparo : </translation>
    </message>
    <message>
        <source>One Button Game: Auto-Thrust - manual turn / fire</source>
        <translation>Juego de un botón: empuje solo - girar / disparar a mano</translation>
    </message>
    <message>
        <source>Rotate Anti-Clockwise :</source>
        <translation>Girar a la izquierda :</translation>
    </message>
    <message>
        <source>Rotate Clockwise :</source>
        <translation>Girar a la derecha :</translation>
    </message>
    <message>
        <source>Thrust :</source>
        <translation>Empuje :</translation>
    </message>
    <message>
        <source>Fire :</source>
        <translation>Disparo :</translation>
    </message>
    <message>
        <source>Saucer Speed :</source>
        <translation>Velocidad del platillo :</translation>
    </message>
    <message>
        <source>Millisec Between Frames of Animation  :</source>
        <translation>ms entre fotogramas de la animación  :</translation>
    </message>
    <message>
        <source>Number of Saucer&apos;s On Screen at Once :</source>
        <translation>Platillos a la vez en pantalla :</translation>
    </message>
    <message>
        <source>Reinstate all saucers when number equals :</source>
        <translation>Reponer todos los platillos al quedar :</translation>
    </message>
    <message>
        <source>Distance between Saucer Centres (in Pixels) :</source>
        <translation>Distancia entre platillos (píxeles) :</translation>
    </message>
    <message>
        <source>Change Direction Every so many Millisec :</source>
        <translation>Cambio de rumbo cada tantos ms :</translation>
    </message>
    <message>
        <source>Change Direction Increment (in Degrees) :</source>
        <translation>Paso del cambio de rumbo (grados) :</translation>
    </message>
    <message>
        <source>MAX Bullets on Screen Group of Saucers :</source>
        <translation>MÁX disparos de los platillos :</translation>
    </message>
    <message>
        <source>Saucer Alignment :</source>
        <translation>Alineación de los platillos :</translation>
    </message>
    <message>
        <source>Intentional Error in Bullet Trajectory (Degrees) :</source>
        <translation>Error intencionado de puntería (grados) :</translation>
    </message>
    <message>
        <source>Saucer Death Delay (Millisec) :</source>
        <translation>Espera tras derribar un platillo (ms) :</translation>
    </message>
    <message>
        <source>Saucer Hit Points :</source>
        <translation>Puntos de vida del platillo :</translation>
    </message>
    <message>
        <source>Air Resistance / Friction :</source>
        <translation>Resistencia del aire / fricción :</translation>
    </message>
    <message>
        <source>Limit the Frames Per Second</source>
        <translation>Limitar los fotogramas por segundo</translation>
    </message>
    <message>
        <source>Show Speed, Angle, Thrust, etc Information</source>
        <translation>Mostrar velocidad, ángulo, empuje, etc.</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Activar los efectos de sonido</translation>
    </message>
    <message>
        <source>Game Time Limit in Seconds (0=No Limit) :</source>
        <translation>Límite de tiempo en segundos (0=sin límite) :</translation>
    </message>
    <message>
        <source>Player scores for Rocket-Saucer collision</source>
        <translation>El jugador puntúa al chocar cohete y platillo</translation>
    </message>
    <message>
        <source>Saucer scores for Rocket-Saucer collision</source>
        <translation>El platillo puntúa al chocar cohete y platillo</translation>
    </message>
    <message>
        <source>Disable Collision Detection</source>
        <translation>Desactivar la detección de choques</translation>
    </message>
    <message>
        <source>Flash Screen for Millisec :</source>
        <translation>Destello de pantalla (ms) :</translation>
    </message>
    <message>
        <source> Initial Saucer Positioning : </source>
        <translation> Posición inicial de los platillos : </translation>
    </message>
    <message>
        <source> Game Type (When you start the next game) : </source>
        <translation> Tipo de partida (desde la próxima) : </translation>
    </message>
    <message>
        <source>Show Attraction Panel, Start Button, etc</source>
        <translation>Mostrar el panel de atracción, el botón de inicio, etc.</translation>
    </message>
    <message>
        <source>Show the result for (Millisec, 0=No Wait) :</source>
        <translation>Mostrar el resultado (ms, 0=sin espera) :</translation>
    </message>
    <message>
        <source>How long &quot;GAME OVER&quot; and the result stay before a switch can start the next game</source>
        <translation>Cuánto tiempo quedan «FIN DEL JUEGO» y el resultado antes de que un pulsador pueda empezar la siguiente partida</translation>
    </message>
    <message>
        <source>Pause Panel Scan Step (Millisec, 0=Off) :</source>
        <translation>Paso del barrido del panel de pausa (ms, 0=no) :</translation>
    </message>
    <message>
        <source>The pause panel highlights its buttons in turn; a press of the switch picks the highlighted one</source>
        <translation>El panel de pausa ilumina sus botones por turnos; una pulsación elige el iluminado</translation>
    </message>
    <message>
        <source>Hold the Switch to Pause (Millisec, 0=Off) :</source>
        <translation>Mantener el pulsador para pausar (ms, 0=no) :</translation>
    </message>
    <message>
        <source>Holding a one-button player&apos;s key this long during a game pauses it</source>
        <translation>Mantener así de tiempo la tecla de un jugador de un botón pausa la partida</translation>
    </message>
    <message>
        <source>Player 1&apos;s switch: left mouse button, gamepad 1 button A</source>
        <translation>Pulsador del jugador 1: botón izquierdo del ratón, botón A del mando 1</translation>
    </message>
    <message>
        <source>In one-button play the left mouse button and button A of the first gamepad work as player 1&apos;s key</source>
        <translation>En el juego de un botón, el botón izquierdo del ratón y el botón A del primer mando hacen de tecla del jugador 1</translation>
    </message>
    <message>
        <source>Player 2&apos;s switch: right mouse button, gamepad 2 button A</source>
        <translation>Pulsador del jugador 2: botón derecho del ratón, botón A del mando 2</translation>
    </message>
    <message>
        <source>In one-button play the right mouse button and button A of the second gamepad work as player 2&apos;s key</source>
        <translation>En el juego de un botón, el botón derecho del ratón y el botón A del segundo mando hacen de tecla del jugador 2</translation>
    </message>
    <message>
        <source>Game Speed (Percent) :</source>
        <translation>Velocidad del juego (por ciento) :</translation>
    </message>
    <message>
        <source>Below 100 the whole game runs slower: every movement, delay and the game clock alike</source>
        <translation>Por debajo de 100 todo el juego va más lento: cada movimiento, cada espera y el reloj del juego por igual</translation>
    </message>
    <message>
        <source> Picture Scaling : </source>
        <translation> Escalado de la imagen : </translation>
    </message>
    <message>
        <source>How the playfield fills a larger window: more room at the sprites&apos; own size, or the whole picture made larger</source>
        <translation>Cómo llena el campo una ventana mayor: más espacio con las figuras a su tamaño, o toda la imagen más grande</translation>
    </message>
    <message>
        <source>Sharp Pixels (whole picture scaling)</source>
        <translation>Píxeles nítidos (imagen escalada)</translation>
    </message>
    <message>
        <source>Scale the picture by whole pixels, keeping them crisp; untick for a smooth picture</source>
        <translation>Escalar la imagen por píxeles enteros para que sigan nítidos; desmarcar para una imagen suave</translation>
    </message>
    <message>
        <source>Keep the Cabinet&apos;s Shape (black bars)</source>
        <translation>Mantener la forma de la máquina (barras negras)</translation>
    </message>
    <message>
        <source>The cabinet keeps its proportions in any window, with black bars beside or above it</source>
        <translation>La máquina conserva sus proporciones en cualquier ventana, con barras negras al lado o encima</translation>
    </message>
    <message>
        <source>CRT Look (scanlines and glow)</source>
        <translation>Aspecto CRT (líneas y brillo)</translation>
    </message>
    <message>
        <source>Scanlines and a soft glow over the playfield, like the cabinet&apos;s picture tube</source>
        <translation>Líneas de barrido y un brillo suave sobre el campo, como el tubo de imagen de la máquina</translation>
    </message>
    <message>
        <source>Sound Effects Volume (%) :</source>
        <translation>Volumen de los efectos (%) :</translation>
    </message>
    <message>
        <source>Loudness of every sound effect and the hum, heard at once, also in a game</source>
        <translation>Volumen de todos los efectos y del zumbido, se oye al momento, también en partida</translation>
    </message>
    <message>
        <source>Scan Rounds, then Rest (0=Endless) :</source>
        <translation>Vueltas de barrido y descanso (0=sin fin) :</translation>
    </message>
    <message>
        <source>After this many rounds the light rests on the first button (Continue, No) until the next press</source>
        <translation>Tras estas vueltas la luz descansa en el primer botón (Seguir, No) hasta la siguiente pulsación</translation>
    </message>
    <message>
        <source>Acceptance time (Millisec, 0=Off) :</source>
        <translation>Tiempo de aceptación (ms, 0=no) :</translation>
    </message>
    <message>
        <source>A press of the switch counts only once it has been held this long; shorter touches do nothing</source>
        <translation>Una pulsación solo cuenta si se mantiene este tiempo; los toques más cortos no hacen nada</translation>
    </message>
    <message>
        <source>Release time: ignore repeats within (Millisec, 0=Off) :</source>
        <translation>Tiempo de suelta: ignorar repeticiones en (ms, 0=no) :</translation>
    </message>
    <message>
        <source>A press that comes this soon after the switch was let go is ignored (double hits)</source>
        <translation>Una pulsación tan seguida tras soltar el pulsador se ignora (dobles toques)</translation>
    </message>
    <message>
        <source> Scanning : </source>
        <translation> Barrido : </translation>
    </message>
    <message>
        <source>Step scanning: player 1&apos;s switch moves the light one button on, player 2&apos;s switch picks the lit one</source>
        <translation>Barrido paso a paso: el pulsador del jugador 1 avanza la luz un botón, el del jugador 2 elige el iluminado</translation>
    </message>
    <message>
        <source>Scan sound</source>
        <translation>Sonido del barrido</translation>
    </message>
    <message>
        <source>A soft tick at each step of the light, a brighter one when a button is picked, also while paused</source>
        <translation>Un tic suave en cada paso de la luz y otro más claro al elegir un botón, también en pausa</translation>
    </message>
    <message>
        <source>Speak captions</source>
        <translation>Leer los rótulos</translation>
    </message>
    <message>
        <source>The lit button&apos;s caption is read aloud by the desktop&apos;s speech engine</source>
        <translation>El motor de voz del escritorio lee en voz alta el rótulo del botón iluminado</translation>
    </message>
    <message>
        <source>Smooth Motion at Slower Game Speeds</source>
        <translation>Movimiento suave a menor velocidad</translation>
    </message>
    <message>
        <source>Below 100 % game speed the picture is still drawn every 30 ms, the sprites gliding between the game&apos;s steps; untick to see each step as it comes</source>
        <translation>Por debajo del 100 % la imagen se sigue dibujando cada 30 ms y las figuras se deslizan entre los pasos del juego; desmarcar para ver cada paso tal como llega</translation>
    </message>
    <message>
        <source>Port to Host a Network Game on :</source>
        <translation>Puerto para ofrecer una partida en red :</translation>
    </message>
    <message>
        <source>The UDP port Host waits on; the other player joins this machine&apos;s address and this port</source>
        <translation>El puerto UDP en el que espera «Anfitrión»; el otro jugador se une a la dirección de este equipo y a este puerto</translation>
    </message>
    <message>
        <source>Network Input Delay (Ticks) :</source>
        <translation>Retardo de entrada en red (ticks) :</translation>
    </message>
    <message>
        <source>Network Rollback Limit (Ticks) :</source>
        <translation>Límite de retroceso en red (ticks) :</translation>
    </message>
    <message>
        <source>How far the game runs ahead of the other player&apos;s last input before it waits for it</source>
        <translation>Cuánto se adelanta el juego a la última entrada del otro jugador antes de esperarla</translation>
    </message>
    <message>
        <source>Hosting: Require a Join Code</source>
        <translation>Como anfitrión: pedir un código de acceso</translation>
    </message>
    <message>
        <source>Host makes a code for each game that the other player must give; untick on a network you trust</source>
        <translation>«Anfitrión» crea para cada partida un código que el otro jugador debe dar; desmarcar en una red de confianza</translation>
    </message>
    <message>
        <source>Hosting: Ask the Router to Open the Port</source>
        <translation>Como anfitrión: pedir al router que abra el puerto</translation>
    </message>
    <message>
        <source>Host asks the home router (UPnP, PCP or NAT-PMP) to let others reach the port, and closes it after</source>
        <translation>«Anfitrión» pide al router de casa (UPnP, PCP o NAT-PMP) que deje llegar a otros al puerto, y después lo cierra</translation>
    </message>
    <message>
        <source> Screen flash when a rocket is hit : </source>
        <translation> Destello al alcanzar un cohete : </translation>
    </message>
    <message>
        <source>Soft or off for players whom flashing light hurts; the game plays the same either way</source>
        <translation>Suave o apagado para quien sufre con las luces intermitentes; el juego es igual en todo caso</translation>
    </message>
    <message>
        <source>Pause a Game when Another Program Takes the Focus</source>
        <translation>Pausar la partida si otro programa toma el foco</translation>
    </message>
    <message>
        <source>A game stands still while you are in another program (never a network game: the other player would wait)</source>
        <translation>La partida se detiene mientras estás en otro programa (nunca en red: el otro jugador tendría que esperar)</translation>
    </message>
    <message>
        <source>Steering Toggles: Press On, Press Off</source>
        <translation>Dirección alterna: pulsar activa, pulsar desactiva</translation>
    </message>
    <message>
        <source>Unticked, the rocket turns and fires while the switch is held; ticked, a press starts it turning and firing and the next press stops it; a press held for the pause hold still pauses, and leaves the steering as it was</source>
        <translation>Sin marcar, el cohete gira y dispara mientras se mantiene el pulsador; marcado, una pulsación lo pone a girar y disparar y la siguiente lo detiene; mantenerlo el tiempo de pausa sigue pausando y deja la dirección como estaba</translation>
    </message>
    <message>
        <source>Show the Start-up Message</source>
        <translation>Mostrar el mensaje de inicio</translation>
    </message>
    <message>
        <source>The message on how to play, shown when the game starts; its own box turns it off too</source>
        <translation>El mensaje sobre cómo jugar que aparece al empezar; su propia casilla también lo desactiva</translation>
    </message>
    <message>
        <source>Restore the &quot;Factory Default&quot; settings ?  Are you sure ?</source>
        <translation>¿Restaurar los ajustes «de fábrica»?  ¿Seguro?</translation>
    </message>
    <message>
        <source>Error: The settings file : &quot;%1&quot; could not be erased.</source>
        <translation>Error: no se pudo borrar el archivo de ajustes «%1».</translation>
    </message>
    <message>
        <source>The &quot;Factory Default&quot; settings have been restored.</source>
        <translation>Se han restaurado los ajustes «de fábrica».</translation>
    </message>
    <message>
        <source>Relay Password (kept in the secret store) :</source>
        <translation>Contraseña del retransmisor (en el almacén) :</translation>
    </message>
    <message>
        <source>Typed once and kept in the desktop&apos;s secret store when the settings are saved, never in the settings file; empty keeps the one stored</source>
        <translation>Se escribe una vez y se guarda en el almacén de contraseñas del escritorio al guardar los ajustes, nunca en el archivo de ajustes; vacío conserva la guardada</translation>
    </message>
    <message>
        <source>A game joined at %1 takes its place once it begins.</source>
        <translation>Una partida a la que te unas en %1 ocupará su lugar en cuanto empiece.</translation>
    </message>
    <message>
        <source>A network game you host takes its place once a player joins.</source>
        <translation>Una partida en red que organices ocupará su lugar en cuanto se una un jugador.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; is missing, so Help has nothing to show; reinstalling the game brings it back. Press your switch to close this box.</source>
        <translation>Falta la guía «%1», así que la ayuda no tiene nada que mostrar; reinstalar el juego la recupera. Pulsa tu pulsador para cerrar este cuadro.</translation>
    </message>
    <message>
        <source>there is no relay to keep it for: give the relay as USER@HOST:PORT first</source>
        <translation>no hay retransmisor para el que guardarla: indica primero el retransmisor como USUARIO@EQUIPO:PUERTO</translation>
    </message>
    <message>
        <source>there is no secret store</source>
        <translation>no hay almacén de contraseñas</translation>
    </message>
    <message>
        <source>The relay password was not kept: %1.</source>
        <translation>La contraseña del retransmisor no se guardó: %1.</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>(your switch needs this: only the keyboard or mouse turns it off)</source>
        <translation>(tu pulsador lo necesita: solo el teclado o el ratón lo desactivan)</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>¿Dejar esta partida?</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Untick</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Tick</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Press the switch to use</source>
        <translation>Pulsa el pulsador que usarás</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Pulsar</translation>
    </message>
    <message>
        <source>Holds your own presses back this many ticks; while the delay follows the round trip (below), at least this many</source>
        <translation>Retiene tus pulsaciones estos ticks; mientras el retardo siga la ida y vuelta (abajo), al menos estos</translation>
    </message>
    <message>
        <source>Input Delay Follows the Round Trip (Auto)</source>
        <translation>El retardo sigue la ida y vuelta (auto)</translation>
    </message>
    <message>
        <source>Ticked, your presses are held back as long as the line&apos;s round trip needs, so the other player&apos;s rocket seldom jumps; unticked, always by the delay above</source>
        <translation>Marcado, tus pulsaciones se retienen lo que pida la ida y vuelta de la línea, para que el cohete del otro jugador rara vez salte; desmarcado, siempre el retardo de arriba</translation>
    </message>
    <message>
        <source>Relay for Host and Join (USER@HOST:PORT) :</source>
        <translation>Retransmisor para anfitrión y unirse (USUARIO@EQUIPO:PUERTO) :</translation>
    </message>
    <message>
        <source>A TURN relay both players have an account on, for when no port can be opened on the router; empty to play without one. Both players set it; its password is kept in the desktop&apos;s secret store</source>
        <translation>Un retransmisor TURN en el que ambos jugadores tienen cuenta, para cuando no se puede abrir ningún puerto en el router; vacío para jugar sin él. Ambos jugadores lo indican; su contraseña se guarda en el almacén de contraseñas del escritorio</translation>
    </message>
    <message>
        <source>Speech Volume (%) :</source>
        <translation>Volumen de la voz (%) :</translation>
    </message>
    <message>
        <source>Loudness of the spoken titles, captions and results; 100 is the speech engine&apos;s loudest</source>
        <translation>Volumen de los títulos, rótulos y resultados leídos; 100 es lo más alto del motor de voz</translation>
    </message>
    <message>
        <source>Keep the Cabinet&apos;s Shape in Full Screen (bars at the sides)</source>
        <translation>Mantener la forma de la máquina a pantalla completa (barras a los lados)</translation>
    </message>
    <message>
        <source>In full screen the cabinet keeps its proportions between black bars, however the window is set; untick to stretch it to the screen&apos;s shape</source>
        <translation>A pantalla completa la máquina conserva sus proporciones entre barras negras, se ajuste como se ajuste la ventana; desmarcar para estirarla a la forma de la pantalla</translation>
    </message>
    <message>
        <source>Network: Wait for a Lost Player (Seconds, 0=Off) :</source>
        <translation>Red: esperar a un jugador perdido (segundos, 0=no) :</translation>
    </message>
    <message>
        <source>When the other player&apos;s line goes quiet the game pauses this long while the two ends find each other again (a player whose program stopped may start it and join again); then it ends on both</source>
        <translation>Si la conexión del otro jugador se queda en silencio, la partida se detiene este tiempo mientras ambos extremos vuelven a encontrarse (un jugador cuyo programa se detuvo puede iniciarlo y volver a unirse); después termina en los dos</translation>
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
        <translation>Escrito por el equipo de Orbivar Simulator</translation>
    </message>
    <message>
        <source>Made with Qt, OpenAL Soft and our own pictures and sounds</source>
        <translation>Hecho con Qt, OpenAL Soft e imágenes y sonidos propios</translation>
    </message>
    <message>
        <source>Orbivar.PDF - how to play</source>
        <translation>Orbivar_es.PDF - cómo se juega</translation>
    </message>
    <message>
        <source>To pause a game, hold your switch down for %1 seconds (or press ESC). </source>
        <translation>Para pausar una partida, mantén el pulsador %1 segundos (o pulsa ESC). </translation>
    </message>
    <message>
        <source>To pause a game, press ESC. </source>
        <translation>Para pausar una partida, pulsa ESC. </translation>
    </message>
    <message>
        <source>This &quot;special&quot; version of &quot;Orbivar Simulator&quot; initially defaults to One-Switch / One-Button gameplay for either or both players.</source>
        <translation>Esta versión «especial» de «Orbivar Simulator» se juega de entrada con un pulsador / un botón, para uno o ambos jugadores.</translation>
    </message>
    <message>
        <source>To start the game or turn Player 1&apos;s ship clockwise (and steer it&apos;s bullets) or fire, use the &quot;%1&quot; key, the left mouse button over the game or button A of the first gamepad (Player 2: the &quot;%2&quot; key, the right mouse button or the second gamepad&apos;s A).</source>
        <translation>Para empezar la partida, girar a la derecha el cohete del jugador 1 (y dirigir sus disparos) o disparar, usa la tecla «%1», el botón izquierdo del ratón sobre el juego o el botón A del primer mando (jugador 2: la tecla «%2», el botón derecho del ratón o el botón A del segundo mando).</translation>
    </message>
    <message>
        <source>This program supports single player, co-operative 2 player, and deathmatch modes.</source>
        <translation>El programa ofrece partidas de un jugador, de dos jugadores en cooperación y a muerte.</translation>
    </message>
    <message>
        <source>See &quot;Orbivar.PDF&quot; for further details, or pick &quot;Help&quot; on the pause panel. A press of any player&apos;s switch, Enter, Space or ESC closes this message.</source>
        <translation>Más detalles en «Orbivar_es.PDF» o en «Ayuda» del panel de pausa. Una pulsación del pulsador de cualquier jugador, Intro, Espacio o ESC cierra este mensaje.</translation>
    </message>
    <message>
        <source>Show this message at start-up</source>
        <translation>Mostrar este mensaje al empezar</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; could not be read (%2). The factory settings are used and the file is left as it is.</source>
        <translation>No se pudo leer el archivo de ajustes «%1» (%2). Se usan los ajustes de fábrica y el archivo se deja como está.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;, so they are now kept in &quot;%2&quot;.</source>
        <translation>No se pudieron guardar los ajustes en «%1», así que ahora se guardan en «%2».</translation>
    </message>
    <message>
        <source>Your switch is the &quot;%1&quot; key, the left mouse button over the game or button A of the first gamepad (Player 2: the &quot;%2&quot; key, the right mouse button or the second gamepad&apos;s A).</source>
        <translation>Tu pulsador es la tecla «%1», el botón izquierdo del ratón sobre el juego o el botón A del primer mando (jugador 2: la tecla «%2», el botón derecho del ratón o el botón A del segundo mando).</translation>
    </message>
    <message>
        <source>Press your switch to start a game; hold your switch to turn your rocket clockwise and fire (it thrusts by itself).</source>
        <translation>Pulsa tu pulsador para empezar una partida; mantenlo pulsado para girar tu cohete a la derecha y disparar (el empuje va solo).</translation>
    </message>
    <message>
        <source>The pause panel&apos;s buttons then light up in turn and a press of your switch picks the lit one: Continue, Demo, a new game, Help, Settings or Exit (leaving a game asks first).</source>
        <translation>Los botones del panel de pausa se iluminan entonces por turnos y una pulsación de tu pulsador elige el iluminado: Seguir, Demo, una partida nueva, Ayuda, Ajustes o Salir (antes de dejar una partida se pregunta).</translation>
    </message>
    <message>
        <source>See &quot;Orbivar.PDF&quot; for further details, or pick &quot;Help&quot; on the pause panel. Press your switch to close this message (or Enter, Space or ESC).</source>
        <translation>Más detalles en «Orbivar_es.PDF» o en «Ayuda» del panel de pausa. Pulsa tu pulsador para cerrar este mensaje (o Intro, Espacio o ESC).</translation>
    </message>
</context>
<context>
    <name>Switch_Page</name>
    <message>
        <source>Game speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>slower</source>
        <translation>más lento</translation>
    </message>
    <message>
        <source>faster</source>
        <translation>más rápido</translation>
    </message>
    <message>
        <source>Scan step</source>
        <translation>Paso del barrido</translation>
    </message>
    <message>
        <source>Hold time</source>
        <translation>Pulsación</translation>
    </message>
    <message>
        <source>shorter</source>
        <translation>más corto</translation>
    </message>
    <message>
        <source>longer</source>
        <translation>más largo</translation>
    </message>
    <message>
        <source>Result time</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bajar</translation>
    </message>
    <message>
        <source>up</source>
        <translation>subir</translation>
    </message>
    <message>
        <source>Back to the pause panel</source>
        <translation>Volver al panel de pausa</translation>
    </message>
    <message>
        <source>The type of the next game: one player, co-op, deathmatch</source>
        <translation>El tipo de la próxima partida: un jugador, cooperativa, a muerte</translation>
    </message>
    <message>
        <source>Everything in the game slower</source>
        <translation>Todo el juego más lento</translation>
    </message>
    <message>
        <source>Everything in the game faster</source>
        <translation>Todo el juego más rápido</translation>
    </message>
    <message>
        <source>The light waits longer on each button</source>
        <translation>La luz espera más en cada botón</translation>
    </message>
    <message>
        <source>The light moves on sooner</source>
        <translation>La luz avanza antes</translation>
    </message>
    <message>
        <source>A shorter hold of the switch pauses the game</source>
        <translation>Una pulsación más corta pausa la partida</translation>
    </message>
    <message>
        <source>A longer hold of the switch pauses the game</source>
        <translation>Una pulsación más larga pausa la partida</translation>
    </message>
    <message>
        <source>The result of a game stays less long</source>
        <translation>El resultado de una partida se ve menos tiempo</translation>
    </message>
    <message>
        <source>The result of a game stays longer</source>
        <translation>El resultado de una partida se ve más tiempo</translation>
    </message>
    <message>
        <source>Sound effects on or off</source>
        <translation>Efectos de sonido sí o no</translation>
    </message>
    <message>
        <source>The cabinet fills the screen, or a window</source>
        <translation>La máquina llena la pantalla o una ventana</translation>
    </message>
    <message>
        <source>Sound effects quieter</source>
        <translation>Efectos más bajos</translation>
    </message>
    <message>
        <source>Sound effects louder</source>
        <translation>Efectos más altos</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source> Settings for the Switch </source>
        <translation> Ajustes del pulsador </translation>
    </message>
    <message>
        <source>one player</source>
        <translation>un jugador</translation>
    </message>
    <message>
        <source>co-op</source>
        <translation>cooperativa</translation>
    </message>
    <message>
        <source>deathmatch</source>
        <translation>a muerte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Next game: %1 — change</source>
        <translation>Próxima partida: %1 — cambiar</translation>
    </message>
    <message>
        <source>Sound on — turn off</source>
        <translation>Sonido sí — quitar</translation>
    </message>
    <message>
        <source>Sound off — turn on</source>
        <translation>Sonido no — poner</translation>
    </message>
    <message>
        <source>Full screen on — turn off</source>
        <translation>Pantalla completa sí — quitar</translation>
    </message>
    <message>
        <source>Full screen off — turn on</source>
        <translation>Pantalla completa no — poner</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pulsación</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Speech volume</source>
        <translation>Volumen de voz</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Sound and speech, scanning and the screen&apos;s flash</source>
        <translation>Sonido y voz, barrido y destello de la pantalla</translation>
    </message>
    <message>
        <source>Back to the first side of the page</source>
        <translation>Volver a la primera página</translation>
    </message>
    <message>
        <source>The light steps by itself, or player 1&apos;s switch steps it and player 2&apos;s picks</source>
        <translation>La luz avanza sola, o el pulsador del jugador 1 la avanza y el del jugador 2 elige</translation>
    </message>
    <message>
        <source>The screen&apos;s flash when a rocket is hit: on, soft or off</source>
        <translation>El destello al alcanzar un cohete: sí, suave o no</translation>
    </message>
    <message>
        <source>Spoken words quieter</source>
        <translation>Voz más baja</translation>
    </message>
    <message>
        <source>Spoken words louder</source>
        <translation>Voz más alta</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>More — sound, scan, flash</source>
        <translation>Más — sonido, barrido, destello</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Game type</source>
        <translation>Tipo de partida</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sonido no</translation>
    </message>
    <message>
        <source>Sound on</source>
        <translation>Sonido sí</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Step scan — scan by itself</source>
        <translation>Paso a paso — barrido automático</translation>
    </message>
    <message>
        <source>Auto scan</source>
        <translation>Barrido automático</translation>
    </message>
    <message>
        <source>Auto scan — step needs 2 switches</source>
        <translation>Automático — paso a paso pide 2 pulsadores</translation>
    </message>
    <message>
        <source>Needs two switches</source>
        <translation>Pide dos pulsadores</translation>
    </message>
    <message>
        <source>Auto scan — step with 2 switches</source>
        <translation>Automático — paso a paso con 2 pulsadores</translation>
    </message>
    <message>
        <source>Step scan</source>
        <translation>Barrido paso a paso</translation>
    </message>
    <message>
        <source>Screen flash %1 — change</source>
        <translation>Destello %1 — cambiar</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Destello</translation>
    </message>
    <message>
        <source>Flash %1</source>
        <translation>Destello %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source> More Settings for the Switch </source>
        <translation> Más ajustes del pulsador </translation>
    </message>
</context>
</TS>
