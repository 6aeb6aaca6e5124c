<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Copy puzzle code</source>
        <translation>&amp;Copier le code de la grille</translation>
    </message>
    <message>
        <source>&amp;Open puzzle code...</source>
        <translation>&amp;Ouvrir un code de grille...</translation>
    </message>
    <message>
        <source>Con&amp;tinue last game</source>
        <translation>Con&amp;tinuer la dernière partie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Afficher la solution</translation>
    </message>
    <message>
        <source>Well done</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>You have solved the puzzle!</source>
        <translation>Vous avez résolu la grille&#xa0;!</translation>
    </message>
    <message>
        <source>Hide solution</source>
        <translation>Masquer la solution</translation>
    </message>
    <message>
        <source>A game is running. Quit game and start new?</source>
        <translation>Une partie est en cours. L’abandonner et en commencer une nouvelle&#xa0;?</translation>
    </message>
    <message>
        <source>Open puzzle code</source>
        <translation>Ouvrir un code de grille</translation>
    </message>
    <message>
        <source>Puzzle code:</source>
        <translation>Code de grille&#xa0;:</translation>
    </message>
    <message>
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>La dernière partie n’a pas pu être lue. Le fichier a été mis de côté, inchangé, à côté de %1.</translation>
    </message>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Ceci n’est pas un code de grille. Un code ressemble à ceci&#xa0;: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Ce code de grille contient un caractère qu’aucun code ne contient.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside 3 to 30.</source>
        <translation>Ce code de grille indique une taille en dehors de 3 à 30.</translation>
    </message>
    <message>
        <source>This puzzle code has a typo: its last character does not match the rest.</source>
        <translation>Ce code de grille contient une faute de frappe&#xa0;: son dernier caractère ne correspond pas au reste.</translation>
    </message>
    <message>
        <source>This puzzle code names no puzzle that this game makes.</source>
        <translation>Ce code de grille ne désigne aucune grille que ce jeu crée.</translation>
    </message>
    <message>
        <source>Restart game?</source>
        <translation>Recommencer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>A game is running. Quit anyway?</source>
        <translation>Une partie est en cours. Quitter quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;h2&gt;What are nonograms?&lt;/h2&gt;&lt;p&gt;Nonograms are logic puzzles played on a rectangular grid of cells. Each cell is either coloured (a solid) or left&lt;br&gt;blank (an X). At the start every cell is empty, and your task is to find out which of the cells are coloured and which&lt;br&gt;are not, using nothing but the numbers printed beside the grid.&lt;/p&gt;&lt;p&gt;Every row and every column carries a clue: a series of numbers that tells how many solids the line holds and how&lt;br&gt;they are grouped. The clue (3 1 2) means, from left to right: a run of 3 consecutive solids, one or more blanks, a&lt;br&gt;single solid, more blanks, and a run of 2 consecutive solids. In a row of 10 cells, (-###-#--##) and (###-#-##--)&lt;br&gt;are two possible arrangements, where # is a solid and - a blank. Because the rows and the columns both have clues,&lt;br&gt;only one arrangement is correct, and the puzzle is to find it. A clue of 0 means that the line holds no solid at all.&lt;/p&gt;&lt;h2&gt;How to play&lt;/h2&gt;&lt;p&gt;Choose New game from the Game menu and enter the number of rows and columns of the field, from 3 to 30 each.&lt;br&gt;Generating the puzzle can take a few seconds for big ones; every puzzle can be solved by logic alone, without guessing.&lt;/p&gt;&lt;p&gt;All cells start blank. Click a cell to mark it solid; hold the button down and drag to mark larger areas in one stroke;&lt;br&gt;click a marked cell again to revert it. A right click (and drag) marks cells you know to be blank, shown by an X in&lt;br&gt;the cell: that is only a convenience and not needed for solving. In the click mode &quot;left click or tap&quot;, chosen in the&lt;br&gt;settings, the three coloured buttons above the puzzle choose what the left button paints. The row and the column under&lt;br&gt;the pointer are highlighted, and a thin gap after every fifth row and column helps with counting.&lt;/p&gt;&lt;p&gt;Every move is checked automatically, and you are told at once when the puzzle is solved. Undo and redo single cells with the arrow buttons, Ctrl+Z and Ctrl+Shift+Z.&lt;/p&gt;&lt;p&gt;The &quot;Show solution&quot; button shows the remaining solids in grey and possible mistakes (blanks marked as solids) in&lt;br&gt;red; pressing the button again hides the solution. Restart game clears all your marks, and Settings changes the&lt;br&gt;colours, the size of the cells, the click mode and the size that new games start with.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Qu’est-ce qu’un nonogramme&#xa0;?&lt;/h2&gt;&lt;p&gt;Les nonogrammes sont des casse-tête logiques qui se jouent sur une grille rectangulaire de cases. Chaque case est soit&lt;br&gt;noircie (une case pleine), soit laissée vide (un X). Au départ, aucune case n’est décidée, et votre tâche consiste à&lt;br&gt;trouver quelles cases sont noircies et lesquelles ne le sont pas, à l’aide des seuls nombres inscrits à côté de la&lt;br&gt;grille.&lt;/p&gt;&lt;p&gt;Chaque ligne et chaque colonne porte une indication&#xa0;: une suite de nombres qui dit combien de cases pleines la ligne&lt;br&gt;contient et comment elles sont groupées. L’indication (3 1 2) signifie, de gauche à droite&#xa0;: un bloc de 3 cases&lt;br&gt;pleines consécutives, une ou plusieurs cases vides, une seule case pleine, d’autres cases vides, et un bloc de 2 cases&lt;br&gt;pleines consécutives. Dans une ligne de 10 cases, (-###-#--##) et (###-#-##--) sont deux dispositions possibles, où #&lt;br&gt;est une case pleine et - une case vide. Comme les lignes et les colonnes ont toutes leur indication, une seule&lt;br&gt;disposition est correcte, et le but est de la trouver. Une indication de 0 signifie que la ligne ne contient aucune&lt;br&gt;case pleine.&lt;/p&gt;&lt;h2&gt;Comment jouer&lt;/h2&gt;&lt;p&gt;Choisissez Nouvelle partie dans le menu Jeu et saisissez le nombre de lignes et de colonnes de la grille, de 3 à 30&lt;br&gt;chacun. La création d’une grande grille peut prendre quelques secondes&#xa0;; chaque grille se résout par la seule logique,&lt;br&gt;sans rien deviner.&lt;/p&gt;&lt;p&gt;Toutes les cases sont vides au départ. Cliquez sur une case pour la noircir&#xa0;; maintenez le bouton enfoncé et faites&lt;br&gt;glisser pour marquer de plus grandes zones d’un seul trait&#xa0;; cliquez à nouveau sur une case marquée pour l’effacer. Un&lt;br&gt;clic droit (et un glissement) marque les cases que vous savez vides, indiquées par un X&#xa0;: ce n’est qu’une aide,&lt;br&gt;inutile pour résoudre la grille. Dans le mode de clic «&#xa0;clic gauche ou toucher&#xa0;», choisi dans les paramètres, les&lt;br&gt;trois boutons colorés au-dessus de la grille choisissent ce que peint le bouton gauche. La ligne et la colonne sous le&lt;br&gt;pointeur sont surlignées, et un mince espace après chaque cinquième ligne et colonne aide à compter.&lt;/p&gt;&lt;p&gt;Chaque coup est vérifié automatiquement, et vous êtes averti dès que la grille est résolue. Annulez et rétablissez une&lt;br&gt;case à la fois avec les boutons fléchés, Ctrl+Z et Ctrl+Maj+Z.&lt;/p&gt;&lt;p&gt;Le bouton «&#xa0;Afficher la solution&#xa0;» montre en gris les cases pleines qui manquent et en rouge les erreurs possibles&lt;br&gt;(cases vides marquées pleines)&#xa0;; un nouvel appui sur le bouton masque la solution. Recommencer la partie efface toutes&lt;br&gt;vos marques, et Paramètres change les couleurs, la taille des cases, le mode de clic et la taille des nouvelles&lt;br&gt;parties.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keyboard and hints&lt;/h2&gt;&lt;p&gt;The arrow keys move a frame over the cells. Space marks the framed cell as the left button would, X as the&lt;br&gt;right button would; hold Shift, press Space or X and move with the arrows to mark a whole stroke, which ends when&lt;br&gt;you let go of Shift. Hint (Ctrl+H, in the Game menu) shows where a next step can be found and why, or how many&lt;br&gt;marks are wrong; it changes no cell. &quot;Grey out finished clues&quot; in the settings strikes through the clue numbers&lt;br&gt;your marks have settled.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Clavier et indices&lt;/h2&gt;&lt;p&gt;Les touches fléchées déplacent un cadre sur les cases. Espace marque la case encadrée comme le ferait le bouton&lt;br&gt;gauche, X comme le bouton droit&#xa0;; maintenez Maj, appuyez sur Espace ou X et déplacez le cadre avec les flèches pour&lt;br&gt;marquer tout un trait, qui se termine lorsque vous relâchez Maj. Indice (Ctrl+H, dans le menu Jeu) montre où trouver&lt;br&gt;une prochaine étape et pourquoi, ou combien de marques sont fausses&#xa0;; il ne change aucune case. «&#xa0;Griser les&lt;br&gt;indications terminées&#xa0;» dans les paramètres barre les nombres des indications que vos marques ont déjà réglés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About tallyweft</source>
        <translation>À propos de tallyweft</translation>
    </message>
    <message>
        <source>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;A nonogram puzzle game: every puzzle is generated for you and can be solved by logic alone.&lt;/p&gt;&lt;p&gt;Made by the tallyweft developers.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;tallyweft %1&lt;/h3&gt;&lt;p&gt;Un jeu de nonogrammes&#xa0;: chaque grille est générée pour vous et se résout par la seule logique.&lt;/p&gt;&lt;p&gt;Créé par les développeurs de tallyweft.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Open puzzle &amp;file...</source>
        <translation>Ouvrir un &amp;fichier de grille...</translation>
    </message>
    <message>
        <source>Sa&amp;ve puzzle file...</source>
        <translation>&amp;Enregistrer le fichier de grille...</translation>
    </message>
    <message>
        <source>Open puzzle file</source>
        <translation>Ouvrir un fichier de grille</translation>
    </message>
    <message>
        <source>Save puzzle file</source>
        <translation>Enregistrer le fichier de grille</translation>
    </message>
    <message>
        <source>Nonogram clue files (*.non)</source>
        <translation>Fichiers d’indications de nonogramme (*.non)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 n’est pas une grille que ce jeu peut ouvrir&#xa0;: %2</translation>
    </message>
    <message>
        <source>The board shows puzzles of %1 to %2 rows and columns; this one has %3 columns and %4 rows.</source>
        <translation>Le plateau affiche des grilles de %1 à %2 lignes et colonnes&#xa0;; celle-ci a %3 colonnes et %4 lignes.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Cette grille n’a pas de solution&#xa0;: aucun remplissage ne satisfait toutes ses indications.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Cette grille a plus d’une solution. Tout remplissage qui satisfait toutes les indications la résout.</translation>
    </message>
    <message>
        <source>Solving the puzzle...</source>
        <translation>Résolution de la grille...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to %1.</source>
        <translation>La grille n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>the file is larger than a clue file can be (64 KiB).</source>
        <translation>le fichier dépasse la taille d’un fichier d’indications (64 Kio).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>la ligne est trop longue.</translation>
    </message>
    <message>
        <source>the line is neither a keyword nor a clue.</source>
        <translation>la ligne n’est ni un mot-clé ni une indication.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>ceci a déjà été donné.</translation>
    </message>
    <message>
        <source>the size must be a number from 1 to 30.</source>
        <translation>la taille doit être un nombre de 1 à 30.</translation>
    </message>
    <message>
        <source>the width is missing.</source>
        <translation>la largeur manque.</translation>
    </message>
    <message>
        <source>the height is missing.</source>
        <translation>la hauteur manque.</translation>
    </message>
    <message>
        <source>the rows section is missing.</source>
        <translation>la section «&#xa0;rows&#xa0;» manque.</translation>
    </message>
    <message>
        <source>the columns section is missing.</source>
        <translation>la section «&#xa0;columns&#xa0;» manque.</translation>
    </message>
    <message>
        <source>this section has fewer clues than lines.</source>
        <translation>cette section a moins d’indications que de lignes.</translation>
    </message>
    <message>
        <source>a clue outside a section, or one too many.</source>
        <translation>une indication hors d’une section, ou une de trop.</translation>
    </message>
    <message>
        <source>a clue holds something other than numbers and commas.</source>
        <translation>une indication contient autre chose que des nombres et des virgules.</translation>
    </message>
    <message>
        <source>a 0 beside other numbers.</source>
        <translation>un 0 à côté d’autres nombres.</translation>
    </message>
    <message>
        <source>the clue&apos;s runs do not fit the line.</source>
        <translation>les blocs de l’indication ne tiennent pas dans la ligne.</translation>
    </message>
    <message>
        <source>the rows and the columns have different numbers of solid cells.</source>
        <translation>les lignes et les colonnes ont des nombres différents de cases pleines.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keeping and sharing puzzles&lt;/h2&gt;&lt;p&gt;The game on the board is kept on disk after every change: Continue last game, in the Game menu, brings it&lt;br&gt;back after the game was closed. Copy puzzle code puts a short code for the puzzle on the clipboard, and Open&lt;br&gt;puzzle code makes the same puzzle from it on any machine. Open puzzle file plays a puzzle from a .non clue file,&lt;br&gt;made by this game or another one, and Save puzzle file writes the current puzzle&apos;s clues to such a file.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Garder et partager des grilles&lt;/h2&gt;&lt;p&gt;La partie en cours est enregistrée sur le disque après chaque changement&#xa0;: Continuer la dernière partie,&lt;br&gt;dans le menu Jeu, la ramène après la fermeture du jeu. Copier le code de la grille place un code court de la grille&lt;br&gt;dans le presse-papiers, et Ouvrir un code de grille recrée la même grille à partir de ce code, sur n’importe quelle&lt;br&gt;machine. Ouvrir un fichier de grille joue une grille d’un fichier d’indications .non, faite par ce jeu ou par un autre,&lt;br&gt;et Enregistrer le fichier de grille écrit les indications de la grille en cours dans un tel fichier.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>dimensionDialog</name>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Puzzle dimensions</source>
        <translation>Dimensions de la grille</translation>
    </message>
</context>
<context>
    <name>hint</name>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Ligne %1 (%2)</translation>
    </message>
    <message>
        <source>Column %1 (%2)</source>
        <translation>Colonne %1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>colonnes %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>lignes %1</translation>
    </message>
    <message>
        <source>%1: every way to place this run in the free cells covers %2, so it is solid.</source>
        <translation>%1&#xa0;: toute façon de placer ce bloc dans les cases libres couvre %2, donc cette case est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place this run in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1&#xa0;: toute façon de placer ce bloc dans les cases libres couvre %2, donc ces cases sont pleines.</numerusform>
            <numerusform>%1&#xa0;: toute façon de placer ce bloc dans les cases libres couvre %2, donc ces cases sont pleines.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: every way to place these runs in the free cells covers %2, so it is solid.</source>
        <translation>%1&#xa0;: toute façon de placer ces blocs dans les cases libres couvre %2, donc cette case est pleine.</translation>
    </message>
    <message numerus="yes">
        <source>%1: every way to place these runs in the free cells covers %2, so they are solid.</source>
        <translation>
            <numerusform>%1&#xa0;: toute façon de placer ces blocs dans les cases libres couvre %2, donc ces cases sont pleines.</numerusform>
            <numerusform>%1&#xa0;: toute façon de placer ces blocs dans les cases libres couvre %2, donc ces cases sont pleines.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place this run in the free cells reaches %2, so it is blank.</source>
        <translation>%1&#xa0;: aucune façon de placer ce bloc dans les cases libres n’atteint %2, donc cette case est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place this run in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1&#xa0;: aucune façon de placer ce bloc dans les cases libres n’atteint %2, donc ces cases sont vides.</numerusform>
            <numerusform>%1&#xa0;: aucune façon de placer ce bloc dans les cases libres n’atteint %2, donc ces cases sont vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no way to place these runs in the free cells reaches %2, so it is blank.</source>
        <translation>%1&#xa0;: aucune façon de placer ces blocs dans les cases libres n’atteint %2, donc cette case est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%1: no way to place these runs in the free cells reaches %2, so they are blank.</source>
        <translation>
            <numerusform>%1&#xa0;: aucune façon de placer ces blocs dans les cases libres n’atteint %2, donc ces cases sont vides.</numerusform>
            <numerusform>%1&#xa0;: aucune façon de placer ces blocs dans les cases libres n’atteint %2, donc ces cases sont vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ce bloc noircit %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ces blocs noircit %2.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 blank.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ce bloc laisse %2 en blanc.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 blank.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ces blocs laisse %2 en blanc.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place this run makes %2 solid and %3 blank.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ce bloc noircit %2 et laisse %3 en blanc.</translation>
    </message>
    <message>
        <source>%1: with the marks it already holds, every way to place these runs makes %2 solid and %3 blank.</source>
        <translation>%1&#xa0;: avec les marques qu’elle contient déjà, toute façon de placer ces blocs noircit %2 et laisse %3 en blanc.</translation>
    </message>
    <message>
        <source>%1: the clue is 0, so every cell is blank.</source>
        <translation>%1&#xa0;: l’indication est 0, donc toutes les cases sont vides.</translation>
    </message>
    <message>
        <source>%1: the solid marks already form the clue, so every other cell is blank.</source>
        <translation>%1&#xa0;: les cases pleines forment déjà l’indication, donc toutes les autres cases sont vides.</translation>
    </message>
    <message>
        <source>%1: this run fills all %2 cells, so every cell is solid.</source>
        <translation>%1&#xa0;: ce bloc remplit les %2 cases, donc toutes les cases sont pleines.</translation>
    </message>
    <message>
        <source>%1: these runs, one blank apart, fill all %2 cells, so every cell is settled.</source>
        <translation>%1&#xa0;: ces blocs, séparés chacun par une case vide, remplissent les %2 cases, donc chaque case est décidée.</translation>
    </message>
    <message>
        <source>One mark is wrong; the highlighted row and column hold it.</source>
        <translation>Une marque est fausse&#xa0;; la ligne et la colonne surlignées la contiennent.</translation>
    </message>
    <message numerus="yes">
        <source>%n marks are wrong; the highlighted rows and columns hold them.</source>
        <translation>
            <numerusform>%n marque est fausse&#xa0;; les lignes et les colonnes surlignées la contiennent.</numerusform>
            <numerusform>%n marques sont fausses&#xa0;; les lignes et les colonnes surlignées les contiennent.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing more can be deduced from the marks.</source>
        <translation>Les marques ne permettent plus de rien déduire.</translation>
    </message>
</context>
<context>
    <name>settingsDialog</name>
    <message>
        <source>Default Rows</source>
        <translation>Lignes par défaut</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Click mode</source>
        <translation>Mode de clic</translation>
    </message>
    <message>
        <source>left and right click</source>
        <translation>clic gauche et clic droit</translation>
    </message>
    <message>
        <source>left click or tap</source>
        <translation>clic gauche ou toucher</translation>
    </message>
    <message>
        <source>Puzzle field size: </source>
        <translation>Taille des cases&#xa0;: </translation>
    </message>
    <message>
        <source>&quot;Solid&quot; color</source>
        <translation>Couleur «&#xa0;Pleine&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;Blank&quot; mark color</source>
        <translation>Couleur de la marque «&#xa0;Vide&#xa0;»</translation>
    </message>
    <message>
        <source>Undecided field color</source>
        <translation>Couleur des cases non décidées</translation>
    </message>
    <message>
        <source>Hint &quot;Solid&quot; color</source>
        <translation>Couleur d’indice «&#xa0;Pleine&#xa0;»</translation>
    </message>
    <message>
        <source>Hint &quot;Blank&quot; color</source>
        <translation>Couleur d’indice «&#xa0;Vide&#xa0;»</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Grey out finished clues</source>
        <translation>Griser les indications terminées</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
</TS>
