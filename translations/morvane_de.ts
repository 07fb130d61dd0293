<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AidTexts</name>
    <message>
        <source>Hint: clone to %1.</source>
        <translation>Hinweis: nach %1 klonen.</translation>
    </message>
    <message>
        <source>Hint: jump from %1 to %2.</source>
        <translation>Hinweis: von %1 nach %2 springen.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Nichts zurückzunehmen.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>The game is over: no hint.</source>
        <translation>Das Spiel ist aus: kein Hinweis.</translation>
    </message>
    <message>
        <source>Turn taken back.</source>
        <translation>Zug zurückgenommen.</translation>
    </message>
    <message>
        <source>Turn put back.</source>
        <translation>Zug wiederholt.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Give up the game under way and start a new one?</source>
        <translation>Das laufende Spiel aufgeben und ein neues beginnen?</translation>
    </message>
    <message>
        <source>Click the board or press Space for the next game.</source>
        <translation>Für das nächste Spiel auf das Brett klicken oder die Leertaste drücken.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name and what it holds</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>select</source>
        <translation>auswählen</translation>
    </message>
    <message>
        <source>clone here</source>
        <translation>hierhin klonen</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>hierhin springen</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>kein Zug</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1 cloned to %2.</source>
        <translation>%1 hat nach %2 geklont.</translation>
    </message>
    <message>
        <source>%1 cloned to %2 and turned 1 piece.</source>
        <translation>%1 hat nach %2 geklont und 1 Stein umgedreht.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cloned to %2 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 hat nach %2 geklont und %n Stein umgedreht.</numerusform>
            <numerusform>%1 hat nach %2 geklont und %n Steine umgedreht.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3.</source>
        <translation>%1 ist von %2 nach %3 gesprungen.</translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3 and turned 1 piece.</source>
        <translation>%1 ist von %2 nach %3 gesprungen und hat 1 Stein umgedreht.</translation>
    </message>
    <message numerus="yes">
        <source>%1 jumped from %2 to %3 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 ist von %2 nach %3 gesprungen und hat %n Stein umgedreht.</numerusform>
            <numerusform>%1 ist von %2 nach %3 gesprungen und hat %n Steine umgedreht.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game. %1 to move.</source>
        <translation>Neues Spiel. %1 ist am Zug.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a side and its pieces</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2, selected</source>
        <comment>the selected piece&apos;s cell and its side</comment>
        <translation>%1, %2, ausgewählt</translation>
    </message>
    <message>
        <source>drop the selection</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Red %1, Blue %2.</source>
        <comment>the pieces of each side</comment>
        <translation>Rot %1, Blau %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>unselected</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Stufe %1.</translation>
    </message>
    <message>
        <source>Two players.</source>
        <translation>Zwei Spieler.</translation>
    </message>
    <message>
        <source>%1 checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 aktiviert.</translation>
    </message>
    <message>
        <source>%1 not checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 nicht aktiviert.</translation>
    </message>
    <message>
        <source>The computer is moving: wait for its move.</source>
        <translation>Der Computer zieht: Warten Sie seinen Zug ab.</translation>
    </message>
    <message>
        <source>A move is being shown: wait for its end.</source>
        <translation>Ein Zug wird gezeigt: Warten Sie sein Ende ab.</translation>
    </message>
    <message>
        <source>%1 menu.</source>
        <comment>a menu opened from the one beside it</comment>
        <translation>Menü %1.</translation>
    </message>
</context>
<context>
    <name>EndTexts</name>
    <message>
        <source>Red wins %1 to %2.</source>
        <translation>Rot gewinnt %1 zu %2.</translation>
    </message>
    <message>
        <source>Blue wins %1 to %2.</source>
        <translation>Blau gewinnt %1 zu %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Unentschieden, %1 zu %2.</translation>
    </message>
    <message>
        <source>A move was taken back and a hint was shown: this game is not ranked.</source>
        <translation>Ein Zug wurde zurückgenommen und ein Hinweis gezeigt: Dieses Spiel wird nicht gewertet.</translation>
    </message>
    <message>
        <source>A move was taken back: this game is not ranked.</source>
        <translation>Ein Zug wurde zurückgenommen: Dieses Spiel wird nicht gewertet.</translation>
    </message>
    <message>
        <source>A hint was shown: this game is not ranked.</source>
        <translation>Ein Hinweis wurde gezeigt: Dieses Spiel wird nicht gewertet.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About programm</source>
        <translation>Über das Programm</translation>
    </message>
