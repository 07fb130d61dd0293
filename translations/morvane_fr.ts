<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AidTexts</name>
    <message>
        <source>Hint: clone to %1.</source>
        <translation>Indice&#xa0;: cloner en %1.</translation>
    </message>
    <message>
        <source>Hint: jump from %1 to %2.</source>
        <translation>Indice&#xa0;: sauter de %1 en %2.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Aucun coup à annuler.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>Aucun coup à rétablir.</translation>
    </message>
    <message>
        <source>The game is over: no hint.</source>
        <translation>La partie est terminée&#xa0;: pas d’indice.</translation>
    </message>
    <message>
        <source>Turn taken back.</source>
        <translation>Coup annulé.</translation>
    </message>
    <message>
        <source>Turn put back.</source>
        <translation>Coup rétabli.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Give up the game under way and start a new one?</source>
        <translation>Abandonner la partie en cours et en commencer une nouvelle&#xa0;?</translation>
    </message>
    <message>
        <source>Click the board or press Space for the next game.</source>
        <translation>Cliquez sur le plateau ou appuyez sur Espace pour la partie suivante.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name and what it holds</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>select</source>
        <translation>sélectionner</translation>
    </message>
    <message>
        <source>clone here</source>
        <translation>cloner ici</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>sauter ici</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>aucun coup</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>%1 cloned to %2.</source>
        <translation>%1 a cloné en %2.</translation>
    </message>
    <message>
        <source>%1 cloned to %2 and turned 1 piece.</source>
        <translation>%1 a cloné en %2 et retourné 1 pion.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cloned to %2 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 a cloné en %2 et retourné %n pion.</numerusform>
            <numerusform>%1 a cloné en %2 et retourné %n pions.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3.</source>
        <translation>%1 a sauté de %2 en %3.</translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3 and turned 1 piece.</source>
        <translation>%1 a sauté de %2 en %3 et retourné 1 pion.</translation>
    </message>
    <message numerus="yes">
        <source>%1 jumped from %2 to %3 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 a sauté de %2 en %3 et retourné %n pion.</numerusform>
            <numerusform>%1 a sauté de %2 en %3 et retourné %n pions.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game. %1 to move.</source>
        <translation>Nouvelle partie. Au tour de %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a side and its pieces</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1, %2, selected</source>
        <comment>the selected piece&apos;s cell and its side</comment>
        <translation>%1, %2, sélectionné</translation>
    </message>
    <message>
        <source>drop the selection</source>
        <translation>annuler la sélection</translation>
    </message>
    <message>
        <source>Red %1, Blue %2.</source>
        <comment>the pieces of each side</comment>
        <translation>Rouge %1, Bleu %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>unselected</source>
        <translation>désélectionné</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Niveau %1.</translation>
    </message>
    <message>
        <source>Two players.</source>
        <translation>Deux joueurs.</translation>
    </message>
    <message>
        <source>%1 checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 coché.</translation>
    </message>
    <message>
        <source>%1 not checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 non coché.</translation>
    </message>
    <message>
        <source>The computer is moving: wait for its move.</source>
        <translation>L’ordinateur joue : attendez son coup.</translation>
    </message>
    <message>
        <source>A move is being shown: wait for its end.</source>
        <translation>Un coup est en cours d’affichage : attendez sa fin.</translation>
    </message>
    <message>
        <source>%1 menu.</source>
        <comment>a menu opened from the one beside it</comment>
        <translation>Menu %1.</translation>
    </message>
</context>
<context>
    <name>EndTexts</name>
    <message>
        <source>Red wins %1 to %2.</source>
        <translation>Rouge gagne %1 à %2.</translation>
    </message>
    <message>
        <source>Blue wins %1 to %2.</source>
        <translation>Bleu gagne %1 à %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Match nul, %1 à %2.</translation>
    </message>
    <message>
        <source>A move was taken back and a hint was shown: this game is not ranked.</source>
        <translation>Un coup a été repris et un indice affiché&#xa0;: cette partie n’est pas classée.</translation>
    </message>
    <message>
        <source>A move was taken back: this game is not ranked.</source>
        <translation>Un coup a été repris&#xa0;: cette partie n’est pas classée.</translation>
    </message>
    <message>
        <source>A hint was shown: this game is not ranked.</source>
        <translation>Un indice a été affiché&#xa0;: cette partie n’est pas classée.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About programm</source>
        <translation>À propos du programme</translation>
    </message>
