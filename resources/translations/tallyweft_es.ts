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
        <source>Solving the puzzle...</source>
        <translation>Resolviendo el puzle...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Unfinished games...</source>
        <translation>Partidas sin ter&amp;minar...</translation>
    </message>
    <message>
        <source>%1 – tallyweft</source>
        <translation>%1 – tallyweft</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Design a pu&amp;zzle...</source>
        <translation>Diseñar un pu&amp;zle...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>&amp;Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Puzzle of the day</source>
        <translation>Puzle del &amp;día</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Grade: none</source>
        <translation>Nivel: ninguno</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Solved in %1, with help.</source>
        <translation>Resuelto en %1, con ayuda.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Resuelto en %1.</translation>
    </message>
</context>
<context>
    <name>designCreditsDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Guardar diseño</translation>
    </message>
</context>
<context>
    <name>designSizeDialog</name>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Design a puzzle</source>
        <translation>Diseñar un puzle</translation>
    </message>
</context>
<context>
    <name>designerWindow</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Puzzle designer</source>
        <translation>Diseñador de puzles</translation>
    </message>
    <message>
        <source>&amp;Save puzzle file...</source>
        <translation>&amp;Guardar archivo de puzle...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Checking the clues...</source>
        <translation>Comprobando las series...</translation>
    </message>
    <message>
        <source>One solution. Grade: %1</source>
        <translation>Una solución. Nivel: %1</translation>
    </message>
    <message>
        <source>One solution, too hard to grade.</source>
        <translation>Una solución, demasiado difícil para darle nivel.</translation>
    </message>
    <message>
        <source>Several solutions: the framed cells differ between two of them.</source>
        <translation>Varias soluciones: las casillas enmarcadas difieren entre dos de ellas.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Sin solución.</translation>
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
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
</context>
<context>
    <name>errortext</name>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Esto no es un código de puzle. Un código tiene este aspecto: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Este código de puzle contiene un carácter que ningún código tiene.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside %1 to %2.</source>
        <translation>Este código de puzle indica un tamaño fuera del rango de %1 a %2.</translation>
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
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>the file is larger than a puzzle file can be (%1 KiB).</source>
        <translation>el archivo es mayor de lo que puede ser un archivo de puzle (%1 KiB).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>la línea es demasiado larga.</translation>
    </message>
    <message>
        <source>after rows or columns comes a number or nothing.</source>
        <translation>tras rows o columns viene un número o nada.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>esto ya se indicó antes.</translation>
    </message>
    <message>
        <source>the size must be a number from %1 to %2.</source>
        <translation>el tamaño debe ser un número de %1 a %2.</translation>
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
        <source>a clue holds something other than numbers, commas and spaces.</source>
        <translation>una serie contiene algo distinto de números, comas y espacios.</translation>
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
        <source>the puzzle has several colours; this game plays black-and-white puzzles.</source>
        <translation>el puzle tiene varios colores; este juego juega puzles en blanco y negro.</translation>
    </message>
    <message>
        <source>the solution given in the file does not have a cell for every square of the board.</source>
        <translation>la solución del archivo no tiene una casilla para cada casilla del tablero.</translation>
    </message>
    <message>
        <source>the solution given in the file does not match the clues.</source>
        <translation>la solución del archivo no coincide con las series.</translation>
    </message>
    <message>
        <source>the XML is malformed, or nests or repeats more than a puzzle file can.</source>
        <translation>el XML está mal formado, o anida o repite más de lo que puede un archivo de puzle.</translation>
    </message>
    <message>
        <source>the puzzle is not a grid of squares; this game plays square-grid puzzles.</source>
        <translation>el puzle no es una cuadrícula de cuadrados; este juego juega puzles de cuadrícula.</translation>
    </message>
    <message>
        <source>the file holds no puzzle.</source>
        <translation>el archivo no contiene ningún puzle.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 no es un puzle que este juego pueda abrir: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Este puzle no tiene solución: ninguna cuadrícula cumple todas sus series.</translation>
    </message>
    <message>
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>No se pudo leer la última partida. El archivo se ha apartado, sin cambios, junto a %1.</translation>
    </message>
    <message>
        <source>There is no unfinished game to continue.</source>
        <translation>No hay ninguna partida sin terminar que continuar.</translation>
    </message>
    <message>
        <source>This game is being played in another window of tallyweft.</source>
        <translation>Esta partida se está jugando en otra ventana de tallyweft.</translation>
    </message>
    <message>
        <source>Your game is not being saved: %1 cannot be written (%2). The game tries again after every move.</source>
        <translation>Tu partida no se está guardando: no se puede escribir %1 (%2). El juego lo vuelve a intentar tras cada jugada.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). They apply until the game ends.</source>
        <translation>No se pudieron guardar los ajustes en %1 (%2). Se aplican hasta que termine el juego.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to %1 (%2).</source>
        <translation>No se pudo guardar el puzle en %1 (%2).</translation>
    </message>
    <message>
        <source>This game is not in your records: %1 cannot be written (%2).</source>
        <translation>Esta partida no está en tus estadísticas: no se puede escribir %1 (%2).</translation>
    </message>
    <message>
        <source>its title, author or other text is too long for a clue file</source>
        <translation>su título, autor u otro texto es demasiado largo para un archivo de series</translation>
    </message>
