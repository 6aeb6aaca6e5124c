<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation>Rätselcode &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Open puzzle code...</source>
        <translation>Rätselcode ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Con&amp;tinue last game</source>
        <translation>&amp;Letztes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>You have solved the puzzle!</source>
        <translation>Sie haben das Rätsel gelöst!</translation>
    </message>
    <message>
        <source>Hide solution</source>
        <translation>Lösung verbergen</translation>
    </message>
    <message>
        <source>A game is running. Quit game and start new?</source>
        <translation>Ein Spiel läuft noch. Dieses Spiel beenden und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Open puzzle code</source>
        <translation>Rätselcode öffnen</translation>
    </message>
    <message>
        <source>Puzzle code:</source>
        <translation>Rätselcode:</translation>
    </message>
    <message>
        <source>Restart game?</source>
        <translation>Spiel neu starten?</translation>
    </message>
    <message>
        <source>A game is running. Quit anyway?</source>
        <translation>Ein Spiel läuft noch. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About tallyweft</source>
        <translation>Über tallyweft</translation>
    </message>
    <message>
        <source>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;A nonogram puzzle game: every puzzle is generated for you and can be solved by logic alone.&lt;/p&gt;&lt;p&gt;Made by the tallyweft developers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;Ein Nonogramm-Rätselspiel: Jedes Rätsel wird für Sie erzeugt und lässt sich allein durch Logik lösen.&lt;/p&gt;&lt;p&gt;Von den Entwicklern von tallyweft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open puzzle &amp;file...</source>
        <translation>Rätsel&amp;datei öffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve puzzle file...</source>
        <translation>Rätseldatei spei&amp;chern...</translation>
    </message>
    <message>
        <source>Open puzzle file</source>
        <translation>Rätseldatei öffnen</translation>
    </message>
    <message>
        <source>Save puzzle file</source>
        <translation>Rätseldatei speichern</translation>
    </message>
    <message>
        <source>Nonogram clue files (*.non)</source>
        <translation>Nonogramm-Vorgabedateien (*.non)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation>Das Rätsel wird gelöst...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Unfinished games...</source>
        <translation>&amp;Ungelöste Spiele...</translation>
    </message>
    <message>
        <source>%1 – tallyweft</source>
        <translation>%1 – tallyweft</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Von %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Design a pu&amp;zzle...</source>
        <translation>Rätsel ent&amp;werfen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Puzzle of the day</source>
        <translation>Rätsel des Ta&amp;ges</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Stufe: %1</translation>
    </message>
    <message>
        <source>Grade: none</source>
        <translation>Stufe: keine</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Solved in %1, with help.</source>
        <translation>Gelöst in %1, mit Hilfe.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Gelöst in %1.</translation>
    </message>
</context>
<context>
    <name>designCreditsDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Entwurf speichern</translation>
    </message>
</context>
<context>
    <name>designSizeDialog</name>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Design a puzzle</source>
        <translation>Rätsel entwerfen</translation>
    </message>
</context>
<context>
    <name>designerWindow</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Puzzle designer</source>
        <translation>Rätselentwurf</translation>
    </message>
    <message>
        <source>&amp;Save puzzle file...</source>
        <translation>Rätseldatei &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>Checking the clues...</source>
        <translation>Die Vorgaben werden geprüft...</translation>
    </message>
    <message>
        <source>One solution. Grade: %1</source>
        <translation>Eine Lösung. Stufe: %1</translation>
    </message>
    <message>
        <source>One solution, too hard to grade.</source>
        <translation>Eine Lösung, zu schwer für eine Stufe.</translation>
    </message>
    <message>
        <source>Several solutions: the framed cells differ between two of them.</source>
        <translation>Mehrere Lösungen: die umrahmten Zellen unterscheiden sich zwischen zweien davon.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Keine Lösung.</translation>
    </message>
    <message>
        <source>Save puzzle file</source>
        <translation>Rätseldatei speichern</translation>
    </message>
    <message>
        <source>Nonogram clue files (*.non)</source>
        <translation>Nonogramm-Vorgabedateien (*.non)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>dimensionDialog</name>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Puzzle dimensions</source>
        <translation>Rätselgröße</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
