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
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>Das letzte Spiel konnte nicht gelesen werden. Die Datei wurde unverändert neben %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Das ist kein Rätselcode. Ein Code sieht so aus: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Dieser Rätselcode enthält ein Zeichen, das in keinem Code vorkommt.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside 3 to 30.</source>
        <translation>Dieser Rätselcode nennt eine Größe außerhalb von 3 bis 30.</translation>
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
        <source>&lt;h2&gt;What are nonograms?&lt;/h2&gt;&lt;p&gt;Nonograms are logic puzzles played on a rectangular grid of cells. Each cell is either coloured (a solid) or left&lt;br&gt;blank (an X). At the start every cell is empty, and your task is to find out which of the cells are coloured and which&lt;br&gt;are not, using nothing but the numbers printed beside the grid.&lt;/p&gt;&lt;p&gt;Every row and every column carries a clue: a series of numbers that tells how many solids the line holds and how&lt;br&gt;they are grouped. The clue (3 1 2) means, from left to right: a run of 3 consecutive solids, one or more blanks, a&lt;br&gt;single solid, more blanks, and a run of 2 consecutive solids. In a row of 10 cells, (-###-#--##) and (###-#-##--)&lt;br&gt;are two possible arrangements, where # is a solid and - a blank. Because the rows and the columns both have clues,&lt;br&gt;only one arrangement is correct, and the puzzle is to find it. A clue of 0 means that the line holds no solid at all.&lt;/p&gt;&lt;h2&gt;How to play&lt;/h2&gt;&lt;p&gt;Choose New game from the Game menu and enter the number of rows and columns of the field, from 3 to 30 each.&lt;br&gt;Generating the puzzle can take a few seconds for big ones; every puzzle can be solved by logic alone, without guessing.&lt;/p&gt;&lt;p&gt;All cells start blank. Click a cell to mark it solid; hold the button down and drag to mark larger areas in one stroke;&lt;br&gt;click a marked cell again to revert it. A right click (and drag) marks cells you know to be blank, shown by an X in&lt;br&gt;the cell: that is only a convenience and not needed for solving. In the click mode &quot;left click or tap&quot;, chosen in the&lt;br&gt;settings, the three coloured buttons above the puzzle choose what the left button paints. The row and the column under&lt;br&gt;the pointer are highlighted, and a thin gap after every fifth row and column helps with counting.&lt;/p&gt;&lt;p&gt;Every move is checked automatically, and you are told at once when the puzzle is solved. Undo and redo single cells with the arrow buttons, Ctrl+Z and Ctrl+Shift+Z.&lt;/p&gt;&lt;p&gt;The &quot;Show solution&quot; button shows the remaining solids in grey and possible mistakes (blanks marked as solids) in&lt;br&gt;red; pressing the button again hides the solution. Restart game clears all your marks, and Settings changes the&lt;br&gt;colours, the size of the cells, the click mode and the size that new games start with.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Was sind Nonogramme?&lt;/h2&gt;&lt;p&gt;Nonogramme sind Logikrätsel auf einem rechteckigen Gitter aus Zellen. Jede Zelle ist entweder gefüllt (farbig) oder&lt;br&gt;bleibt leer (ein X). Zu Beginn ist jede Zelle offen, und Ihre Aufgabe ist es herauszufinden, welche Zellen gefüllt&lt;br&gt;sind und welche nicht, allein mit Hilfe der Zahlen neben dem Gitter.&lt;/p&gt;&lt;p&gt;Jede Zeile und jede Spalte trägt eine Vorgabe: eine Folge von Zahlen, die angibt, wie viele gefüllte Zellen die Linie&lt;br&gt;enthält und wie sie gruppiert sind. Die Vorgabe (3 1 2) bedeutet von links nach rechts: ein Block aus 3 gefüllten&lt;br&gt;Zellen hintereinander, eine oder mehrere leere, eine einzelne gefüllte Zelle, weitere leere und ein Block aus 2&lt;br&gt;gefüllten Zellen hintereinander. In einer Zeile mit 10 Zellen sind (-###-#--##) und (###-#-##--) zwei mögliche&lt;br&gt;Anordnungen, wobei # eine gefüllte und - eine leere Zelle ist. Da die Zeilen wie die Spalten Vorgaben haben, ist nur&lt;br&gt;eine Anordnung richtig, und das Rätsel besteht darin, sie zu finden. Die Vorgabe 0 bedeutet, dass die Linie überhaupt&lt;br&gt;keine gefüllte Zelle enthält.&lt;/p&gt;&lt;h2&gt;So wird gespielt&lt;/h2&gt;&lt;p&gt;Wählen Sie „Neues Spiel“ im Menü „Spiel“ und geben Sie die Anzahl der Zeilen und Spalten des Feldes ein, jeweils von 3&lt;br&gt;bis 30. Das Erzeugen großer Rätsel kann einige Sekunden dauern; jedes Rätsel lässt sich allein durch Logik lösen, ohne&lt;br&gt;zu raten.&lt;/p&gt;&lt;p&gt;Alle Zellen sind zu Beginn offen. Klicken Sie auf eine Zelle, um sie zu füllen; halten Sie die Maustaste gedrückt und&lt;br&gt;ziehen Sie, um größere Bereiche in einem Zug zu markieren; ein erneuter Klick auf eine markierte Zelle nimmt die&lt;br&gt;Markierung zurück. Ein Rechtsklick (und Ziehen) markiert Zellen, von denen Sie wissen, dass sie leer sind, mit einem&lt;br&gt;X: Das ist nur eine Gedächtnisstütze und zum Lösen nicht nötig. Im Klickmodus „Linksklick oder Tippen“, der in den&lt;br&gt;Einstellungen gewählt wird, bestimmen die drei farbigen Knöpfe über dem Rätsel, was die linke Maustaste malt. Die&lt;br&gt;Zeile und die Spalte unter dem Mauszeiger werden hervorgehoben, und eine schmale Lücke nach jeder fünften Zeile und&lt;br&gt;Spalte hilft beim Zählen.&lt;/p&gt;&lt;p&gt;Jeder Zug wird automatisch geprüft, und Sie erfahren sofort, wenn das Rätsel gelöst ist. Einzelne Zellen nehmen Sie&lt;br&gt;mit den Pfeilknöpfen, Strg+Z und Strg+Umschalt+Z zurück und wiederholen sie.&lt;/p&gt;&lt;p&gt;Der Knopf „Lösung zeigen“ zeigt die noch fehlenden gefüllten Zellen in Grau und mögliche Fehler (als gefüllt markierte&lt;br&gt;leere Zellen) in Rot; ein weiterer Druck auf den Knopf verbirgt die Lösung wieder. „Spiel neu starten“ löscht alle&lt;br&gt;Ihre Markierungen, und „Einstellungen“ ändert die Farben, die Größe der Zellen, den Klickmodus und die Größe, mit der&lt;br&gt;neue Spiele beginnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keyboard and hints&lt;/h2&gt;&lt;p&gt;The arrow keys move a frame over the cells. Space marks the framed cell as the left button would, X as the&lt;br&gt;right button would; hold Shift, press Space or X and move with the arrows to mark a whole stroke, which ends when&lt;br&gt;you let go of Shift. Hint (Ctrl+H, in the Game menu) shows where a next step can be found and why, or how many&lt;br&gt;marks are wrong; it changes no cell. &quot;Grey out finished clues&quot; in the settings strikes through the clue numbers&lt;br&gt;your marks have settled.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tastatur und Hinweise&lt;/h2&gt;&lt;p&gt;Die Pfeiltasten bewegen einen Rahmen über die Zellen. Die Leertaste markiert die umrahmte Zelle wie die linke&lt;br&gt;Maustaste, X wie die rechte; halten Sie die Umschalttaste, drücken Sie Leertaste oder X und bewegen Sie den Rahmen mit&lt;br&gt;den Pfeiltasten, um einen ganzen Zug zu markieren, der endet, wenn Sie die Umschalttaste loslassen. „Hinweis“ (Strg+H,&lt;br&gt;im Menü „Spiel“) zeigt, wo sich ein nächster Schritt finden lässt und warum, oder wie viele Markierungen falsch sind;&lt;br&gt;er ändert keine Zelle. „Erledigte Vorgaben ausgrauen“ in den Einstellungen streicht die Zahlen der Vorgaben durch, die&lt;br&gt;Ihre Markierungen schon festlegen.&lt;/p&gt;</translation>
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
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 ist kein Rätsel, das dieses Spiel öffnen kann: %2</translation>
    </message>
    <message>
        <source>The board shows puzzles of %1 to %2 rows and columns; this one has %3 columns and %4 rows.</source>
        <translation>Das Spielfeld zeigt Rätsel mit %1 bis %2 Zeilen und Spalten; dieses hat %3 Spalten und %4 Zeilen.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Dieses Rätsel hat keine Lösung: Kein Gitter erfüllt alle seine Vorgaben.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung. Jedes Gitter, das alle Vorgaben erfüllt, löst es.</translation>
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
        <source>The puzzle could not be saved to %1.</source>
        <translation>Das Rätsel konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>the file is larger than a clue file can be (64 KiB).</source>
        <translation>die Datei ist größer, als eine Vorgabedatei sein kann (64 KiB).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>die Zeile ist zu lang.</translation>
    </message>
    <message>
        <source>the line is neither a keyword nor a clue.</source>
        <translation>die Zeile ist weder ein Schlüsselwort noch eine Vorgabe.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>dies wurde schon einmal angegeben.</translation>
    </message>
    <message>
        <source>the size must be a number from 1 to 30.</source>
        <translation>die Größe muss eine Zahl von 1 bis 30 sein.</translation>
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
        <source>a clue holds something other than numbers and commas.</source>
        <translation>eine Vorgabe enthält etwas anderes als Zahlen und Kommas.</translation>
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
        <source>&lt;h2&gt;Keeping and sharing puzzles&lt;/h2&gt;&lt;p&gt;The game on the board is kept on disk after every change: Continue last game, in the Game menu, brings it&lt;br&gt;back after the game was closed. Copy puzzle code puts a short code for the puzzle on the clipboard, and Open&lt;br&gt;puzzle code makes the same puzzle from it on any machine. Open puzzle file plays a puzzle from a .non clue file,&lt;br&gt;made by this game or another one, and Save puzzle file writes the current puzzle&apos;s clues to such a file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Rätsel aufheben und teilen&lt;/h2&gt;&lt;p&gt;Das Spiel auf dem Feld wird nach jeder Änderung gespeichert: „Letztes Spiel fortsetzen“ im Menü „Spiel“&lt;br&gt;holt es zurück, nachdem das Spiel geschlossen wurde. „Rätselcode kopieren“ legt einen kurzen Code für das Rätsel in&lt;br&gt;die Zwischenablage, und „Rätselcode öffnen“ erzeugt daraus auf jedem Rechner dasselbe Rätsel. „Rätseldatei öffnen“&lt;br&gt;spielt ein Rätsel aus einer .non-Vorgabedatei, von diesem oder einem anderen Spiel, und „Rätseldatei speichern“&lt;br&gt;schreibt die Vorgaben des aktuellen Rätsels in eine solche Datei.&lt;/p&gt;</translation>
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
</TS>