</context>
<context>
    <name>gameSession</name>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Este puzle tiene más de una solución. Cualquier cuadrícula que cumpla todas las series lo resuelve.</translation>
    </message>
    <message>
        <source>No puzzle of the grade asked for came in time; this one is %1.</source>
        <translation>No llegó a tiempo ningún puzle del nivel pedido; este es %1.</translation>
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
    <name>main</name>
    <message>
        <source>A nonogram puzzle game.</source>
        <translation>Un juego de nonogramas.</translation>
    </message>
    <message>
        <source>A puzzle file to open (.non or webpbn XML).</source>
        <translation>Un archivo de puzle para abrir (.non o XML de webpbn).</translation>
    </message>
    <message>
        <source>tallyweft opens one puzzle file at a time.</source>
        <translation>tallyweft abre un solo archivo de puzle a la vez.</translation>
    </message>
</context>
<context>
    <name>recordsStore</name>
    <message>
        <source>it does not read as records and cannot be moved aside</source>
        <translation>no se lee como estadísticas y no se puede apartar</translation>
    </message>
    <message>
        <source>the game is not one the records can hold</source>
        <translation>la partida no es de las que pueden guardar las estadísticas</translation>
    </message>
</context>
<context>
    <name>recordtext</name>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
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
<context>
    <name>settingsFile</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
</context>
<context>
    <name>settingsStore</name>
    <message>
        <source>it is not a file that can be read</source>
        <translation>no es un archivo que se pueda leer</translation>
    </message>
    <message>
        <source>it would grow larger than a settings file can be</source>
        <translation>crecería más de lo que puede un archivo de ajustes</translation>
    </message>
    <message>
        <source>its lines could not be made to hold the new settings</source>
        <translation>sus líneas no pudieron recoger los nuevos ajustes</translation>
    </message>
    <message>
        <source>its damaged original could not be kept</source>
        <translation>no se pudo conservar su original dañado</translation>
    </message>
</context>
<context>
    <name>statisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Puzzle of the day: current streak %1, best streak %2</source>
        <translation>Puzle del día: racha actual %1, mejor racha %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resueltos</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Mejor racha</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Aún no has resuelto ningún puzle.</translation>
    </message>
</context>
<context>
    <name>unfinishedGamesDialog</name>
    <message>
        <source>Unfinished games</source>
        <translation>Partidas sin terminar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Remove &amp;all</source>
        <translation>Eliminar &amp;todas</translation>
    </message>
    <message>
        <source>A puzzle from a file</source>
        <translation>Un puzle de un archivo</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Remove this game for good?</source>
        <translation>¿Eliminar esta partida para siempre?</translation>
    </message>
    <message>
        <source>Remove all %1 unfinished games for good?</source>
        <translation>¿Eliminar para siempre las %1 partidas sin terminar?</translation>
    </message>
</context>
</TS>