</context>
<context>
    <name>TFChampions</name>
    <message>
        <source>Champions</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Scores</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Champions</source>
        <translation>&amp;Palmarès</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Player and &amp;computer</source>
        <translation>Joueur contre l’&amp;ordinateur</translation>
    </message>
    <message>
        <source>Two &amp;players</source>
        <translation>Deux &amp;joueurs</translation>
    </message>
    <message>
        <source>Quick play (no animated)</source>
        <translation>Jeu rapide (sans animation)</translation>
    </message>
    <message>
        <source>&amp;About programm</source>
        <translation>À &amp;propos du programme</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Show whose &amp;turn</source>
        <translation>Montrer à qui est le &amp;tour</translation>
    </message>
    <message>
        <source>Show &amp;legal moves</source>
        <translation>Montrer les coups &amp;légaux</translation>
    </message>
    <message>
        <source>Mark the &amp;last move</source>
        <translation>Marquer le &amp;dernier coup</translation>
    </message>
    <message>
        <source>&amp;Ask before a new game</source>
        <translation>&amp;Confirmer une nouvelle partie</translation>
    </message>
    <message>
        <source>Board &amp;size</source>
        <translation>&amp;Taille du plateau</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>One and a &amp;half times</source>
        <translation>Une fois et &amp;demie</translation>
    </message>
    <message>
        <source>&amp;Twice as large</source>
        <translation>Deux &amp;fois plus grand</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
</context>
<context>
    <name>TRecordBox</name>
    <message>
        <source>You have entered Top Ten!</source>
        <translation>Vous êtes parmi les dix meilleurs&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name offered for the champions table, which keeps up to 24 bytes of a name in UTF-8.</extracomment>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TurnPanel</name>
    <message>
        <source>The computer is thinking…</source>
        <translation>L’ordinateur réfléchit…</translation>
    </message>
</context>
<context>
    <name>morvane::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>morvane::GameOver</name>
    <message>
        <source>Game over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>morvane::StoreProblem</name>
    <message>
        <source>Cannot read the settings file %1: it is not a regular file.</source>
        <translation>Impossible de lire le fichier de réglages %1 : ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is read-only.</source>
        <translation>Impossible d’écrire le fichier de réglages %1 : il est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system is mounted read-only.</source>
        <translation>Impossible d’écrire le fichier de réglages %1 : son système de fichiers est monté en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>Impossible d’écrire le fichier de réglages %1.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <translation>Impossible de lire le fichier de réglages %1 : c’est un dossier.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a FIFO.</source>
        <translation>Impossible de lire le fichier de réglages %1 : c’est un FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: permission denied.</source>
        <translation>Impossible de lire le fichier de réglages %1 : permission refusée.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: its links form a loop.</source>
        <translation>Impossible de lire le fichier de réglages %1 : ses liens forment une boucle.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Impossible de lire le fichier de réglages %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it changed while it was read.</source>
        <translation>Impossible de lire le fichier de réglages %1 : il a changé pendant la lecture.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than %2 MiB.</source>
        <translation>Impossible de lire le fichier de réglages %1 : il dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is larger than %2 MiB.</source>
        <translation>Impossible d’écrire le fichier de réglages %1 : il dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1: another copy of the game keeps it busy.</source>
        <translation>Impossible d’utiliser le fichier de réglages %1 : une autre copie du jeu l’occupe.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system cannot lock it.</source>
        <translation>Impossible d’écrire le fichier de réglages %1 : son système de fichiers ne peut pas le verrouiller.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2.</source>
        <translation>Impossible d’écrire le fichier de réglages %1 : %2.</translation>
    </message>
</context>
<context>
    <name>morvane::TAboutBox</name>
    <message>
        <source>Morvane</source>
        <translation>Morvane</translation>
    </message>
    <message>
        <source>The name Morvane in gold letters on green, over a row of pieces: three blue, one turning over, three red.</source>
        <translation>Le nom Morvane en lettres d’or sur fond vert, au-dessus d’une rangée de pions : trois bleus, un qui se retourne, trois rouges.</translation>
    </message>
