<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation>&amp;Copiar código del puzle</translation>
    </message>
    <message>
        <source>&amp;Open puzzle code...</source>
        <translation>A&amp;brir código de puzle...</translation>
    </message>
    <message>
        <source>Con&amp;tinue last game</source>
        <translation>Con&amp;tinuar la última partida</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Mostrar solución</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>You have solved the puzzle!</source>
        <translation>¡Has resuelto el puzle!</translation>
    </message>
    <message>
        <source>Hide solution</source>
        <translation>Ocultar solución</translation>
    </message>
    <message>
        <source>A game is running. Quit game and start new?</source>
        <translation>Hay una partida en curso. ¿Abandonarla y empezar una nueva?</translation>
    </message>
    <message>
        <source>Open puzzle code</source>
        <translation>Abrir código de puzle</translation>
    </message>
    <message>
        <source>Puzzle code:</source>
        <translation>Código de puzle:</translation>
    </message>
    <message>
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>No se pudo leer la última partida. El archivo se ha apartado, sin cambios, junto a %1.</translation>
    </message>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Esto no es un código de puzle. Un código tiene este aspecto: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Este código de puzle contiene un carácter que ningún código tiene.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside 3 to 30.</source>
        <translation>Este código de puzle indica un tamaño fuera del rango de 3 a 30.</translation>
    </message>
    <message>
        <source>This puzzle code has a typo: its last character does not match the rest.</source>
        <translation>Este código de puzle tiene una errata: su último carácter no concuerda con el resto.</translation>
    </message>
    <message>
        <source>This puzzle code names no puzzle that this game makes.</source>
        <translation>Este código de puzle no corresponde a ningún puzle que cree este juego.</translation>
    </message>
    <message>
        <source>Restart game?</source>
        <translation>¿Reiniciar la partida?</translation>
    </message>
    <message>
        <source>A game is running. Quit anyway?</source>
        <translation>Hay una partida en curso. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What are nonograms?&lt;/h2&gt;&lt;p&gt;Nonograms are logic puzzles played on a rectangular grid of cells. Each cell is either coloured (a solid) or left&lt;br&gt;blank (an X). At the start every cell is empty, and your task is to find out which of the cells are coloured and which&lt;br&gt;are not, using nothing but the numbers printed beside the grid.&lt;/p&gt;&lt;p&gt;Every row and every column carries a clue: a series of numbers that tells how many solids the line holds and how&lt;br&gt;they are grouped. The clue (3 1 2) means, from left to right: a run of 3 consecutive solids, one or more blanks, a&lt;br&gt;single solid, more blanks, and a run of 2 consecutive solids. In a row of 10 cells, (-###-#--##) and (###-#-##--)&lt;br&gt;are two possible arrangements, where # is a solid and - a blank. Because the rows and the columns both have clues,&lt;br&gt;only one arrangement is correct, and the puzzle is to find it. A clue of 0 means that the line holds no solid at all.&lt;/p&gt;&lt;h2&gt;How to play&lt;/h2&gt;&lt;p&gt;Choose New game from the Game menu and enter the number of rows and columns of the field, from 3 to 30 each.&lt;br&gt;Generating the puzzle can take a few seconds for big ones; every puzzle can be solved by logic alone, without guessing.&lt;/p&gt;&lt;p&gt;All cells start blank. Click a cell to mark it solid; hold the button down and drag to mark larger areas in one stroke;&lt;br&gt;click a marked cell again to revert it. A right click (and drag) marks cells you know to be blank, shown by an X in&lt;br&gt;the cell: that is only a convenience and not needed for solving. In the click mode &quot;left click or tap&quot;, chosen in the&lt;br&gt;settings, the three coloured buttons above the puzzle choose what the left button paints. The row and the column under&lt;br&gt;the pointer are highlighted, and a thin gap after every fifth row and column helps with counting.&lt;/p&gt;&lt;p&gt;Every move is checked automatically, and you are told at once when the puzzle is solved. Undo and redo single cells with the arrow buttons, Ctrl+Z and Ctrl+Shift+Z.&lt;/p&gt;&lt;p&gt;The &quot;Show solution&quot; button shows the remaining solids in grey and possible mistakes (blanks marked as solids) in&lt;br&gt;red; pressing the button again hides the solution. Restart game clears all your marks, and Settings changes the&lt;br&gt;colours, the size of the cells, the click mode and the size that new games start with.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;¿Qué son los nonogramas?&lt;/h2&gt;&lt;p&gt;Los nonogramas son puzles lógicos que se juegan en una cuadrícula rectangular de casillas. Cada casilla está rellena&lt;br&gt;(coloreada) o se deja en blanco (una X). Al principio todas las casillas están vacías, y tu tarea es averiguar qué&lt;br&gt;casillas están coloreadas y cuáles no, usando solo los números impresos junto a la cuadrícula.&lt;/p&gt;&lt;p&gt;Cada fila y cada columna lleva una serie: una sucesión de números que indica cuántas casillas rellenas contiene la&lt;br&gt;línea y cómo se agrupan. La serie (3 1 2) significa, de izquierda a derecha: un bloque de 3 casillas rellenas&lt;br&gt;seguidas, una o más en blanco, una sola casilla rellena, más casillas en blanco y un bloque de 2 casillas rellenas&lt;br&gt;seguidas. En una fila de 10 casillas, (-###-#--##) y (###-#-##--) son dos disposiciones posibles, donde # es una&lt;br&gt;casilla rellena y - una en blanco. Como tanto las filas como las columnas tienen series, solo una disposición es&lt;br&gt;correcta, y el puzle consiste en encontrarla. Una serie de 0 significa que la línea no contiene ninguna casilla&lt;br&gt;rellena.&lt;/p&gt;&lt;h2&gt;Cómo jugar&lt;/h2&gt;&lt;p&gt;Elige Nueva partida en el menú Juego e introduce el número de filas y de columnas del tablero, de 3 a 30 cada uno.&lt;br&gt;Generar un puzle grande puede tardar unos segundos; todo puzle se puede resolver solo con lógica, sin adivinar.&lt;/p&gt;&lt;p&gt;Todas las casillas empiezan en blanco. Haz clic en una casilla para rellenarla; mantén pulsado el botón y arrastra&lt;br&gt;para marcar zonas más grandes de un solo trazo; vuelve a hacer clic en una casilla marcada para deshacer la marca. Un&lt;br&gt;clic derecho (y arrastrar) marca las casillas que sabes que están en blanco, con una X en la casilla: es solo una&lt;br&gt;ayuda y no hace falta para resolver. En el modo de clic «clic izquierdo o toque», elegido en los ajustes, los tres&lt;br&gt;botones de colores sobre el puzle eligen lo que pinta el botón izquierdo. La fila y la columna bajo el puntero se&lt;br&gt;resaltan, y un pequeño hueco tras cada quinta fila y columna ayuda a contar.&lt;/p&gt;&lt;p&gt;Cada jugada se comprueba automáticamente, y se te avisa en cuanto el puzle está resuelto. Deshaz y rehaz casillas&lt;br&gt;sueltas con los botones de flecha, Control+Z y Control+Mayúsculas+Z.&lt;/p&gt;&lt;p&gt;El botón «Mostrar solución» muestra en gris las casillas rellenas que faltan y en rojo los posibles errores (casillas&lt;br&gt;en blanco marcadas como rellenas); al pulsar el botón de nuevo se oculta la solución. Reiniciar partida borra todas&lt;br&gt;tus marcas, y Ajustes cambia los colores, el tamaño de las casillas, el modo de clic y el tamaño con el que empiezan&lt;br&gt;las partidas nuevas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keyboard and hints&lt;/h2&gt;&lt;p&gt;The arrow keys move a frame over the cells. Space marks the framed cell as the left button would, X as the&lt;br&gt;right button would; hold Shift, press Space or X and move with the arrows to mark a whole stroke, which ends when&lt;br&gt;you let go of Shift. Hint (Ctrl+H, in the Game menu) shows where a next step can be found and why, or how many&lt;br&gt;marks are wrong; it changes no cell. &quot;Grey out finished clues&quot; in the settings strikes through the clue numbers&lt;br&gt;your marks have settled.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Teclado y pistas&lt;/h2&gt;&lt;p&gt;Las teclas de flecha mueven un marco sobre las casillas. Espacio marca la casilla enmarcada como lo haría el botón&lt;br&gt;izquierdo, X como lo haría el derecho; mantén pulsada Mayúsculas, pulsa Espacio o X y mueve el marco con las flechas&lt;br&gt;para marcar un trazo entero, que termina cuando sueltas Mayúsculas. Pista (Control+H, en el menú Juego) muestra dónde&lt;br&gt;se puede dar un siguiente paso y por qué, o cuántas marcas son incorrectas; no cambia ninguna casilla. «Atenuar las&lt;br&gt;series terminadas» en los ajustes tacha los números de las series que tus marcas ya han resuelto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About tallyweft</source>
        <translation>Acerca de tallyweft</translation>
    </message>
    <message>
        <source>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;A nonogram puzzle game: every puzzle is generated for you and can be solved by logic alone.&lt;/p&gt;&lt;p&gt;Made by the tallyweft developers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;Un juego de nonogramas: cada puzle se genera para ti y se puede resolver solo con lógica.&lt;/p&gt;&lt;p&gt;Hecho por los desarrolladores de tallyweft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open puzzle &amp;file...</source>
        <translation>Abrir arc&amp;hivo de puzle...</translation>
    </message>
    <message>
        <source>Sa&amp;ve puzzle file...</source>
        <translation>&amp;Guardar archivo de puzle...</translation>
    </message>
    <message>
        <source>Open puzzle file</source>
        <translation>Abrir archivo de puzle</translation>
    </message>
    <message>
        <source>Save puzzle file</source>
        <translation>Guardar archivo de puzle</translation>
    </message>
    <message>
        <source>Nonogram clue files (*.non)</source>
        <translation>Archivos de series de nonograma (*.non)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 no es un puzle que este juego pueda abrir: %2</translation>
    </message>
    <message>
        <source>The board shows puzzles of %1 to %2 rows and columns; this one has %3 columns and %4 rows.</source>
        <translation>El tablero muestra puzles de %1 a %2 filas y columnas; este tiene %3 columnas y %4 filas.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Este puzle no tiene solución: ninguna cuadrícula cumple todas sus series.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Este puzle tiene más de una solución. Cualquier cuadrícula que cumpla todas las series lo resuelve.</translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation>Resolviendo el puzle...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to %1.</source>
        <translation>No se pudo guardar el puzle en %1.</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>the file is larger than a clue file can be (64 KiB).</source>
        <translation>el archivo es mayor de lo que puede ser un archivo de series (64 KiB).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>la línea es demasiado larga.</translation>
    </message>
    <message>
        <source>the line is neither a keyword nor a clue.</source>
        <translation>la línea no es ni una palabra clave ni una serie.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>esto ya se indicó antes.</translation>
    </message>
    <message>
        <source>the size must be a number from 1 to 30.</source>
        <translation>el tamaño debe ser un número de 1 a 30.</translation>
    </message>
    <message>
        <source>the width is missing.</source>
        <translation>falta el ancho.</translation>
    </message>
    <message>
        <source>the height is missing.</source>
        <translation>falta el alto.</translation>
    </message>
    <message>
        <source>the rows section is missing.</source>
        <translation>falta la sección «rows».</translation>
    </message>
    <message>
        <source>the columns section is missing.</source>
        <translation>falta la sección «columns».</translation>
    </message>
    <message>
        <source>this section has fewer clues than lines.</source>
        <translation>esta sección tiene menos series que líneas.</translation>
    </message>
    <message>
        <source>a clue outside a section, or one too many.</source>
        <translation>una serie fuera de una sección, o una de más.</translation>
    </message>
    <message>
        <source>a clue holds something other than numbers and commas.</source>
        <translation>una serie contiene algo distinto de números y comas.</translation>
    </message>
    <message>
        <source>a 0 beside other numbers.</source>
        <translation>un 0 junto a otros números.</translation>
    </message>
    <message>
        <source>the clue&apos;s runs do not fit the line.</source>
        <translation>los bloques de la serie no caben en la línea.</translation>
    </message>
    <message>
        <source>the rows and the columns have different numbers of solid cells.</source>
        <translation>las filas y las columnas tienen distinto número de casillas rellenas.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keeping and sharing puzzles&lt;/h2&gt;&lt;p&gt;The game on the board is kept on disk after every change: Continue last game, in the Game menu, brings it&lt;br&gt;back after the game was closed. Copy puzzle code puts a short code for the puzzle on the clipboard, and Open&lt;br&gt;puzzle code makes the same puzzle from it on any machine. Open puzzle file plays a puzzle from a .non clue file,&lt;br&gt;made by this game or another one, and Save puzzle file writes the current puzzle&apos;s clues to such a file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guardar y compartir puzles&lt;/h2&gt;&lt;p&gt;La partida del tablero se guarda en el disco tras cada cambio: Continuar la última partida, en el menú Juego,&lt;br&gt;la recupera después de cerrar el juego. Copiar código del puzle pone un código corto del puzle en el portapapeles, y&lt;br&gt;Abrir código de puzle crea el mismo puzle a partir de él en cualquier equipo. Abrir archivo de puzle juega un puzle&lt;br&gt;de un archivo de series .non, hecho por este juego o por otro, y Guardar archivo de puzle escribe las series del&lt;br&gt;puzle actual en un archivo así.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>dimensionDialog</name>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Puzzle dimensions</source>
        <translation>Tamaño del puzle</translation>
    </message>
</context>
<context>
    <name>hint</name>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Fila %1 (%2)</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Columna %1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>columnas %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>filas %1</translation>
    </message>
    <message>
        <source>%1: every way to place this run in the free cells covers %2, so it is solid.</source>
        <translation>%1: toda forma de colocar este bloque en las casillas libres cubre %2, así que esa casilla está rellena.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place this run in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1: toda forma de colocar este bloque en las casillas libres cubre %2, así que esas casillas están rellenas.</numerusform>
            <numerusform>%1: toda forma de colocar este bloque en las casillas libres cubre %2, así que esas casillas están rellenas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: every way to place these runs in the free cells covers %2, so it is solid.</source>
        <translation>%1: toda forma de colocar estos bloques en las casillas libres cubre %2, así que esa casilla está rellena.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place these runs in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1: toda forma de colocar estos bloques en las casillas libres cubre %2, así que esas casillas están rellenas.</numerusform>
            <numerusform>%1: toda forma de colocar estos bloques en las casillas libres cubre %2, así que esas casillas están rellenas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place this run in the free cells reaches %2, so it is blank.</source>
        <translation>%1: ninguna forma de colocar este bloque en las casillas libres alcanza %2, así que esa casilla está en blanco.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place this run in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1: ninguna forma de colocar este bloque en las casillas libres alcanza %2, así que esas casillas están en blanco.</numerusform>
            <numerusform>%1: ninguna forma de colocar este bloque en las casillas libres alcanza %2, así que esas casillas están en blanco.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place these runs in the free cells reaches %2, so it is blank.</source>
        <translation>%1: ninguna forma de colocar estos bloques en las casillas libres alcanza %2, así que esa casilla está en blanco.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place these runs in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1: ninguna forma de colocar estos bloques en las casillas libres alcanza %2, así que esas casillas están en blanco.</numerusform>
            <numerusform>%1: ninguna forma de colocar estos bloques en las casillas libres alcanza %2, así que esas casillas están en blanco.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar este bloque rellena %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar estos bloques rellena %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 blank.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar este bloque deja %2 en blanco.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 blank.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar estos bloques deja %2 en blanco.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid and %3 blank.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar este bloque rellena %2 y deja %3 en blanco.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid and %3 blank.</source>
        <translation>%1: con las marcas que ya tiene, toda forma de colocar estos bloques rellena %2 y deja %3 en blanco.</translation>
    </message>
    <message>
        <source>%1: the clue is 0, so every cell is blank.</source>
        <translation>%1: la serie es 0, así que todas las casillas están en blanco.</translation>
    </message>
    <message>
        <source>%1: the solid marks already form the clue, so every other cell is blank.</source>
        <translation>%1: las casillas rellenas ya forman la serie, así que todas las demás casillas están en blanco.</translation>
    </message>
    <message>
        <source>%1: this run fills all %2 cells, so every cell is solid.</source>
        <translation>%1: este bloque ocupa las %2 casillas, así que todas están rellenas.</translation>
    </message>
    <message>
        <source>%1: these runs, one blank apart, fill all %2 cells, so every cell is settled.</source>
        <translation>%1: estos bloques, separados por una casilla en blanco, ocupan las %2 casillas, así que todas quedan decididas.</translation>
    </message>
    <message>
        <source>One mark is wrong; the highlighted row and column hold it.</source>
        <translation>Una marca es incorrecta; la fila y la columna resaltadas la contienen.</translation>
    </message>
    <message numerus="yes">
        <source>%n marks are wrong; the highlighted rows and columns hold them.</source>
        <translation>
            <numerusform>%n marca es incorrecta; las filas y columnas resaltadas la contienen.</numerusform>
            <numerusform>%n marcas son incorrectas; las filas y columnas resaltadas las contienen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing more can be deduced from the marks.</source>
        <translation>No se puede deducir nada más de las marcas.</translation>
    </message>
</context>
<context>
    <name>settingsDialog</name>
    <message>
        <source>Default Rows</source>
        <translation>Filas predeterminadas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Click mode</source>
        <translation>Modo de clic</translation>
    </message>
    <message>
        <source>left and right click</source>
        <translation>clic izquierdo y derecho</translation>
    </message>
    <message>
        <source>left click or tap</source>
        <translation>clic izquierdo o toque</translation>
    </message>
    <message>
        <source>Puzzle field size: </source>
        <translation>Tamaño de las casillas: </translation>
    </message>
    <message>
        <source>&quot;Solid&quot; color</source>
        <translation>Color «Rellena»</translation>
    </message>
    <message>
        <source>&quot;Blank&quot; mark color</source>
        <translation>Color de la marca «En blanco»</translation>
    </message>
    <message>
        <source>Undecided field color</source>
        <translation>Color de casilla sin decidir</translation>
    </message>
    <message>
        <source>Hint &quot;Solid&quot; color</source>
        <translation>Color de pista «Rellena»</translation>
    </message>
    <message>
        <source>Hint &quot;Blank&quot; color</source>
        <translation>Color de pista «En blanco»</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Grey out finished clues</source>
        <translation>Atenuar las series terminadas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
</TS>
