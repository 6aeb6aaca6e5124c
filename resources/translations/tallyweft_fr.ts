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
        <source>Solving the puzzle...</source>
        <translation>Résolution de la grille...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Unfinished games...</source>
        <translation>Parties inac&amp;hevées...</translation>
    </message>
    <message>
        <source>%1 – tallyweft</source>
        <translation>%1 – tallyweft</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>Design a pu&amp;zzle...</source>
        <translation>&amp;Dessiner une grille...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Stat&amp;istics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Puzzle of the day</source>
        <translation>&amp;Grille du jour</translation>
    </message>
    <message>
        <source>Grade: %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>Grade: none</source>
        <translation>Niveau : aucun</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>Solved in %1, with help.</source>
        <translation>Résolue en %1, avec aide.</translation>
    </message>
    <message>
        <source>Solved in %1.</source>
        <translation>Résolue en %1.</translation>
    </message>
</context>
<context>
    <name>designCreditsDialog</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Save design</source>
        <translation>Enregistrer le dessin</translation>
    </message>
</context>
<context>
    <name>designSizeDialog</name>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Design a puzzle</source>
        <translation>Dessiner une grille</translation>
    </message>
</context>
<context>
    <name>designerWindow</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Puzzle designer</source>
        <translation>Création de grille</translation>
    </message>
    <message>
        <source>&amp;Save puzzle file...</source>
        <translation>&amp;Enregistrer le fichier de grille...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Checking the clues...</source>
        <translation>Vérification des indications...</translation>
    </message>
    <message>
        <source>One solution. Grade: %1</source>
        <translation>Une solution. Niveau : %1</translation>
    </message>
    <message>
        <source>One solution, too hard to grade.</source>
        <translation>Une solution, trop difficile à évaluer.</translation>
    </message>
    <message>
        <source>Several solutions: the framed cells differ between two of them.</source>
        <translation>Plusieurs solutions : les cases encadrées diffèrent entre deux d’entre elles.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Aucune solution.</translation>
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
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
</context>
<context>
    <name>errortext</name>
    <message>
        <source>This is not a puzzle code. A code looks like 15x20-0884B9F-G.</source>
        <translation>Ceci n’est pas un code de grille. Un code ressemble à ceci&#xa0;: 15x20-0884B9F-G.</translation>
    </message>
    <message>
        <source>This puzzle code holds a character that no code has.</source>
        <translation>Ce code de grille contient un caractère qu’aucun code ne contient.</translation>
    </message>
    <message>
        <source>This puzzle code names a size outside %1 to %2.</source>
        <translation>Ce code de grille indique une taille en dehors de %1 à %2.</translation>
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
        <source>line %1: </source>
        <translation>ligne %1&#xa0;: </translation>
    </message>
    <message>
        <source>the file is larger than a puzzle file can be (%1 KiB).</source>
        <translation>le fichier dépasse la taille d’un fichier de grille (%1 Kio).</translation>
    </message>
    <message>
        <source>the line is too long.</source>
        <translation>la ligne est trop longue.</translation>
    </message>
    <message>
        <source>after rows or columns comes a number or nothing.</source>
        <translation>après rows ou columns vient un nombre ou rien.</translation>
    </message>
    <message>
        <source>this was given before.</source>
        <translation>ceci a déjà été donné.</translation>
    </message>
    <message>
        <source>the size must be a number from %1 to %2.</source>
        <translation>la taille doit être un nombre de %1 à %2.</translation>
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
        <source>a clue holds something other than numbers, commas and spaces.</source>
        <translation>une indication contient autre chose que des nombres, des virgules et des espaces.</translation>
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
        <source>the puzzle has several colours; this game plays black-and-white puzzles.</source>
        <translation>la grille a plusieurs couleurs ; ce jeu joue des grilles en noir et blanc.</translation>
    </message>
    <message>
        <source>the solution given in the file does not have a cell for every square of the board.</source>
        <translation>la solution donnée dans le fichier n’a pas une case pour chaque case de la grille.</translation>
    </message>
    <message>
        <source>the solution given in the file does not match the clues.</source>
        <translation>la solution donnée dans le fichier ne correspond pas aux indications.</translation>
    </message>
    <message>
        <source>the XML is malformed, or nests or repeats more than a puzzle file can.</source>
        <translation>le XML est mal formé, ou imbrique ou répète plus qu’un fichier de grille ne le peut.</translation>
    </message>
    <message>
        <source>the puzzle is not a grid of squares; this game plays square-grid puzzles.</source>
        <translation>la grille n’est pas faite de carrés ; ce jeu joue des grilles de carrés.</translation>
    </message>
    <message>
        <source>the file holds no puzzle.</source>
        <translation>le fichier ne contient aucune grille.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle this game can open: %2</source>
        <translation>%1 n’est pas une grille que ce jeu peut ouvrir&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>This puzzle has no solution: no grid satisfies all of its clues.</source>
        <translation>Cette grille n’a pas de solution&#xa0;: aucun remplissage ne satisfait toutes ses indications.</translation>
    </message>
    <message>
        <source>The last game could not be read. The file was kept aside, unchanged, beside %1.</source>
        <translation>La dernière partie n’a pas pu être lue. Le fichier a été mis de côté, inchangé, à côté de %1.</translation>
    </message>
    <message>
        <source>There is no unfinished game to continue.</source>
        <translation>Il n’y a aucune partie inachevée à continuer.</translation>
    </message>
    <message>
        <source>This game is being played in another window of tallyweft.</source>
        <translation>Cette partie est jouée dans une autre fenêtre de tallyweft.</translation>
    </message>
    <message>
        <source>Your game is not being saved: %1 cannot be written (%2). The game tries again after every move.</source>
        <translation>Votre partie n’est pas enregistrée : %1 ne peut pas être écrit (%2). Le jeu réessaie après chaque coup.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1 (%2). They apply until the game ends.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1 (%2). Ils s’appliquent jusqu’à la fin du jeu.</translation>
    </message>
    <message>
        <source>The puzzle could not be saved to %1 (%2).</source>
        <translation>La grille n’a pas pu être enregistrée dans %1 (%2).</translation>
    </message>
    <message>
        <source>This game is not in your records: %1 cannot be written (%2).</source>
        <translation>Cette partie n’est pas dans vos statistiques : %1 ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>its title, author or other text is too long for a clue file</source>
        <translation>son titre, son auteur ou un autre texte est trop long pour un fichier d’indications</translation>
    </message>