</context>
<context>
    <name>TFChampions</name>
    <message>
        <source>Champions</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Champions</source>
        <translation>Bes&amp;tenliste</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Player and &amp;computer</source>
        <translation>Spieler gegen &amp;Computer</translation>
    </message>
    <message>
        <source>Two &amp;players</source>
        <translation>Zwei S&amp;pieler</translation>
    </message>
    <message>
        <source>Quick play (no animated)</source>
        <translation>Schnelles Spiel (ohne Animation)</translation>
    </message>
    <message>
        <source>&amp;About programm</source>
        <translation>&amp;Über das Programm</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Show whose &amp;turn</source>
        <translation>Zeigen, wer am &amp;Zug ist</translation>
    </message>
    <message>
        <source>Show &amp;legal moves</source>
        <translation>&amp;Gültige Züge zeigen</translation>
    </message>
    <message>
        <source>Mark the &amp;last move</source>
        <translation>&amp;Letzten Zug markieren</translation>
    </message>
    <message>
        <source>&amp;Ask before a new game</source>
        <translation>Vor neuem Spiel &amp;fragen</translation>
    </message>
    <message>
        <source>Board &amp;size</source>
        <translation>Brett&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>One and a &amp;half times</source>
        <translation>&amp;Anderthalbfach</translation>
    </message>
    <message>
        <source>&amp;Twice as large</source>
        <translation>&amp;Doppelt so groß</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
</context>
<context>
    <name>TRecordBox</name>
    <message>
        <source>You have entered Top Ten!</source>
        <translation>Sie sind unter den besten zehn!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name offered for the champions table, which keeps up to 24 bytes of a name in UTF-8.</extracomment>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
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
        <translation>Der Computer denkt nach …</translation>
    </message>
</context>
<context>
    <name>morvane::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
</context>
<context>
    <name>morvane::GameOver</name>
    <message>
        <source>Game over!</source>
        <translation>Das Spiel ist aus!</translation>
    </message>
</context>
<context>
    <name>morvane::StoreProblem</name>
    <message>
        <source>Cannot read the settings file %1: it is not a regular file.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is read-only.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Sie ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system is mounted read-only.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Ihr Dateisystem ist schreibgeschützt eingehängt.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist ein Ordner.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a FIFO.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist ein FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: permission denied.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: its links form a loop.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Ihre Verknüpfungen bilden eine Schleife.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it changed while it was read.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than %2 MiB.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Sie ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is larger than %2 MiB.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Sie ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1: another copy of the game keeps it busy.</source>
        <translation>Die Einstellungsdatei %1 kann nicht verwendet werden: Ein anderes laufendes Spiel hält sie belegt.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system cannot lock it.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Ihr Dateisystem kann sie nicht sperren.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2.</translation>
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
        <translation>Der Name Morvane in goldenen Buchstaben auf Grün, darunter eine Reihe Steine: drei blaue, einer, der sich umdreht, drei rote.</translation>
    </message>
