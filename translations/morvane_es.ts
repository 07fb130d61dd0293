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
    <message>
        <source>Board &amp;size</source>
        <translation>&amp;Tamaño del tablero</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>One and a &amp;half times</source>
        <translation>Una vez y &amp;media</translation>
    </message>
    <message>
        <source>&amp;Twice as large</source>
        <translation>El &amp;doble</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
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
        <source>Cannot write the settings file %1: it is read-only.</source>
        <translation>No se puede escribir el archivo de ajustes %1: es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system is mounted read-only.</source>
        <translation>No se puede escribir el archivo de ajustes %1: su sistema de archivos está montado en solo lectura.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>No se puede escribir el archivo de ajustes %1.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <translation>No se puede leer el archivo de ajustes %1: es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a FIFO.</source>
        <translation>No se puede leer el archivo de ajustes %1: es un FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: permission denied.</source>
        <translation>No se puede leer el archivo de ajustes %1: permiso denegado.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: its links form a loop.</source>
        <translation>No se puede leer el archivo de ajustes %1: sus enlaces forman un bucle.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>No se puede leer el archivo de ajustes %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it changed while it was read.</source>
        <translation>No se puede leer el archivo de ajustes %1: cambió mientras se leía.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than %2 MiB.</source>
        <translation>No se puede leer el archivo de ajustes %1: ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is larger than %2 MiB.</source>
        <translation>No se puede escribir el archivo de ajustes %1: ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1: another copy of the game keeps it busy.</source>
        <translation>No se puede usar el archivo de ajustes %1: otra copia del juego lo mantiene ocupado.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system cannot lock it.</source>
        <translation>No se puede escribir el archivo de ajustes %1: su sistema de archivos no puede bloquearlo.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2.</source>
        <translation>No se puede escribir el archivo de ajustes %1: %2.</translation>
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
    <name>morvane::THowToPlay</name>
    <message>
        <source>The game</source>
        <translation>El juego</translation>
    </message>
    <message>
        <source>Red and Blue move in turn on a board of 7 by 7 cells. Each side starts with two pieces in opposite corners, and Red moves first. Against the computer you play Red.</source>
        <translation>Rojo y Azul mueven por turnos en un tablero de 7 por 7 casillas. Cada bando empieza con dos fichas en esquinas opuestas, y Rojo mueve primero. Contra el ordenador usted juega con Rojo.</translation>
    </message>
    <message>
        <source>A move is a clone or a jump. A clone puts a new piece into an empty cell next to one of your pieces, diagonally too. A jump moves one of your pieces into an empty cell exactly two cells away, and the cell it leaves is empty.</source>
        <translation>Un movimiento es un clon o un salto. Un clon pone una ficha nueva en una casilla vacía junto a una de sus fichas, también en diagonal. Un salto lleva una de sus fichas a una casilla vacía a exactamente dos casillas, y la casilla que deja queda vacía.</translation>
    </message>
    <message>
        <source>After either move, every piece of the other side next to the cell moved into turns to your colour.</source>
        <translation>Tras cualquiera de los dos movimientos, cada ficha del otro bando junto a la casilla alcanzada se voltea a su color.</translation>
    </message>
    <message>
        <source>The game ends as soon as the side to move cannot move. The side with more pieces wins. Against the computer a good result enters the champions table.</source>
        <translation>La partida termina en cuanto el bando al que le toca mover no puede mover. Gana el bando con más fichas. Contra el ordenador, un buen resultado entra en la tabla de campeones.</translation>
    </message>
    <message>
        <source>The pointer</source>
        <translation>El puntero</translation>
    </message>
    <message>
        <source>Over the board the pointer shows what a click on the cell under it would do:</source>
        <translation>Sobre el tablero, el puntero muestra lo que haría un clic en la casilla de debajo:</translation>
    </message>
    <message>
        <source>Select this piece, or let it go again if it is selected.</source>
        <translation>Seleccionar esta ficha, o soltarla si ya está seleccionada.</translation>
    </message>
    <message>
        <source>Clone into this empty cell.</source>
        <translation>Clonar en esta casilla vacía.</translation>
    </message>
    <message>
        <source>Jump the selected piece into this empty cell.</source>
        <translation>Saltar con la ficha seleccionada a esta casilla vacía.</translation>
    </message>
    <message>
        <source>Nothing can be done in this cell.</source>
        <translation>En esta casilla no se puede hacer nada.</translation>
    </message>
    <message>
        <source>The hourglass: wait while a move is shown or the computer thinks.</source>
        <translation>El reloj de arena: espere mientras se muestra un movimiento o el ordenador piensa.</translation>
    </message>
    <message>
        <source>The mouse</source>
        <translation>El ratón</translation>
    </message>
    <message>
        <source>To clone, click an empty cell next to one of your pieces. To jump, click one of your pieces to select it, then click an empty cell two cells away from it.</source>
        <translation>Para clonar, haga clic en una casilla vacía junto a una de sus fichas. Para saltar, haga clic en una de sus fichas para seleccionarla y luego en una casilla vacía a dos casillas de ella.</translation>
    </message>
    <message>
        <source>While a piece is selected no clone is offered: click the piece again, or click the right mouse button, to let it go.</source>
        <translation>Mientras haya una ficha seleccionada no se ofrece ningún clon: haga clic de nuevo en la ficha, o con el botón derecho del ratón, para soltarla.</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Las teclas</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move the keyboard&apos;s frame from cell to cell.</source>
        <translation>Mover el marco del teclado de casilla en casilla.</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <source>Act on the framed cell, as a click does.</source>
        <translation>Actuar en la casilla enmarcada, como un clic.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Let the selected piece go; close a menu or this window.</source>
        <translation>Soltar la ficha seleccionada; cerrar un menú o esta ventana.</translation>
    </message>
    <message>
        <source>Say the state of the game: the last moves, whose turn it is, the score and the level.</source>
        <translation>Decir el estado de la partida: los últimos movimientos, a quién le toca, los puntos y el nivel.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With a menu&apos;s underlined letter: open that menu.</source>
        <translation>Con la letra subrayada de un menú: abrir ese menú.</translation>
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
<context>
    <name>morvane::WindowSettings</name>
    <message>
        <source>The level, quick play and the window&apos;s place could not be kept.</source>
        <translation>No se pudieron guardar el nivel, el juego rápido y la posición de la ventana.</translation>
    </message>
</context>
</TS>
