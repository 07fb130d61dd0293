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
        <source>Cannot read the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden.</translation>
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
        <source>Cannot write the settings file %1: the lock %2 left by a copy of the game that is gone cannot be removed.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Die Sperre %2, die eine beendete Kopie des Spiels hinterlassen hat, lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its lock %2 is not a regular file.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Ihre Sperre %2 ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: another copy of the game keeps it busy.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: Ein anderes laufendes Spiel hält sie belegt.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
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
</TS>