</context>
<context>
    <name>errortext</name>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Das ist kein Rätselcode. Ein Code sieht so aus: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Dieser Rätselcode enthält ein Zeichen, das in keinem Code vorkommt.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside %1 to %2.</source>
        <translation>Dieser Rätselcode nennt eine Größe außerhalb von %1 bis %2.</translation>
    </message>
    <message>
        <source>This puzzle code has a typo: its last character does not match the rest.</source>
        <translation>Dieser Rätselcode enthält einen Tippfehler: Sein letztes Zeichen passt nicht zum Rest.</translation>
    </message>
    <message>
        <source>This puzzle code names no puzzle that this game makes.</source>
        <translation>Dieser Rätselcode nennt kein Rätsel, das dieses Spiel erzeugt.</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>the file is larger than a puzzle file can be (%1 KiB).</source>
        <translation>die Datei ist größer, als eine Rätseldatei sein kann (%1 KiB).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>die Zeile ist zu lang.</translation>
    </message>
    <message>
        <source>after rows or columns comes a number or nothing.</source>
        <translation>nach rows oder columns folgt eine Zahl oder nichts.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>dies wurde schon einmal angegeben.</translation>
    </message>
    <message>
        <source>the size must be a number from %1 to %2.</source>
        <translation>die Größe muss eine Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>the width is missing.</source>
        <translation>die Breite fehlt.</translation>
    </message>
    <message>
        <source>the height is missing.</source>
        <translation>die Höhe fehlt.</translation>
    </message>
    <message>
        <source>the rows section is missing.</source>
        <translation>der Abschnitt „rows“ fehlt.</translation>
    </message>
    <message>
        <source>the columns section is missing.</source>
        <translation>der Abschnitt „columns“ fehlt.</translation>
    </message>
    <message>
        <source>this section has fewer clues than lines.</source>
        <translation>dieser Abschnitt hat weniger Vorgaben als Linien.</translation>
    </message>
    <message>
        <source>a clue outside a section, or one too many.</source>
        <translation>eine Vorgabe außerhalb eines Abschnitts oder eine zu viel.</translation>
    </message>
    <message>
        <source>a clue holds something other than numbers, commas and spaces.</source>
        <translation>eine Vorgabe enthält etwas anderes als Zahlen, Kommas und Leerzeichen.</translation>
    </message>
    <message>
        <source>a 0 beside other numbers.</source>
        <translation>eine 0 neben anderen Zahlen.</translation>
    </message>
    <message>
        <source>the clue&apos;s runs do not fit the line.</source>
        <translation>die Blöcke der Vorgabe passen nicht in die Linie.</translation>
    </message>
    <message>
        <source>the rows and the columns have different numbers of solid cells.</source>
        <translation>die Zeilen und die Spalten haben verschieden viele gefüllte Zellen.</translation>
    </message>
    <message>
        <source>the puzzle has several colours; this game plays black-and-white puzzles.</source>
        <translation>das Rätsel hat mehrere Farben; dieses Spiel spielt Schwarz-Weiß-Rätsel.</translation>
    </message>
    <message>
        <source>the solution given in the file does not have a cell for every square of the board.</source>
        <translation>die Lösung in der Datei hat nicht für jedes Feld des Bretts eine Zelle.</translation>
    </message>
    <message>
        <source>the solution given in the file does not match the clues.</source>
        <translation>die Lösung in der Datei passt nicht zu den Vorgaben.</translation>
    </message>
    <message>
        <source>the XML is malformed, or nests or repeats more than a puzzle file can.</source>
        <translation>das XML ist fehlerhaft oder verschachtelt oder wiederholt mehr, als eine Rätseldatei kann.</translation>
    </message>
    <message>
        <source>the puzzle is not a grid of squares; this game plays square-grid puzzles.</source>
        <translation>das Rätsel ist kein Gitter aus Quadraten; dieses Spiel spielt Rätsel auf Quadratgittern.</translation>
    </message>
    <message>
        <source>the file holds no puzzle.</source>
        <translation>die Datei enthält kein Rätsel.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 ist kein Rätsel, das dieses Spiel öffnen kann: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Dieses Rätsel hat keine Lösung: Kein Gitter erfüllt alle seine Vorgaben.</translation>
    </message>
    <message>
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>Das letzte Spiel konnte nicht gelesen werden. Die Datei wurde unverändert neben %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>There is no unfinished game to continue.</source>
        <translation>Es gibt kein ungelöstes Spiel zum Fortsetzen.</translation>
    </message>
    <message>
        <source>This game is being played in another window of tallyweft.</source>
        <translation>Dieses Spiel wird in einem anderen Fenster von tallyweft gespielt.</translation>
    </message>
    <message>
        <source>Your game is not being saved: %1 cannot be written (%2). The game tries again after every move.</source>
        <translation>Ihr Spiel wird nicht gespeichert: %1 kann nicht geschrieben werden (%2). Das Spiel versucht es nach jedem Zug erneut.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). They apply until the game ends.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden (%2). Sie gelten, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to %1 (%2).</source>
        <translation>Das Rätsel konnte nicht in %1 gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>This game is not in your records: %1 cannot be written (%2).</source>
        <translation>Dieses Spiel steht nicht in Ihrer Statistik: %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>its title, author or other text is too long for a clue file</source>
        <translation>sein Titel, Autor oder anderer Text ist zu lang für eine Vorgabedatei</translation>
    </message>