</context>
<context>
    <name>morvane::TFChampions</name>
    <message>
        <source>N</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>To clear informations about the champions?</source>
        <translation>Die Bestenliste löschen?</translation>
    </message>
    <message>
        <source>The champions could not be cleared.</source>
        <translation>Die Bestenliste konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Bestenliste</translation>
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
        <translation>Das Spiel</translation>
    </message>
    <message>
        <source>Red and Blue move in turn on a board of 7 by 7 cells. Each side starts with two pieces in opposite corners, and Red moves first. Against the computer you play Red.</source>
        <translation>Rot und Blau ziehen abwechselnd auf einem Brett mit 7 mal 7 Feldern. Jede Seite beginnt mit zwei Steinen in gegenüberliegenden Ecken, und Rot zieht zuerst. Gegen den Computer spielen Sie Rot.</translation>
    </message>
    <message>
        <source>A move is a clone or a jump. A clone puts a new piece into an empty cell next to one of your pieces, diagonally too. A jump moves one of your pieces into an empty cell exactly two cells away, and the cell it leaves is empty.</source>
        <translation>Ein Zug ist ein Klonen oder ein Sprung. Beim Klonen kommt ein neuer Stein auf ein leeres Feld neben einem Ihrer Steine, auch schräg. Beim Sprung zieht einer Ihrer Steine auf ein leeres Feld genau zwei Felder weiter, und das Feld, das er verlässt, wird leer.</translation>
    </message>
    <message>
        <source>After either move, every piece of the other side next to the cell moved into turns to your colour.</source>
        <translation>Nach jedem Zug werden alle Steine der Gegenseite neben dem erreichten Feld zu Ihrer Farbe umgedreht.</translation>
    </message>
    <message>
        <source>The game ends as soon as the side to move cannot move. The side with more pieces wins. Against the computer a good result enters the champions table.</source>
        <translation>Das Spiel endet, sobald die Seite am Zug nicht ziehen kann. Die Seite mit mehr Steinen gewinnt. Gegen den Computer kommt ein gutes Ergebnis in die Bestenliste.</translation>
    </message>
    <message>
        <source>The pointer</source>
        <translation>Der Mauszeiger</translation>
    </message>
    <message>
        <source>Over the board the pointer shows what a click on the cell under it would do:</source>
        <translation>Über dem Brett zeigt der Mauszeiger, was ein Klick auf das Feld darunter bewirken würde:</translation>
    </message>
    <message>
        <source>Select this piece, or let it go again if it is selected.</source>
        <translation>Diesen Stein auswählen oder, wenn er ausgewählt ist, wieder freigeben.</translation>
    </message>
    <message>
        <source>Clone into this empty cell.</source>
        <translation>Auf dieses leere Feld klonen.</translation>
    </message>
    <message>
        <source>Jump the selected piece into this empty cell.</source>
        <translation>Mit dem ausgewählten Stein auf dieses leere Feld springen.</translation>
    </message>
    <message>
        <source>Nothing can be done in this cell.</source>
        <translation>Auf diesem Feld ist nichts möglich.</translation>
    </message>
    <message>
        <source>The hourglass: wait while a move is shown or the computer thinks.</source>
        <translation>Die Sanduhr: warten, während ein Zug gezeigt wird oder der Computer nachdenkt.</translation>
    </message>
    <message>
        <source>The mouse</source>
        <translation>Die Maus</translation>
    </message>
    <message>
        <source>To clone, click an empty cell next to one of your pieces. To jump, click one of your pieces to select it, then click an empty cell two cells away from it.</source>
        <translation>Zum Klonen klicken Sie auf ein leeres Feld neben einem Ihrer Steine. Zum Springen klicken Sie auf einen Ihrer Steine, um ihn auszuwählen, und dann auf ein leeres Feld zwei Felder von ihm entfernt.</translation>
    </message>
    <message>
        <source>While a piece is selected no clone is offered: click the piece again, or click the right mouse button, to let it go.</source>
        <translation>Solange ein Stein ausgewählt ist, wird kein Klonen angeboten: Klicken Sie erneut auf den Stein oder mit der rechten Maustaste, um ihn freizugeben.</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Die Tasten</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the keyboard&apos;s frame from cell to cell.</source>
        <translation>Den Rahmen der Tastatur von Feld zu Feld bewegen.</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Act on the framed cell, as a click does.</source>
        <translation>Auf dem umrahmten Feld handeln, wie ein Klick.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Let the selected piece go; close a menu or this window.</source>
        <translation>Den ausgewählten Stein freigeben; ein Menü oder dieses Fenster schließen.</translation>
    </message>
    <message>
        <source>Say the state of the game: the last moves, whose turn it is, the score and the level.</source>
        <translation>Den Stand des Spiels sagen: die letzten Züge, wer am Zug ist, den Punktestand und die Stufe.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With a menu&apos;s underlined letter: open that menu.</source>
        <translation>Mit dem unterstrichenen Buchstaben eines Menüs: dieses Menü öffnen.</translation>
    </message>
</context>
<context>
    <name>morvane::TRecordBox</name>
    <message>
        <source>Your result no longer ranks among the ten best.</source>
        <translation>Ihr Ergebnis gehört nicht mehr zu den zehn besten.</translation>
    </message>
    <message>
        <source>Your result could not be stored.</source>
        <translation>Ihr Ergebnis konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Try again with the same name?</source>
        <translation>Mit demselben Namen erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>morvane::WindowSettings</name>
    <message>
        <source>The level, quick play and the window&apos;s place could not be kept.</source>
        <translation>Stufe, schnelles Spiel und Fensterposition konnten nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