</context>
<context>
    <name>morvane::TFChampions</name>
    <message>
        <source>N</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Attention&#xa0;!</translation>
    </message>
    <message>
        <source>To clear informations about the champions?</source>
        <translation>Effacer le palmarès&#xa0;?</translation>
    </message>
    <message>
        <source>The champions could not be cleared.</source>
        <translation>Le palmarès n’a pas pu être effacé.</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Palmarès</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a champion&apos;s cell: its column&apos;s header, its value</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>morvane::THowToPlay</name>
    <message>
        <source>The game</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Red and Blue move in turn on a board of 7 by 7 cells. Each side starts with two pieces in opposite corners, and Red moves first. Against the computer you play Red.</source>
        <translation>Rouge et Bleu jouent à tour de rôle sur un plateau de 7 cases sur 7. Chaque camp commence avec deux pions dans des coins opposés, et Rouge joue en premier. Contre l’ordinateur, vous jouez Rouge.</translation>
    </message>
    <message>
        <source>A move is a clone or a jump. A clone puts a new piece into an empty cell next to one of your pieces, diagonally too. A jump moves one of your pieces into an empty cell exactly two cells away, and the cell it leaves is empty.</source>
        <translation>Un coup est un clonage ou un saut. Un clonage pose un nouveau pion sur une case vide voisine de l’un de vos pions, en diagonale aussi. Un saut déplace l’un de vos pions sur une case vide située exactement à deux cases, et la case qu’il quitte devient vide.</translation>
    </message>
    <message>
        <source>After either move, every piece of the other side next to the cell moved into turns to your colour.</source>
        <translation>Après l’un ou l’autre coup, chaque pion adverse voisin de la case atteinte est retourné à votre couleur.</translation>
    </message>
    <message>
        <source>The game ends as soon as the side to move cannot move. The side with more pieces wins. Against the computer a good result enters the champions table.</source>
        <translation>La partie s’arrête dès que le camp qui doit jouer ne peut plus jouer. Le camp qui a le plus de pions gagne. Contre l’ordinateur, un bon résultat entre au tableau des champions.</translation>
    </message>
    <message>
        <source>The pointer</source>
        <translation>Le pointeur</translation>
    </message>
    <message>
        <source>Over the board the pointer shows what a click on the cell under it would do:</source>
        <translation>Au-dessus du plateau, le pointeur montre ce que ferait un clic sur la case en dessous :</translation>
    </message>
    <message>
        <source>Select this piece, or let it go again if it is selected.</source>
        <translation>Choisir ce pion, ou le relâcher s’il est déjà choisi.</translation>
    </message>
    <message>
        <source>Clone into this empty cell.</source>
        <translation>Cloner sur cette case vide.</translation>
    </message>
    <message>
        <source>Jump the selected piece into this empty cell.</source>
        <translation>Faire sauter le pion choisi sur cette case vide.</translation>
    </message>
    <message>
        <source>Nothing can be done in this cell.</source>
        <translation>Rien n’est possible sur cette case.</translation>
    </message>
    <message>
        <source>The hourglass: wait while a move is shown or the computer thinks.</source>
        <translation>Le sablier : attendre pendant qu’un coup est montré ou que l’ordinateur réfléchit.</translation>
    </message>
    <message>
        <source>The mouse</source>
        <translation>La souris</translation>
    </message>
    <message>
        <source>To clone, click an empty cell next to one of your pieces. To jump, click one of your pieces to select it, then click an empty cell two cells away from it.</source>
        <translation>Pour cloner, cliquez sur une case vide voisine de l’un de vos pions. Pour sauter, cliquez sur l’un de vos pions pour le choisir, puis sur une case vide à deux cases de lui.</translation>
    </message>
    <message>
        <source>While a piece is selected no clone is offered: click the piece again, or click the right mouse button, to let it go.</source>
        <translation>Tant qu’un pion est choisi, aucun clonage n’est proposé : cliquez de nouveau sur le pion, ou avec le bouton droit de la souris, pour le relâcher.</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move the keyboard&apos;s frame from cell to cell.</source>
        <translation>Déplacer le cadre du clavier de case en case.</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Act on the framed cell, as a click does.</source>
        <translation>Agir sur la case encadrée, comme un clic.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Let the selected piece go; close a menu or this window.</source>
        <translation>Relâcher le pion choisi ; fermer un menu ou cette fenêtre.</translation>
    </message>
    <message>
        <source>Say the state of the game: the last moves, whose turn it is, the score and the level.</source>
        <translation>Dire l’état de la partie : les derniers coups, à qui de jouer, le score et le niveau.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With a menu&apos;s underlined letter: open that menu.</source>
        <translation>Avec la lettre soulignée d’un menu : ouvrir ce menu.</translation>
    </message>
</context>
<context>
    <name>morvane::TRecordBox</name>
    <message>
        <source>Your result no longer ranks among the ten best.</source>
        <translation>Votre résultat ne fait plus partie des dix meilleurs.</translation>
    </message>
    <message>
        <source>Your result could not be stored.</source>
        <translation>Votre résultat n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Try again with the same name?</source>
        <translation>Réessayer avec le même nom ?</translation>
    </message>
</context>
<context>
    <name>morvane::WindowSettings</name>
    <message>
        <source>The level, quick play and the window&apos;s place could not be kept.</source>
        <translation>Le niveau, le jeu rapide et la place de la fenêtre n’ont pas pu être conservés.</translation>
    </message>
</context>
</TS>