</context>
<context>
    <name>gameSession</name>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung. Jedes Gitter, das alle Vorgaben erfüllt, löst es.</translation>
    </message>
    <message>
        <source>No puzzle of the grade asked for came in time; this one is %1.</source>
        <translation>Kein Rätsel der gewünschten Stufe kam rechtzeitig; dieses ist %1.</translation>
    </message>
</context>
<context>
    <name>hint</name>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Spalte %1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>%1: every way to place this run in the free cells covers %2, so it is solid.</source>
        <translation>%1: Jede Möglichkeit, diesen Block in den freien Zellen unterzubringen, bedeckt %2, also ist diese Zelle gefüllt.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place this run in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1: Jede Möglichkeit, diesen Block in den freien Zellen unterzubringen, bedeckt %2, also sind diese Zellen gefüllt.</numerusform>
            <numerusform>%1: Jede Möglichkeit, diesen Block in den freien Zellen unterzubringen, bedeckt %2, also sind diese Zellen gefüllt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: every way to place these runs in the free cells covers %2, so it is solid.</source>
        <translation>%1: Jede Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, bedeckt %2, also ist diese Zelle gefüllt.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place these runs in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1: Jede Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, bedeckt %2, also sind diese Zellen gefüllt.</numerusform>
            <numerusform>%1: Jede Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, bedeckt %2, also sind diese Zellen gefüllt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place this run in the free cells reaches %2, so it is blank.</source>
        <translation>%1: Keine Möglichkeit, diesen Block in den freien Zellen unterzubringen, reicht bis %2, also ist diese Zelle leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place this run in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1: Keine Möglichkeit, diesen Block in den freien Zellen unterzubringen, reicht bis %2, also sind diese Zellen leer.</numerusform>
            <numerusform>%1: Keine Möglichkeit, diesen Block in den freien Zellen unterzubringen, reicht bis %2, also sind diese Zellen leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place these runs in the free cells reaches %2, so it is blank.</source>
        <translation>%1: Keine Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, reicht bis %2, also ist diese Zelle leer.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place these runs in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1: Keine Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, reicht bis %2, also sind diese Zellen leer.</numerusform>
            <numerusform>%1: Keine Möglichkeit, diese Blöcke in den freien Zellen unterzubringen, reicht bis %2, also sind diese Zellen leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, füllt jede Möglichkeit, diesen Block unterzubringen, %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, füllt jede Möglichkeit, diese Blöcke unterzubringen, %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 blank.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, lässt jede Möglichkeit, diesen Block unterzubringen, %2 leer.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 blank.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, lässt jede Möglichkeit, diese Blöcke unterzubringen, %2 leer.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid and %3 blank.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, füllt jede Möglichkeit, diesen Block unterzubringen, %2 und lässt %3 leer.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid and %3 blank.</source>
        <translation>%1: Mit den Markierungen, die sie schon enthält, füllt jede Möglichkeit, diese Blöcke unterzubringen, %2 und lässt %3 leer.</translation>
    </message>
    <message>
        <source>%1: the clue is 0, so every cell is blank.</source>
        <translation>%1: Die Vorgabe ist 0, also ist jede Zelle leer.</translation>
    </message>
    <message>
        <source>%1: the solid marks already form the clue, so every other cell is blank.</source>
        <translation>%1: Die gefüllten Zellen ergeben schon die Vorgabe, also ist jede andere Zelle leer.</translation>
    </message>
    <message>
        <source>%1: this run fills all %2 cells, so every cell is solid.</source>
        <translation>%1: Dieser Block füllt alle %2 Zellen, also ist jede Zelle gefüllt.</translation>
    </message>
    <message>
        <source>%1: these runs, one blank apart, fill all %2 cells, so every cell is settled.</source>
        <translation>%1: Diese Blöcke füllen mit je einer leeren Zelle dazwischen alle %2 Zellen, also steht jede Zelle fest.</translation>
    </message>
    <message>
        <source>One mark is wrong; the highlighted row and column hold it.</source>
        <translation>Eine Markierung ist falsch; die hervorgehobene Zeile und Spalte enthalten sie.</translation>
    </message>
    <message numerus="yes">
        <source>%n marks are wrong; the highlighted rows and columns hold them.</source>
        <translation>
            <numerusform>%n Markierung ist falsch; die hervorgehobenen Zeilen und Spalten enthalten sie.</numerusform>
            <numerusform>%n Markierungen sind falsch; die hervorgehobenen Zeilen und Spalten enthalten sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing more can be deduced from the marks.</source>
        <translation>Aus den Markierungen lässt sich nichts mehr ableiten.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A nonogram puzzle game.</source>
        <translation>Ein Nonogramm-Rätselspiel.</translation>
    </message>
    <message>
        <source>A puzzle file to open (.non or webpbn XML).</source>
        <translation>Eine zu öffnende Rätseldatei (.non oder webpbn-XML).</translation>
    </message>
    <message>
        <source>tallyweft opens one puzzle file at a time.</source>
        <translation>tallyweft öffnet eine Rätseldatei auf einmal.</translation>
    </message>
