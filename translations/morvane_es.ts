<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AidTexts</name>
    <message>
        <source>Hint: clone to %1.</source>
        <translation>Pista: clonar en %1.</translation>
    </message>
    <message>
        <source>Hint: jump from %1 to %2.</source>
        <translation>Pista: saltar de %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
    <message>
        <source>The game is over: no hint.</source>
        <translation>La partida ha terminado: no hay pista.</translation>
    </message>
    <message>
        <source>Turn taken back.</source>
        <translation>Jugada deshecha.</translation>
    </message>
    <message>
        <source>Turn put back.</source>
        <translation>Jugada rehecha.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>Give up the game under way and start a new one?</source>
        <translation>¿Abandonar la partida en curso y empezar una nueva?</translation>
    </message>
    <message>
        <source>Click the board or press Space for the next game.</source>
        <translation>Haz clic en el tablero o pulsa Espacio para la siguiente partida.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name and what it holds</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>select</source>
        <translation>seleccionar</translation>
    </message>
    <message>
        <source>clone here</source>
        <translation>clonar aquí</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>saltar aquí</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>ningún movimiento</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>%1 cloned to %2.</source>
        <translation>%1 ha clonado en %2.</translation>
    </message>
    <message>
        <source>%1 cloned to %2 and turned 1 piece.</source>
        <translation>%1 ha clonado en %2 y ha volteado 1 ficha.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cloned to %2 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 ha clonado en %2 y ha volteado %n ficha.</numerusform>
            <numerusform>%1 ha clonado en %2 y ha volteado %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3.</source>
        <translation>%1 ha saltado de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3 and turned 1 piece.</source>
        <translation>%1 ha saltado de %2 a %3 y ha volteado 1 ficha.</translation>
    </message>
    <message numerus="yes">
        <source>%1 jumped from %2 to %3 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 ha saltado de %2 a %3 y ha volteado %n ficha.</numerusform>
            <numerusform>%1 ha saltado de %2 a %3 y ha volteado %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game. %1 to move.</source>
        <translation>Partida nueva. Turno de %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a side and its pieces</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2, selected</source>
        <comment>the selected piece&apos;s cell and its side</comment>
        <translation>%1, %2, seleccionada</translation>
    </message>
    <message>
        <source>drop the selection</source>
        <translation>quitar la selección</translation>
    </message>
    <message>
        <source>Red %1, Blue %2.</source>
        <comment>the pieces of each side</comment>
        <translation>Rojo %1, Azul %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin de la partida.</translation>
    </message>
    <message>
        <source>unselected</source>
        <translation>sin seleccionar</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Nivel %1.</translation>
    </message>
    <message>
        <source>Two players.</source>
        <translation>Dos jugadores.</translation>
    </message>
    <message>
        <source>%1 checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 marcado.</translation>
    </message>
    <message>
        <source>%1 not checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1 sin marcar.</translation>
    </message>
    <message>
        <source>The computer is moving: wait for its move.</source>
        <translation>El ordenador está moviendo: espera su jugada.</translation>
    </message>
    <message>
        <source>A move is being shown: wait for its end.</source>
        <translation>Se está mostrando una jugada: espera a que termine.</translation>
    </message>
    <message>
        <source>%1 menu.</source>
        <comment>a menu opened from the one beside it</comment>
        <translation>Menú %1.</translation>
    </message>
</context>
<context>
    <name>EndTexts</name>
    <message>
        <source>Red wins %1 to %2.</source>
        <translation>Gana Rojo %1 a %2.</translation>
    </message>
    <message>
        <source>Blue wins %1 to %2.</source>
        <translation>Gana Azul %1 a %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Empate, %1 a %2.</translation>
    </message>
    <message>
        <source>A move was taken back and a hint was shown: this game is not ranked.</source>
        <translation>Se deshizo una jugada y se mostró una pista: esta partida no entra en la clasificación.</translation>
    </message>
    <message>
        <source>A move was taken back: this game is not ranked.</source>
        <translation>Se deshizo una jugada: esta partida no entra en la clasificación.</translation>
    </message>
    <message>
        <source>A hint was shown: this game is not ranked.</source>
        <translation>Se mostró una pista: esta partida no entra en la clasificación.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About programm</source>
        <translation>Acerca del programa</translation>
    </message>
