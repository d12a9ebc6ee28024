// The player's guide in Spanish, chapter for chapter as the English guide, with
// the captions the Spanish windows show.
#include "Help_Translations.h"

namespace orbivar_art {

namespace {

QString title_page() {
  return QStringLiteral(R"(
<h1>Orbivar Simulator</h1>
<p class="sub">Edición de un pulsador &mdash; Guía del jugador</p>
<p align="center"><img src="cabinet.png" width="560"></p>
<p>Orbivar Simulator trae a tu escritorio una máquina recreativa de combate espacial. Uno o dos jugadores pilotan
cohetes contra una formación de platillos volantes que cruzan la pantalla, cambian de rumbo a la vez y
devuelven el fuego &mdash; o, en una partida a muerte, el uno contra el otro. Cada partida va contra el reloj.</p>
<p>Esta es la <b>edición de un pulsador</b>: de fábrica, cada jugador juega con un <b>único pulsador</b>. Tu
cohete empuja solo; si mantienes pulsado tu pulsador, gira a la derecha y dispara. El pulsador del jugador 1 es
la <span class="key">Space</span> (barra espaciadora), el botón izquierdo del ratón sobre el juego o el botón A
del primer mando.</p>
<h2>Para empezar</h2>
<ol>
<li>Abre el juego. Aparece una ventana de título mientras se preparan los cohetes; luego se abre la máquina y
los platillos vuelan su demo. Un mensaje te dice cuál es tu pulsador; pulsa tu pulsador para cerrarlo.</li>
<li>Pulsa tu pulsador (o haz clic en el botón redondo <b>INICIO</b> de la máquina). Empieza una partida <i>1
jugador contra platillos</i>.</li>
<li>Mantén tu pulsador para girar y disparar; suéltalo para seguir volando recto.</li>
<li>Mantén tu pulsador cuatro segundos para pausar y llegar al panel de pausa, cuyos botones se iluminan por
turnos: pulsa tu pulsador mientras está iluminado el que quieres. (<span class="key">Esc</span> también pausa.)</li>
</ol>
)");
}

QString how_to_play() {
  return QStringLiteral(R"(
<h2>Cómo se juega</h2>
<table cellspacing="6"><tr>
<td><img src="rocket1.png" width="64"></td><td><img src="rocket2.png" width="64"></td>
<td><img src="saucer.png" width="80"></td>
<td>El jugador 1 pilota el cohete blanco y cian; el jugador 2, el amarillo y naranja. Los platillos vuelan en
formación, giran todos juntos cada pocos segundos y apuntan sus disparos a los cohetes.</td>
</tr></table>
<h3>La pantalla</h3>
<p>El campo de juego no tiene paredes: lo que sale por un borde vuelve a entrar por el borde opuesto, sean
cohetes, platillos o disparos. Los tres números grandes del borde derecho de la pantalla son, de arriba abajo,
la puntuación de los cohetes, la de los platillos y los segundos jugados. Los rótulos junto a la pantalla los
nombran según el tipo de partida en juego.</p>
<h3>Puntuación</h3>
<ul>
<li>Destruye un platillo, de un disparo o embistiéndolo: los cohetes ganan un punto y la pantalla destella.</li>
<li>Pierde tu cohete, por un disparo de un platillo o por un choque: los platillos ganan un punto.</li>
<li>Un cohete y un platillo que chocan quedan destruidos los dos, así que puntúan ambos bandos.</li>
<li>En una partida a muerte, destruir el cohete del otro jugador puntúa para ti.</li>
<li>Un disparo es mucho más resistente que cualquier nave: sigue volando tras un impacto, así que una sola bala
bien apuntada puede derribar toda una fila de platillos.</li>
</ul>
<h3>Cohetes y platillos vuelven</h3>
<p>Un cohete destruido vuelve en un punto al azar tras la <i>Espera tras la muerte</i> (2,5 segundos en los
ajustes de fábrica). Cada cohete tiene 99.999 regresos, así que en la práctica una partida solo termina cuando
se agota su tiempo o cuando empiezas otra partida o la demo. Cuando a la formación le quedan los platillos de
<i>Reponer todos los platillos al quedar</i> (de fábrica: dos platillos, renovados cuando queda uno), los
supervivientes desaparecen y llega una formación nueva tras la <i>Espera tras derribar un platillo</i>.</p>
<h3>El final de una partida</h3>
<p>Cuando el reloj llega al <i>Límite de tiempo</i> (99 segundos en los ajustes de fábrica; 0 significa sin
límite), la partida termina y vuelve la demo. La puntuación final se queda en la pantalla hasta que empieza la
siguiente partida.</p>
<h3>Disparos</h3>
<p>De fábrica, los cohetes lanzan disparos <b>dirigibles</b>: un disparo en vuelo va siempre hacia donde apunta
su cohete, así que al girar tu cohete llevas el disparo hasta su blanco. Elige <i>Rectas</i> en la página
<i>Cohete</i> para disparos que vuelan rectos. Cada cohete tiene un solo disparo en pantalla a la vez, salvo
que permitas más.</p>
)");
}

QString one_switch() {
  return QStringLiteral(R"(
<h2>Jugar con un pulsador</h2>
<p class="note">&nbsp;Tu cohete <b>empuja solo</b> todo el tiempo. <b>Mantén tu pulsador</b> para girar a la
derecha <b>y</b> disparar; suéltalo para seguir en la dirección a la que miras.&nbsp;</p>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Jugador</th><th>Tu pulsador (tecla de fábrica)</th><th>Qué hace</th></tr>
<tr><td>Jugador 1</td><td><span class="key">Space</span> (barra espaciadora)</td><td>girar a la derecha y disparar; en la demo, empezar una partida</td></tr>
<tr><td>Jugador 2</td><td><span class="key">L</span></td><td>girar a la derecha y disparar; en la demo, empezar una partida</td></tr>
</table>
<p>Consejos: el cohete sigue deslizándose, así que planea tus giros con antelación; los toques cortos disparan
corrigiendo apenas el rumbo; como los disparos dirigibles siguen a tu cohete, una pulsación larga barre tu
disparo en arco.</p>
<h3>Jugar con cuatro teclas</h3>
<p>Cada jugador puede desactivar el juego de un pulsador en la página <i>Controles</i> de la ventana de ajustes
(desmarca <i>Juego de un botón: empuje solo - girar / disparar a mano</i>). El jugador tiene entonces cuatro
teclas: girar a la izquierda, girar a la derecha, empuje y disparo. Al volver a activarlo, tus cuatro teclas
quedan guardadas y vuelven cuando lo desactivas otra vez.</p>
)");
}

QString switch_access() {
  return QStringLiteral(R"(
<h2>Cualquier pulsador, a tu ritmo</h2>
<p>Todo se puede hacer solo con el pulsador: empezar una partida, jugar, pausar, seguir, elegir otro tipo de
partida y salir. Sus ajustes están en la página <i>Accesibilidad</i>.</p>
<h3>Fin del juego</h3>
<p>Cuando se acaba el tiempo, <b>FIN DEL JUEGO</b> y el resultado (qué bando ha ganado, o empate) se quedan sobre
la pantalla tres segundos (<i>Mostrar el resultado</i>; 0 termina al instante). Un pulsador pulsado o aún
mantenido en ese tiempo no empieza nada: suéltalo y vuelve a pulsar para empezar la siguiente partida.</p>
<h3>Pausar con el pulsador</h3>
<p>Mantén tu pulsador cuatro segundos durante una partida (<i>Mantener el pulsador para pausar</i>; 0 = no) y la
partida se pausa. Soltarlo después no hace nada, así que puedes tomarte tu tiempo.</p>
<h3>El barrido del panel de pausa</h3>
<p>Mientras se ve el panel de pausa, sus botones se iluminan en amarillo uno tras otro, empezando por
<i>Seguir</i>, uno cada 1,5 segundos (<i>Paso del barrido del panel de pausa</i>; 0 = sin barrido). Pulsa tu
pulsador mientras está iluminado el botón que quieres. Con un teclado, <span class="key">Tab</span>,
<span class="key">Shift+Tab</span> y las flechas mueven la luz, y <span class="key">Enter</span>
o <span class="key">Space</span> pulsan el botón iluminado; un clic del ratón en un botón pulsa ese botón.
Tras tres vueltas (<i>Vueltas de barrido y descanso</i>; 0 = sin fin) la luz descansa en <i>Seguir</i>; tu
siguiente pulsación la pone en marcha de nuevo.</p>
<h3>Ajustes del pulsador</h3>
<p>El último botón del panel de pausa, <i>Para el pulsador</i>, abre una página con los ajustes que necesita
quien juega con pulsador, recorrida por el barrido como el panel y empezando por <i>Volver</i>: el tipo de la
próxima partida (un jugador, cooperativa, a muerte), velocidad del juego más lenta o más rápida, paso del
barrido más lento o más rápido, tiempo de pulsación y de resultado más corto o más largo, pantalla completa sí o
no y volumen más bajo o más alto. Su botón <i>Más</i> pasa a la segunda cara de la página, recorrida por su
cuenta y empezando por su propio <i>Volver</i>: sonido sí o no, barrido automático o paso a paso (paso a paso
solo con un segundo pulsador; con uno, el botón lo dice y el barrido sigue automático), el destello de la
pantalla (sí, suave, no) y el volumen de la voz más bajo o más alto. Cada botón dice el valor tal como está,
por ejemplo <i>Velocidad 70 % &mdash; más lento</i>. Un cambio surte efecto al momento y se guarda en el archivo
de ajustes como cualquier ajuste; la ventana de ajustes muestra los mismos valores. Tras una pulsación, la luz
se queda en ese botón un paso entero, para que puedas volver a pulsarlo. La página nunca desactiva el barrido ni
la pulsación larga. En la demo, mantén tu pulsador el tiempo de pulsación (cuatro segundos): la partida que
empezó tu pulsación se detiene de nuevo y la página se abre sobre la demo; <i>Volver</i> lleva al panel de
pausa, donde una partida nueva empieza al instante.</p>
<h3>Antes de salir se pregunta</h3>
<p>Durante una partida, <i>Demo</i>, una partida nueva y <i>Salir</i> preguntan <b>¿Dejar esta partida?</b> con
dos botones iluminados, <i>No</i> primero; <i>No</i> vuelve al panel de pausa. Desde la demo, <i>Salir</i>
también pregunta. Una pulsación tardía o accidental nunca sale por sí sola.</p>
<h3>Ayuda, ajustes y mensajes</h3>
<p>Al jugar con un pulsador, <i>Ayuda</i> muestra esta guía en la propia ventana del juego: sus botones
<i>Página siguiente</i>, <i>Página anterior</i> y <i>Cerrar</i> se iluminan por turnos como los del panel.
(<i>Abrir en el visor de PDF</i> es para un ayudante con teclado y ratón.) Mientras estas ventanas están
abiertas, no se pulsa nada de lo que hay detrás. Un mensaje del juego se cierra con una pulsación del pulsador de
cualquier jugador, o con <span class="key">Enter</span>, <span class="key">Space</span> o
<span class="key">Esc</span>. Solo cuenta el pulsador de la máquina: una tecla escrita en otra ventana del juego
(la ventana de ajustes, la guía, el diálogo para elegir tecla, un diálogo de archivos) es de esa ventana, y un
clic allí es un clic normal, por quieto que esté el puntero.</p>
<h3>La ventana de ajustes con tu pulsador</h3>
<p>Tu pulsador maneja la ventana de ajustes por grupos, como hace el software para pulsadores. Un marco amarillo
muestra dónde está la luz (tenue y discontinuo cuando descansa); una pulsación elige lo que señala.</p>
<ul>
<li><b>La ventana:</b> <i>Aceptar</i> (una pulsación cierra la ventana), luego la pestaña de cada página, luego
<i>Ayuda</i>, <i>Unirse</i> y <i>Anfitrión</i>. Elegir una pestaña abre esa página.</li>
<li><b>Una página:</b> sus controles de arriba abajo, luego <i>Volver</i> (dibujado en la pestaña de la página),
que vuelve a las pestañas.</li>
<li><b>Un control:</b> a su lado se abre un cuadro con sus acciones. Un número: <i>Subir</i>, <i>Bajar</i>,
<i>Hecho</i>, <i>Volver</i>; la luz espera en <i>Subir</i> o <i>Bajar</i>, así que cada pulsación más es un paso
más; <i>Hecho</i> conserva el número, <i>Volver</i> repone el número que tenía. Una casilla: <i>Marcar</i> o
<i>Desmarcar</i>, <i>Volver</i>. Una elección: cada una de sus opciones, <i>Volver</i>. Una tecla: <i>Pulsa el
pulsador que usarás</i>, y luego pulsa el pulsador (o la tecla, o el botón del mando) que quieras para ella. Un
botón: <i>Pulsar</i>, <i>Volver</i>.</li>
</ul>
<p><i>Unirse</i> y <i>Anfitrión</i> terminan la partida en curso, así que primero preguntan <b>¿Dejar esta
partida?</b>, con <i>No</i> iluminado primero; una tecla pulsada por error en cualquiera de los dos da con
<i>No</i>. <i>Cargar</i>, <i>Guardar</i> y <i>Fábrica</i> quedan para un ayudante con teclado y ratón. Tu
pulsador nunca se quita a sí mismo: no puede desactivar el barrido ni la pulsación para pausar, ni desmarcar el
juego de un pulsador ni tu pulsador de ratón y mando. Un cuadro de tecla abierto por tu pulsador se cierra solo
a los diez segundos, con la tecla sin cambiar.</p>
<h3>Botones del ratón y mandos como pulsadores</h3>
<p>Al jugar con un pulsador, el pulsador del jugador 1 responde también al <b>botón izquierdo del ratón</b> en
cualquier punto de la máquina y al botón <b>A del primer mando</b>; el del jugador 2, al <b>botón derecho del
ratón</b> (durante una partida de dos jugadores; si no, abre el menú) y al botón <b>A del segundo mando</b>.
Desmarca <i>Pulsador del jugador 1</i> o <i>Pulsador del jugador 2</i> para desactivarlos. Un pulsador de ratón
que descansa donde está aparcado elige el botón <b>iluminado</b>, sea cual sea el botón bajo el puntero; un clic
después de mover el puntero es un clic normal en el botón sobre el que está.</p>
<p>Los mandos y joysticks se pueden conectar en cualquier momento. Cualquier botón del mando o dirección de
palanca se puede elegir también como tecla en la página <i>Controles</i>: haz clic en la tecla y pulsa el
botón. El archivo de ajustes guarda los botones del mando como números: el primer mando usa del 195 al 218 (A
195, B 196, X 197, Y 198, gatillo superior derecho 199, gatillo superior izquierdo 200, gatillo izquierdo 201,
gatillo derecho 202, cruceta arriba 203, abajo 204, izquierda 205, derecha 206, menú 207, vista 208, pulsar las
palancas 209 y 210, palanca izquierda arriba/abajo/derecha/izquierda 211 a 214, palanca derecha 215 a 218); los
mandos 2, 3 y 4 usan los mismos números más 2000, 3000 y 4000 (así, el botón A del mando 2 es 2195).</p>
<p>Una interfaz de pulsadores u otro joystick que no es un mando (uno para el que tu sistema no conoce
distribución de mando) ofrece igualmente sus botones: haz clic en la tecla y pulsa el pulsador, y la página lo
nombra según el dispositivo (&quot;Acme Switch Interface button 1&quot;). Esos joysticks 1 a 4 guardan los botones
1 a 32 como 5100 a 5131, 5200 a 5231, 5300 a 5331 y 5400 a 5431.</p>
<h3>Barrido como el software para pulsadores</h3>
<p>Estos ajustes de la página <i>Accesibilidad</i> valen allí donde tu pulsador elige o empieza algo: el panel
de pausa, la pregunta, las ventanas de ayuda y de ajustes, empezar una partida desde la demo y cerrar un
mensaje.</p>
<ul>
<li><b>Tiempo de aceptación</b> (0 = no): una pulsación solo cuenta cuando el pulsador se ha mantenido ese
tiempo, así que un roce accidental no hace nada. La pulsación cuenta mientras aún mantienes el pulsador.</li>
<li><b>Tiempo de suelta: ignorar repeticiones en</b> (0 = no): una pulsación que llega tan poco después de soltar
se ignora, contra los dobles toques.</li>
<li><b>Paso a paso (dos pulsadores)</b> en lugar de <b>Barrido automático</b>: la luz no se mueve sola; el
pulsador del jugador 1 la avanza un botón y el pulsador del jugador 2 elige el botón iluminado.</li>
<li><b>Sonido del barrido</b> (sí): un tic suave en cada paso de la luz, uno más brillante al elegir un botón,
también con la partida en pausa.</li>
<li><b>Leer los rótulos</b> (no): el motor de voz del escritorio (en Debian, <i>qt6-speech-flite-plugin</i> o
<i>qt6-speech-speechd-plugin</i>) nombra cada panel, página, pregunta y mensaje al aparecer, dice el botón
iluminado en pocas palabras que caben en un paso del barrido (<i>Juego más lento</i>, <i>Barrido más rápido</i>)
y, tras una pulsación, el valor nuevo (<i>90 %</i>), y dice el resultado de una partida (<i>Gana el jugador 1,
12 a 8</i>).</li>
<li><b>Volumen de la voz</b> (35 %): el volumen propio de la voz, aparte de los efectos de sonido; al 35 % las
voces suenan más o menos tan alto como los tics del barrido.</li>
</ul>
<p>Dirigir en una partida es, como siempre, mantener el pulsador: los dos tiempos no lo retrasan, así que cada
giro empieza en el momento en que pulsas. Una pulsación elige el botón que estaba iluminado cuando la
empezaste, aunque el tiempo de aceptación la haga contar solo después de que la luz haya avanzado.</p>
<ul>
<li><b>Dirección alterna: pulsar activa, pulsar desactiva</b> (no): para quien no puede mantener un pulsador,
una pulsación hace que el cohete empiece a girar y disparar y la siguiente lo detiene. Mantener el pulsador para
pausar sigue pausando, y deshace lo que hizo la pulsación: la partida queda como estaba cuando empezó.</li>
<li><b>Destello al alcanzar un cohete</b>: <i>Sí</i>, como lo tenía la máquina, <i>Suave</i> (un borde blanco
alrededor del campo, nunca más de tres veces por segundo) o <i>No</i>. El juego es el mismo elijas lo que
elijas, y una partida en pausa nunca muestra un destello.</li>
</ul>
<p>En el teclado, <b>F1</b> abre esta guía, <b>Ctrl+Q</b> pregunta antes de salir, <b>M</b> activa y desactiva
el sonido y <b>F12</b> guarda una imagen de la máquina en tu carpeta de imágenes. Una partida se pausa cuando
otro programa toma el foco (<i>Pausar la partida si otro programa toma el foco</i>, en la página
<i>Pantalla</i>), nunca una partida en red.</p>
<p>Un lector de pantalla (Orca) sigue la luz: cada botón que ilumina pasa a tener el foco del lector y se lee,
en todas las ventanas del juego. Los ajustes se leen con sus propios rótulos, y la descripción del campo de
juego da las dos puntuaciones y el reloj de la partida.</p>
<p>El juego habla el idioma del escritorio cuando lo conoce: inglés (English), alemán (Deutsch) y español.
<b>orbivar --lang es</b> (o <b>en</b>, <b>de</b>) elige uno, hable lo que hable el escritorio. El mensaje que
aparece al empezar tiene una casilla, <i>Mostrar este mensaje al empezar</i>: desmárcala y el mensaje no vuelve;
<i>Mostrar el mensaje de inicio</i> en la página <i>Pantalla</i> lo recupera.</p>
<h3>Una partida más lenta</h3>
<p><i>Velocidad del juego</i> (de 20 a 100 por ciento) hace más lento todo el juego por igual: los cohetes,
platillos y disparos, las recargas, las esperas, el destello y el reloj de la partida van todos a ese ritmo,
así que una partida al 50 por ciento es la misma partida a media velocidad. Un cambio surte efecto al momento,
también en partida. La imagen conserva su ritmo: con <i>Movimiento suave a menor velocidad</i> (en la página
Pantalla) se sigue dibujando cada 30 ms, y entre dos pasos del juego cada cohete, platillo y disparo se desliza
de donde estaba a donde va.</p>
)");
}

QString game_types() {
  return QStringLiteral(R"(
<h2>Los tres tipos de partida</h2>
<p>Elige el tipo de la próxima partida en la página <i>General</i> (<i>Tipo de partida (desde la próxima)</i>) o
empieza una directamente desde el panel de pausa. Empezar una partida mientras otra está en curso vuelve a
empezar de cero.</p>
<table border="1" cellspacing="0" cellpadding="5" width="100%">
<tr><th>Tipo de partida</th><th>Quién juega</th><th>Los tres números muestran</th></tr>
<tr><td><b>1 jugador contra platillos</b></td><td>El jugador 1 solo contra la formación de platillos.</td>
<td>COHETE &middot; PLATILLOS &middot; TIEMPO</td></tr>
<tr><td><b>2 jugadores juntos contra los platillos</b></td><td>Los dos jugadores en el mismo bando contra la
formación; sus puntos se suman.</td><td>COHETES &middot; PLATILLOS &middot; TIEMPO</td></tr>
<tr><td><b>A muerte - jugador 1 contra jugador 2 (sin platillos)</b></td><td>Sin platillos: los dos cohetes se
persiguen. El jugador 2 ocupa el lugar y la fila de puntos de los platillos.</td><td>JUGADOR 1 &middot; JUGADOR 2 &middot; TIEMPO</td></tr>
</table>
<h3>La demo</h3>
<p>Siempre que no hay ninguna partida en curso, los platillos vuelan solos, en silencio y sin disparar. Pulsa
la tecla de disparo de cualquier jugador (al jugar con un pulsador, la única tecla) o haz clic en INICIO para
empezar el tipo de partida elegido en los ajustes.</p>

<h2>Teclas y ratón</h2>
<table border="1" cellspacing="0" cellpadding="4" width="100%">
<tr><th>Tecla o botón</th><th>Acción</th></tr>
<tr><td><span class="key">Esc</span> o <span class="key">Pause</span></td><td>Pausar la partida o la demo;
pulsar de nuevo para seguir. El panel de pausa aparece sobre la pantalla.</td></tr>
<tr><td>La tecla de disparo de un jugador, durante la demo</td><td>Empezar una partida del tipo elegido (una vez
mostrado el resultado de una partida terminada).</td></tr>
<tr><td><span class="key">Tab</span>, flechas, <span class="key">Enter</span>, en pausa</td><td>Mover la luz por
los botones del panel de pausa y pulsar el iluminado.</td></tr>
<tr><td>Botón INICIO de la máquina</td><td>Empezar una partida del tipo elegido.</td></tr>
<tr><td>Botón derecho del ratón</td><td>Menú: <i>Pausar la partida</i>, <i>Ajustes</i>, <i>Ayuda</i>, <i>Salir</i>,
<i>Ocultar el panel de atracción, el botón de inicio, etc.</i> (el campo de juego llena entonces toda la ventana) y
<i>Ocultar la barra de título</i>.</td></tr>
</table>
<h3>El panel de pausa</h3>
<p><b>Seguir</b> &middot; <b>Demo</b> &middot; <b>1 jugador</b> &middot; <b>2 jugadores coop.</b>
&middot; <b>2 jugadores duelo</b> &middot; <b>Ayuda</b> (este documento) &middot; <b>Ajustes</b> &middot;
<b>Salir</b>. Los tres botones de inicio convierten además su tipo de partida en el elegido para la próxima vez.</p>
<p>La ventana se puede redimensionar o maximizar libremente; toda la máquina se escala con ella.</p>
)");
}

QString settings_pages() {
  return QStringLiteral(R"(
<h2 style="page-break-before: always">La ventana de ajustes</h2>
<p>Ábrela con <i>Ajustes</i> en el menú del botón derecho o en el panel de pausa. Cada cambio surte efecto al
momento. Bajo las páginas: <b>Ayuda</b> abre este documento, <b>Cargar</b> y <b>Guardar</b> leen o escriben los
ajustes en un archivo INI que tú elijas, <b>Fábrica</b> restaura los ajustes de fábrica (tras preguntar),
<b>Aceptar</b> cierra la ventana.</p>
<h3>General</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Ajuste</th><th>Fábrica</th><th>Qué hace</th></tr>
<tr><td>Resistencia del aire / fricción</td><td>0</td><td>Lo rápido que un cohete pierde velocidad.</td></tr>
<tr><td>Límite de tiempo en segundos (0=sin límite)</td><td>99</td><td>Duración de una partida.</td></tr>
<tr><td>Destello de pantalla (ms)</td><td>100</td><td>Cuánto destella la pantalla cuando se destruye algo.</td></tr>
<tr><td>Limitar los fotogramas por segundo</td><td>sí</td><td>Unos 33 fotogramas por segundo, como en la máquina; desactivado va tan rápido como pueda el ordenador.</td></tr>
<tr><td>Mostrar velocidad, ángulo, empuje, etc.</td><td>no</td><td>Lecturas de los valores de vuelo del cohete y de los fotogramas por segundo.</td></tr>
<tr><td>Activar los efectos de sonido</td><td>sí</td><td>Sonido durante las partidas (la demo siempre es muda).</td></tr>
<tr><td>El jugador puntúa al chocar cohete y platillo</td><td>sí</td><td>Si destruir el cohete del jugador 1 puntúa para el otro bando.</td></tr>
<tr><td>El platillo puntúa al chocar cohete y platillo</td><td>sí</td><td>Si destruir un platillo puntúa para los cohetes.</td></tr>
<tr><td>Desactivar la detección de choques</td><td>no</td><td>Nada puede alcanzar a nada: para hacer turismo.</td></tr>
<tr><td>Mostrar el panel de atracción, el botón de inicio, etc.</td><td>sí</td><td>Los dibujos de la máquina; desactivado da toda la ventana al campo de juego.</td></tr>
<tr><td>Posición inicial de los platillos</td><td>Indulgente</td><td><i>Indulgente</i> coloca los platillos nuevos lejos del cohete; <i>Auténtica</i>, en cualquier sitio.</td></tr>
<tr><td>Tipo de partida (desde la próxima)</td><td>1 jugador</td><td>La partida que empieza un inicio.</td></tr>
<tr><td>Siempre encima (de otras ventanas)</td><td>No</td><td>Mantiene la ventana de ajustes sobre las demás (no se guarda).</td></tr>
</table>
<h3>Cohete (ambos jugadores)</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Ajuste</th><th>Fábrica</th><th>Qué hace</th></tr>
<tr><td>Empuje / Velocidad MÁX</td><td>4 / 30</td><td>Aceleración y velocidad máxima.</td></tr>
<tr><td>Velocidad de giro</td><td>43</td><td>Lo rápido que gira el cohete mientras se mantiene su tecla.</td></tr>
<tr><td>MÁX disparos en pantalla</td><td>1</td><td>Disparos de un cohete en vuelo a la vez.</td></tr>
<tr><td>Velocidad de disparo / Alcance del disparo (píxeles)</td><td>45 / 250</td><td>Lo rápido y lo lejos que vuela un disparo.</td></tr>
<tr><td>Recarga del arma (ms)</td><td>200</td><td>Tiempo mínimo entre dos disparos.</td></tr>
<tr><td>Espera tras la muerte (ms)</td><td>2500</td><td>Tiempo hasta que vuelve un cohete destruido.</td></tr>
<tr><td>Puntos de vida del cohete</td><td>1</td><td>Cuánto daño aguanta un cohete: un disparo causa 999, un choque tanto como los puntos de vida de la otra nave.</td></tr>
<tr><td>Tipo de disparo</td><td>Dirigibles</td><td><i>Rectas</i> o <i>Dirigibles</i> (los disparos siguen el rumbo del cohete).</td></tr>
</table>
<h3>Platillo</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Ajuste</th><th>Fábrica</th><th>Qué hace</th></tr>
<tr><td>Velocidad del platillo</td><td>36</td><td>Lo rápido que se desplaza la formación.</td></tr>
<tr><td>ms entre fotogramas de la animación</td><td>100</td><td>Velocidad de las luces que corren por el borde.</td></tr>
<tr><td>Platillos a la vez en pantalla</td><td>2</td><td>Tamaño de la formación.</td></tr>
<tr><td>Reponer todos los platillos al quedar</td><td>1</td><td>Cuando quedan tan pocos, llega una formación nueva (siempre por debajo del número de platillos; &minus;1 nunca).</td></tr>
<tr><td>Distancia entre platillos (píxeles)</td><td>150</td><td>Separación dentro de la formación.</td></tr>
<tr><td>Cambio de rumbo cada tantos ms / Paso del cambio de rumbo (grados)</td><td>2000 / 45</td><td>Cada cuánto y con qué brusquedad gira la formación.</td></tr>
<tr><td>Recarga del arma / MÁX disparos de los platillos</td><td>1000 / 1</td><td>Cada cuánto disparan los platillos y cuántos disparos mantienen en el aire.</td></tr>
<tr><td>Velocidad de disparo / Alcance del disparo (píxeles)</td><td>45 / 500</td><td>La velocidad y el alcance de sus disparos.</td></tr>
<tr><td>Error intencionado de puntería (grados)</td><td>25</td><td>Cuánto puede desviarse la puntería de los platillos: menos es más letal.</td></tr>
<tr><td>Espera tras derribar un platillo (ms) / Puntos de vida del platillo</td><td>2500 / 1</td><td>Espera antes de una formación nueva; cuánto daño aguanta un platillo.</td></tr>
<tr><td>Alineación de los platillos</td><td>Vertical</td><td>La forma de la formación: <i>Vertical</i>, <i>Horizontal</i> o <i>Al azar</i>.</td></tr>
</table>
)");
}

QString controls_and_file() {
  return QStringLiteral(R"(
<h3>Controles</h3>
<p>Haz clic en el nombre de una tecla (o en su rótulo) y pulsa la tecla que quieras; se te avisa si esa tecla
ya hace otra cosa. Tres distribuciones listas por jugador fijan las cuatro teclas de una vez:</p>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Botón</th><th>Girar a la izquierda</th><th>Girar a la derecha</th><th>Empuje</th><th>Disparo</th></tr>
<tr><td>Jugador 1 &ldquo;Flechas,Espacio&rdquo;</td><td>Flecha izquierda</td><td>Flecha derecha</td><td>Flecha abajo</td><td>Barra espaciadora</td></tr>
<tr><td>Jugador 1 &ldquo;WASD&rdquo;</td><td>A</td><td>D</td><td>S</td><td>W</td></tr>
<tr><td>Jugador 1 &ldquo;ASDF&rdquo;</td><td>D</td><td>F</td><td>S</td><td>A</td></tr>
<tr><td>Jugador 2 &ldquo;Flechas,Espacio&rdquo;</td><td>Flecha izquierda</td><td>Flecha derecha</td><td>Flecha abajo</td><td>Barra espaciadora</td></tr>
<tr><td>Jugador 2 &ldquo;IJKL&rdquo;</td><td>J</td><td>L</td><td>K</td><td>I</td></tr>
<tr><td>Jugador 2 &ldquo;HJKL&rdquo;</td><td>K</td><td>L</td><td>J</td><td>H</td></tr>
</table>
<p>Las teclas de fábrica son D, F, S, A para el jugador 1 y K, L, J, H para el jugador 2, y la tecla <i>Girar a
la derecha</i> del jugador 1 es siempre la <span class="key">Space</span> (barra espaciadora) al cargar los
ajustes. Con <i>Juego de un botón</i> marcado (la opción de fábrica para ambos jugadores), la tecla de girar a la
derecha también dispara, y girar a la izquierda y empuje muestran <i>Sin asignar</i>. Los botones del ratón
pueden servir de teclas si se escriben en el archivo de ajustes (códigos 1, 2 y 4).</p>
<h3>Créditos</h3>
<p>Quién hizo y probó el juego, con enlaces que abren esta guía.</p>
<h3>Pantalla</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Ajuste</th><th>Fábrica</th><th>Qué hace</th></tr>
<tr><td>Escalado de la imagen</td><td>El campo crece</td><td><i>El campo crece, las figuras no cambian</i>: una ventana más grande muestra más espacio; <i>Se escala toda la imagen</i>: el campo conserva su tamaño de máquina y toda la imagen se hace más grande, las figuras también.</td></tr>
<tr><td>Píxeles nítidos</td><td>sí</td><td>Escalado de toda la imagen por píxeles enteros, nítido; desactivado: suave.</td></tr>
<tr><td>Mantener la forma de la máquina (barras negras)</td><td>no</td><td>La máquina conserva sus proporciones en cualquier ventana en lugar de estirarse.</td></tr>
<tr><td>Mantener la forma de la máquina a pantalla completa (barras a los lados)</td><td>sí</td><td>A pantalla completa la máquina conserva sus proporciones entre barras negras en lugar de estirarse a la pantalla.</td></tr>
<tr><td>Aspecto CRT (líneas y brillo)</td><td>no</td><td>Líneas de barrido y un brillo suave sobre el campo, como el tubo de imagen de la máquina.</td></tr>
<tr><td>Volumen de los efectos (%)</td><td>100</td><td>Volumen de todos los efectos y del zumbido; se oye al momento, también en partida.</td></tr>
<tr><td>Movimiento suave a menor velocidad</td><td>sí</td><td>Por debajo del 100 por ciento de velocidad, la imagen se sigue dibujando cada 30 ms y las figuras se deslizan entre los pasos del juego; desactivado: cada paso se muestra tal como llega.</td></tr>
</table>
<p><span class="key">F11</span>, o <i>Pantalla completa</i> en el menú del botón derecho, activa y desactiva la
pantalla completa; el juego vuelve a empezar tal como lo dejaste. <span class="key">Esc</span> sigue pausando.</p>
<h3>Red</h3>
<table border="1" cellspacing="0" cellpadding="3" width="100%">
<tr><th>Ajuste</th><th>Fábrica</th><th>Qué hace</th></tr>
<tr><td>Puerto para ofrecer una partida en red</td><td>47600</td><td>El puerto en el que espera <i>Anfitrión</i>; el otro jugador se une a tu dirección y a este puerto.</td></tr>
<tr><td>Retardo de entrada en red (ticks)</td><td>0</td><td>Retiene tus propias pulsaciones tantos ticks; mientras el retardo sigue la ida y vuelta (abajo), al menos tantos.</td></tr>
<tr><td>El retardo sigue la ida y vuelta (auto)</td><td>sí</td><td>Tus pulsaciones se retienen tanto como necesita la ida y vuelta de la línea, así que el cohete del otro jugador rara vez salta; desactivado: siempre el retardo de arriba.</td></tr>
<tr><td>Límite de retroceso en red (ticks)</td><td>8</td><td>Cuánto se adelanta el juego a la última entrada del otro jugador antes de esperarla.</td></tr>
<tr><td>Como anfitrión: pedir un código de acceso</td><td>sí</td><td><i>Anfitrión</i> crea para cada partida un código que el otro jugador debe dar; desactívalo en una red de confianza.</td></tr>
<tr><td>Como anfitrión: pedir al router que abra el puerto</td><td>sí</td><td><i>Anfitrión</i> pide al router de casa (UPnP, PCP o NAT-PMP) que deje a otros llegar al puerto, y lo cierra de nuevo tras la partida.</td></tr>
<tr><td>Red: esperar a un jugador perdido (segundos, 0=no)</td><td>30</td><td>Cuando la línea del otro jugador enmudece, la partida se pausa ese tiempo mientras los dos extremos se reencuentran (un jugador cuyo programa se detuvo puede abrirlo y volver a unirse); después termina en ambos. Decide el ajuste del anfitrión.</td></tr>
<tr><td>Dirección para unirse</td><td>127.0.0.1:47600</td><td>El anfitrión al que se conecta <i>Unirse</i>, guardado de la última partida.</td></tr>
<tr><td>Retransmisor para anfitrión y unirse (USUARIO@EQUIPO:PUERTO)</td><td>(vacío)</td><td>Un retransmisor TURN en el que ambos jugadores tienen cuenta, para cuando no se puede abrir ningún puerto; vacío para jugar sin él.</td></tr>
<tr><td>Código de acceso</td><td>(vacío)</td><td>El código que muestra el anfitrión; nunca se guarda.</td></tr>
<tr><td>Contraseña del retransmisor</td><td>(vacío)</td><td>Se escribe una vez; al guardar los ajustes va al almacén de contraseñas del escritorio, nunca al archivo de ajustes.</td></tr>
</table>
<p><i>Unirse</i> y <i>Anfitrión</i>, bajo cada página e iluminados por el barrido después de <i>Aceptar</i>,
guardan los ajustes y empiezan una partida en red desde el juego en marcha: dos equipos juegan una partida
cooperativa o a muerte, cada jugador con los pulsadores del jugador 1 (Space, el botón izquierdo del ratón, el
mando 1). Cualquiera de los dos pulsadores empieza una partida, y una pausa de cualquiera de ellos pausa ambos.
Cuando las noticias del otro extremo ponen el cohete del otro jugador en otro sitio del que tu pantalla
suponía, el cohete se desliza hasta allí en unos pocos fotogramas en lugar de saltar. Lo mismo desde un
terminal: <span class="key">orbivar --host PORT</span> y
<span class="key">orbivar --join ADDRESS:PORT --code CODE</span>.</p>
<p><b>Como anfitrión.</b> <i>Anfitrión</i> espera al otro jugador en un cuadro sobre el juego que muestra la
dirección y el código que hay que dar. Su único botón, <i>Cancelar</i>, está iluminado: una pulsación de tu
pulsador deja de esperar y el juego sigue.</p>
<p><b>Unirse.</b> <i>Unirse</i> abre la ventana para unirse: la dirección del anfitrión, botones con los cinco
últimos anfitriones a los que te uniste (elegir uno pone su dirección), el código de acceso, <i>Unirse</i>, <i>Mirar</i> y
<i>Cancelar</i>. La luz los recorre como en las demás ventanas. Mientras lo intenta, la ventana muestra
&quot;Uniéndose a ... quedan N s&quot; y <i>Cancelar</i> lo detiene. Cuando falla, un cuadro dice por qué (no
respondió ningún anfitrión, el anfitrión no aceptó el código, la partida ya tiene dos jugadores, otra versión
del juego) y tu juego sigue.</p>
<p><b>Mirar.</b> <i>Mirar</i> en la ventana para unirse (o <span class="key">orbivar --watch DIRECCIÓN:PUERTO
--code CÓDIGO</span>) muestra una partida que juegan otros dos, un momento por detrás de ellos y con sus
sonidos; hasta ocho pueden mirar una partida, y nada de lo que hagas la cambia. Una pulsación de tu
pulsador dice &quot;Pulsa tu pulsador otra vez para dejar de mirar&quot;; una segunda antes de cuatro segundos
te devuelve a tu propia demo, como también el final de la partida. La máquina del anfitrión muestra cuántos
miran.</p>
<p><b>Salir.</b> <i>Demo</i>, <i>Salir</i> o una partida nueva en el panel de pausa, respondidos con <i>Sí</i>,
terminan la partida en red para ambos jugadores. Tú sigues con lo que elegiste; al otro jugador se le dice
&quot;El jugador 1 ha dejado la partida&quot; (o 2) y vuelve a la demo, con el programa aún en marcha. Cerrar el
programa, o una línea perdida (notada en 3 segundos), la termina de la misma manera.</p>
<p><b>Por internet.</b> Da al otro jugador la dirección y el código que muestra el cuadro del anfitrión. Detrás
de un router de casa, el anfitrión pide primero al router que abra su puerto (UPnP, PCP o NAT-PMP: activa
&quot;UPnP&quot; en los ajustes del router si está desactivado). Si el router no lo hace, el cuadro dice qué puerto
UDP hay que redirigir: en los ajustes del router, redirige UDP en ese puerto (47600 si no lo cambiaste) al
equipo del anfitrión, y deja que un cortafuegos del equipo del anfitrión también lo deje pasar. El router de quien
se une no necesita nada. Donde no se puede abrir ningún puerto (una dirección compartida del proveedor, muchas
redes móviles), pasa por un retransmisor (abajo). Nadie sin el código puede unirse, molestar al anfitrión ni
terminar la partida.</p>
<p><b>Por un retransmisor.</b> Donde no se puede abrir ningún puerto, ambos jugadores pueden pasar por un
retransmisor TURN (por ejemplo, uno con <i>coturn</i> de Debian) en el que cada uno tiene cuenta. Los dos lo
indican en la página Red como <span class="key">USER@HOST:PORT</span> y escriben su contraseña una vez en
<i>Contraseña del retransmisor</i>: al guardar los ajustes se guarda en el almacén de contraseñas del escritorio
(un script la da en <span class="key">ORBIVAR_RELAY_PASSWORD</span>), y nunca se escribe en Orbivar.INI ni se
muestra. El anfitrión muestra entonces su dirección en el retransmisor para darla, con el código, y el otro
jugador se une a esa dirección. El juego es igual; solo el camino es más largo. Una contraseña errónea se indica
al momento (&quot;no aceptó la contraseña&quot;).</p>

<h2>El archivo de ajustes Orbivar.INI</h2>
<p>Los ajustes se guardan en <b>Orbivar.INI</b>, junto al programa. Cuando no se puede escribir en esa carpeta
(por ejemplo, en una copia instalada), el archivo vive en tu carpeta de configuración:
<span class="key">$XDG_CONFIG_HOME/orbivar/Orbivar.INI</span> (normalmente <span class="key">~/.config/orbivar/</span>).
Se lee al empezar el juego y se escribe cada vez que se cierra la ventana principal.</p>
<ul>
<li>La sección <b>[Orbivar]</b> guarda las posiciones de las ventanas y si la ventana estaba maximizada o a pantalla completa.</li>
<li>La sección <b>[Orbivar_Settings]</b> guarda cada ajuste de la ventana de ajustes con el nombre de su control
(por ejemplo <span class="key">Game_Time_Limit_In_Seconds_SpinEdit=99</span>) y las teclas de los jugadores como
números de tecla de Windows (por ejemplo <span class="key">Player_2_TCT_Rotate_Clockwise=76</span>, la tecla L).</li>
<li>Los valores fuera de rango se llevan al rango; los valores que faltan o no se pueden leer toman su valor de
fábrica. Los números también se pueden escribir en hexadecimal con el prefijo 0x.</li>
<li>Las teclas guardadas son siempre la distribución de cuatro teclas de cada jugador; el juego de un pulsador se
recuerda por su casilla.</li>
<li><b>Cargar</b> y <b>Guardar</b> en la ventana de ajustes intercambian solo la sección [Orbivar_Settings], así
que puedes tener varias configuraciones (una fácil para principiantes, una difícil para expertos) en archivos
propios.</li>
<li>Borrar el archivo, o pulsar <b>Fábrica</b>, devuelve los ajustes de fábrica.</li>
</ul>
<h2>Archivos junto al programa</h2>
<p><b>bitmaps</b> guarda las imágenes de la máquina y las figuras, <b>sounds</b> los efectos de sonido,
<b>Orbivar.PDF</b> es esta guía en inglés (<b>Orbivar_es.PDF</b> en español) y <b>help</b> la misma guía como
página web. Todos los crea la propia compilación del juego. Una copia instalada guarda el programa en
<span class="key">bin/</span> (el paquete de Debian en
<span class="key">/usr/games/</span>), las imágenes,
los sonidos y esta guía en <span class="key">share/orbivar/</span>, y los encuentra allí por sí sola; la Ayuda
funciona incluso donde se omite <span class="key">/usr/share/doc</span>.</p>
<h3>Ayuda sin visor de PDF</h3>
<p><b>Ayuda</b> pide a tu escritorio que muestre esta guía. Donde no hay instalado ningún programa para archivos
PDF (o falta el archivo), el juego te dice qué archivo no pudo abrir y muestra la misma guía en una ventana
propia; ciérrala con <b>Cerrar</b> y sigue jugando.</p>
<h3>El salvapantallas</h3>
<p>Mientras hay una partida en curso, el juego pide a tu escritorio que no apague la pantalla ni arranque el
salvapantallas. La demo, el panel de pausa y el final de una partida devuelven la pantalla al salvapantallas al
momento.</p>
<p align="center"><br><img src="saucer.png" width="80">&nbsp;&nbsp;&nbsp;<i>Buena caza, piloto.</i>&nbsp;&nbsp;&nbsp;<img src="rocket1.png" width="48"></p>
)");
}

QString recording_and_replay() {
  return QStringLiteral(R"(
<h2>Grabar y ver partidas</h2>
<p>Abre el juego desde un terminal con <span class="key">orbivar --record game.txt</span> para jugar como
siempre mientras cada cambio de tecla se escribe en <b>game.txt</b> (cada pocos segundos y al cerrarse la
ventana). <span class="key">orbivar --playback game.txt</span> vuelve a mostrar esa partida a su propio ritmo:
tus teclas no cuentan salvo <span class="key">Esc</span>, que pausa la proyección; cuando la partida termina,
vuelve la demo. Una reproducción nunca cambia tu archivo de ajustes.</p>
<p><span class="key">orbivar --timedemo N --input game.txt</span> ejecuta N ticks del archivo sin esperar al
tiempo real e imprime dónde terminó la partida; <span class="key">orbivar --help</span> lista todas las
opciones, y la página del manual (<span class="key">man orbivar</span>) describe cada una, los archivos que
guarda el juego y qué significan sus códigos de salida.</p>
<h3>Software libre</h3>
<p>Orbivar Simulator es software libre bajo la GNU General Public License, versión 3 o cualquier versión
posterior: puedes compartirlo, cambiarlo y pasar tus cambios con las mismas condiciones. No tiene ninguna
garantía. Sus imágenes, sus sonidos y esta guía los crea su propia compilación y están bajo la misma
licencia.</p>
)");
}

}  // namespace

QString spanish_guide_body() {
  return title_page() + how_to_play() + one_switch() + switch_access() + game_types() + settings_pages() +
         controls_and_file() + recording_and_replay();
}

}  // namespace orbivar_art