</context>
<context>
    <name>recordsStore</name>
    <message>
        <source>it does not read as records and cannot be moved aside</source>
        <translation>sie liest sich nicht als Statistik und kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the game is not one the records can hold</source>
        <translation>das Spiel ist keines, das die Statistik aufnehmen kann</translation>
    </message>
</context>
<context>
    <name>recordtext</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
</context>
<context>
    <name>settingsDialog</name>
    <message>
        <source>Default Rows</source>
        <translation>Standardgröße: Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Click mode</source>
        <translation>Klickmodus</translation>
    </message>
    <message>
        <source>left and right click</source>
        <translation>Links- und Rechtsklick</translation>
    </message>
    <message>
        <source>left click or tap</source>
        <translation>Linksklick oder Tippen</translation>
    </message>
    <message>
        <source>Puzzle field size: </source>
        <translation>Zellengröße: </translation>
    </message>
    <message>
        <source>&quot;Solid&quot; color</source>
        <translation>Farbe „Gefüllt“</translation>
    </message>
    <message>
        <source>&quot;Blank&quot; mark color</source>
        <translation>Farbe der Markierung „Leer“</translation>
    </message>
    <message>
        <source>Undecided field color</source>
        <translation>Farbe offener Zellen</translation>
    </message>
    <message>
        <source>Hint &quot;Solid&quot; color</source>
        <translation>Hinweisfarbe „Gefüllt“</translation>
    </message>
    <message>
        <source>Hint &quot;Blank&quot; color</source>
        <translation>Hinweisfarbe „Leer“</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Grey out finished clues</source>
        <translation>Erledigte Vorgaben ausgrauen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>settingsFile</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>ihr Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>settingsStore</name>
    <message>
        <source>it is not a file that can be read</source>
        <translation>sie ist keine lesbare Datei</translation>
    </message>
    <message>
        <source>it would grow larger than a settings file can be</source>
        <translation>sie würde größer, als eine Einstellungsdatei sein kann</translation>
    </message>
    <message>
        <source>its lines could not be made to hold the new settings</source>
        <translation>ihre Zeilen konnten die neuen Einstellungen nicht aufnehmen</translation>
    </message>
    <message>
        <source>its damaged original could not be kept</source>
        <translation>ihr beschädigtes Original konnte nicht aufbewahrt werden</translation>
    </message>
</context>
<context>
    <name>statisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Puzzle of the day: current streak %1, best streak %2</source>
        <translation>Rätsel des Tages: aktuelle Serie %1, beste Serie %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Beste Serie</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Noch kein Rätsel gelöst.</translation>
    </message>
</context>
<context>
    <name>unfinishedGamesDialog</name>
    <message>
        <source>Unfinished games</source>
        <translation>Ungelöste Spiele</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove &amp;all</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>A puzzle from a file</source>
        <translation>Ein Rätsel aus einer Datei</translation>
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
        <translation>Dieses Spiel endgültig entfernen?</translation>
    </message>
    <message>
        <source>Remove all %1 unfinished games for good?</source>
        <translation>Alle %1 ungelösten Spiele endgültig entfernen?</translation>
    </message>
</context>
</TS>