</context>
<context>
    <name>TFChampions</name>
    <message>
        <source>Champions</source>
        <translation>Campeones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Scores</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Champions</source>
        <translation>&amp;Campeones</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Player and &amp;computer</source>
        <translation>Jugador contra el &amp;ordenador</translation>
    </message>
    <message>
        <source>Two &amp;players</source>
        <translation>Dos &amp;jugadores</translation>
    </message>
    <message>
        <source>Quick play (no animated)</source>
        <translation>Juego rápido (sin animación)</translation>
    </message>
    <message>
        <source>&amp;About programm</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Show whose &amp;turn</source>
        <translation>Mostrar de quién es el &amp;turno</translation>
    </message>
    <message>
        <source>Show &amp;legal moves</source>
        <translation>Mostrar jugadas &amp;legales</translation>
    </message>
    <message>
        <source>Mark the &amp;last move</source>
        <translation>&amp;Marcar la última jugada</translation>
    </message>
    <message>
        <source>&amp;Ask before a new game</source>
        <translation>&amp;Preguntar antes de una partida nueva</translation>
    </message>
</context>
<context>
    <name>TRecordBox</name>
    <message>
        <source>You have entered Top Ten!</source>
        <translation>¡Estás entre los diez mejores!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name offered for the champions table, which keeps up to 24 bytes of a name in UTF-8.</extracomment>
        <translation>Anónimo</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TurnPanel</name>
    <message>
        <source>The computer is thinking…</source>
        <translation>El ordenador está pensando…</translation>
    </message>
</context>
<context>
    <name>morvane::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>morvane::GameOver</name>
    <message>
        <source>Game over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
</context>
<context>
    <name>morvane::StoreProblem</name>
    <message>
        <source>Cannot read the settings file %1: it is not a regular file.</source>
        <translation>No se puede leer el archivo de ajustes %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1.</source>
        <translation>No se puede leer el archivo de ajustes %1.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is read-only.</source>
        <translation>No se puede escribir el archivo de ajustes %1: es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system is mounted read-only.</source>
        <translation>No se puede escribir el archivo de ajustes %1: su sistema de archivos está montado en solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: the lock %2 left by a copy of the game that is gone cannot be removed.</source>
        <translation>No se puede escribir el archivo de ajustes %1: el bloqueo %2 que dejó una copia del juego ya cerrada no se puede eliminar.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its lock %2 is not a regular file.</source>
        <translation>No se puede escribir el archivo de ajustes %1: su bloqueo %2 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: another copy of the game keeps it busy.</source>
        <translation>No se puede escribir el archivo de ajustes %1: otra copia del juego lo mantiene ocupado.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>No se puede escribir el archivo de ajustes %1.</translation>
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
        <translation>El nombre Morvane en letras doradas sobre verde, encima de una fila de fichas: tres azules, una que se da la vuelta, tres rojas.</translation>
    </message>
</context>
<context>
    <name>morvane::TFChampions</name>
    <message>
        <source>N</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>To clear informations about the champions?</source>
        <translation>¿Borrar la lista de campeones?</translation>
    </message>
    <message>
        <source>The champions could not be cleared.</source>
        <translation>No se ha podido borrar la lista de campeones.</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Campeones</translation>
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
        <translation>Tu resultado ya no está entre los diez mejores.</translation>
    </message>
    <message>
        <source>Your result could not be stored.</source>
        <translation>No se ha podido guardar tu resultado.</translation>
    </message>
    <message>
        <source>Try again with the same name?</source>
        <translation>¿Intentarlo de nuevo con el mismo nombre?</translation>
    </message>
</context>
</TS>