</context>
<context>
    <name>gameSession</name>
    <message>
        <source>This puzzle has more than one solution. Any grid that satisfies every clue solves it.</source>
        <translation>Cette grille a plus d’une solution. Tout remplissage qui satisfait toutes les indications la résout.</translation>
    </message>
    <message>
        <source>No puzzle of the grade asked for came in time; this one is %1.</source>
        <translation>Aucune grille du niveau demandé n’est venue à temps ; celle-ci est %1.</translation>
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
    <name>main</name>
    <message>
        <source>A nonogram puzzle game.</source>
        <translation>Un jeu de nonogrammes.</translation>
    </message>
    <message>
        <source>A puzzle file to open (.non or webpbn XML).</source>
        <translation>Un fichier de grille à ouvrir (.non ou XML de webpbn).</translation>
    </message>
    <message>
        <source>tallyweft opens one puzzle file at a time.</source>
        <translation>tallyweft ouvre un seul fichier de grille à la fois.</translation>
    </message>
</context>
<context>
    <name>recordsStore</name>
    <message>
        <source>it does not read as records and cannot be moved aside</source>
        <translation>il ne se lit pas comme des statistiques et ne peut pas être mis de côté</translation>
    </message>
    <message>
        <source>the game is not one the records can hold</source>
        <translation>la partie n’est pas de celles que les statistiques peuvent garder</translation>
    </message>
</context>
<context>
    <name>recordtext</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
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
<context>
    <name>settingsFile</name>
    <message>
        <source>its folder %1 cannot be made</source>
        <translation>son dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>settingsStore</name>
    <message>
        <source>it is not a file that can be read</source>
        <translation>ce n’est pas un fichier lisible</translation>
    </message>
    <message>
        <source>it would grow larger than a settings file can be</source>
        <translation>il deviendrait plus grand qu’un fichier de paramètres ne le peut</translation>
    </message>
    <message>
        <source>its lines could not be made to hold the new settings</source>
        <translation>ses lignes n’ont pas pu recevoir les nouveaux paramètres</translation>
    </message>
    <message>
        <source>its damaged original could not be kept</source>
        <translation>son original endommagé n’a pas pu être conservé</translation>
    </message>
</context>
<context>
    <name>statisticsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Puzzle of the day: current streak %1, best streak %2</source>
        <translation>Grille du jour : série en cours %1, meilleure série %2</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolues</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Median time</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Best streak</source>
        <translation>Meilleure série</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>No puzzle solved yet.</source>
        <translation>Aucune grille résolue pour l’instant.</translation>
    </message>
</context>
<context>
    <name>unfinishedGamesDialog</name>
    <message>
        <source>Unfinished games</source>
        <translation>Parties inachevées</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove &amp;all</source>
        <translation>Supprimer &amp;tout</translation>
    </message>
    <message>
        <source>A puzzle from a file</source>
        <translation>Une grille d’un fichier</translation>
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
        <translation>Supprimer cette partie définitivement ?</translation>
    </message>
    <message>
        <source>Remove all %1 unfinished games for good?</source>
        <translation>Supprimer définitivement les %1 parties inachevées ?</translation>
    </message>
</context>
</TS>
