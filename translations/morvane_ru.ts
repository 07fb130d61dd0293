<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AidTexts</name>
    <message>
        <source>Hint: clone to %1.</source>
        <translation>Подсказка: клонировать на %1.</translation>
    </message>
    <message>
        <source>Hint: jump from %1 to %2.</source>
        <translation>Подсказка: прыгнуть с %1 на %2.</translation>
    </message>
    <message>
        <source>Nothing to take back.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>Nothing to put back.</source>
        <translation>Нечего повторять.</translation>
    </message>
    <message>
        <source>The game is over: no hint.</source>
        <translation>Игра окончена: подсказки нет.</translation>
    </message>
    <message>
        <source>Turn taken back.</source>
        <translation>Ход отменён.</translation>
    </message>
    <message>
        <source>Turn put back.</source>
        <translation>Ход повторён.</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Give up the game under way and start a new one?</source>
        <translation>Прервать текущую игру и начать новую?</translation>
    </message>
    <message>
        <source>Click the board or press Space for the next game.</source>
        <translation>Щёлкните по доске или нажмите Пробел, чтобы начать следующую игру.</translation>
    </message>
</context>
<context>
    <name>BoardTexts</name>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a cell&apos;s name and what it holds</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>select</source>
        <translation>выбрать</translation>
    </message>
    <message>
        <source>clone here</source>
        <translation>клонировать сюда</translation>
    </message>
    <message>
        <source>jump here</source>
        <translation>прыгнуть сюда</translation>
    </message>
    <message>
        <source>no move</source>
        <translation>нет хода</translation>
    </message>
    <message>
        <source>%1 to move.</source>
        <translation>Ходят %1.</translation>
    </message>
    <message>
        <source>%1 cloned to %2.</source>
        <translation>%1 клонировали на %2.</translation>
    </message>
    <message>
        <source>%1 cloned to %2 and turned 1 piece.</source>
        <translation>%1 клонировали на %2 и перевернули 1 фишку.</translation>
    </message>
    <message numerus="yes">
        <source>%1 cloned to %2 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 клонировали на %2 и перевернули %n фишку.</numerusform>
            <numerusform>%1 клонировали на %2 и перевернули %n фишки.</numerusform>
            <numerusform>%1 клонировали на %2 и перевернули %n фишек.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3.</source>
        <translation>%1 прыгнули с %2 на %3.</translation>
    </message>
    <message>
        <source>%1 jumped from %2 to %3 and turned 1 piece.</source>
        <translation>%1 прыгнули с %2 на %3 и перевернули 1 фишку.</translation>
    </message>
    <message numerus="yes">
        <source>%1 jumped from %2 to %3 and turned %n pieces.</source>
        <translation>
            <numerusform>%1 прыгнули с %2 на %3 и перевернули %n фишку.</numerusform>
            <numerusform>%1 прыгнули с %2 на %3 и перевернули %n фишки.</numerusform>
            <numerusform>%1 прыгнули с %2 на %3 и перевернули %n фишек.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game. %1 to move.</source>
        <translation>Новая игра. Ходят %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a side and its pieces</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2, selected</source>
        <comment>the selected piece&apos;s cell and its side</comment>
        <translation>%1, %2, выбрана</translation>
    </message>
    <message>
        <source>drop the selection</source>
        <translation>снять выбор</translation>
    </message>
    <message>
        <source>Red %1, Blue %2.</source>
        <comment>the pieces of each side</comment>
        <translation>Красные %1, Синие %2.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Игра окончена.</translation>
    </message>
    <message>
        <source>unselected</source>
        <translation>выбор снят</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Новая игра.</translation>
    </message>
    <message>
        <source>Level %1.</source>
        <translation>Уровень %1.</translation>
    </message>
    <message>
        <source>Two players.</source>
        <translation>Два игрока.</translation>
    </message>
    <message>
        <source>%1 checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1: включено.</translation>
    </message>
    <message>
        <source>%1 not checked.</source>
        <comment>a menu item chosen</comment>
        <translation>%1: выключено.</translation>
    </message>
    <message>
        <source>The computer is moving: wait for its move.</source>
        <translation>Компьютер ходит: дождитесь его хода.</translation>
    </message>
    <message>
        <source>A move is being shown: wait for its end.</source>
        <translation>Показывается ход: дождитесь его окончания.</translation>
    </message>
    <message>
        <source>%1 menu.</source>
        <comment>a menu opened from the one beside it</comment>
        <translation>Меню «%1».</translation>
    </message>
</context>
<context>
    <name>EndTexts</name>
    <message>
        <source>Red wins %1 to %2.</source>
        <translation>Победа красных, %1 : %2.</translation>
    </message>
    <message>
        <source>Blue wins %1 to %2.</source>
        <translation>Победа синих, %1 : %2.</translation>
    </message>
    <message>
        <source>A draw, %1 to %2.</source>
        <translation>Ничья, %1 : %2.</translation>
    </message>
    <message>
        <source>A move was taken back and a hint was shown: this game is not ranked.</source>
        <translation>Ход был отменён и была показана подсказка: эта игра не идёт в зачёт.</translation>
    </message>
    <message>
        <source>A move was taken back: this game is not ranked.</source>
        <translation>Ход был отменён: эта игра не идёт в зачёт.</translation>
    </message>
    <message>
        <source>A hint was shown: this game is not ranked.</source>
        <translation>Была показана подсказка: эта игра не идёт в зачёт.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About programm</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>TFChampions</name>
    <message>
        <source>Champions</source>
        <translation>Чемпионы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Scores</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Champions</source>
        <translation>&amp;Чемпионы</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Player and &amp;computer</source>
        <translation>Игрок против &amp;компьютера</translation>
    </message>
    <message>
        <source>Two &amp;players</source>
        <translation>Два &amp;игрока</translation>
    </message>
    <message>
        <source>Quick play (no animated)</source>
        <translation>Быстрая игра (без анимации)</translation>
    </message>
    <message>
        <source>&amp;About programm</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить ход</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Под&amp;сказка</translation>
    </message>
    <message>
        <source>Show whose &amp;turn</source>
        <translation>Показывать, чей &amp;ход</translation>
    </message>
    <message>
        <source>Show &amp;legal moves</source>
        <translation>Показывать &amp;допустимые ходы</translation>
    </message>
    <message>
        <source>Mark the &amp;last move</source>
        <translation>Отмечать &amp;последний ход</translation>
    </message>
    <message>
        <source>&amp;Ask before a new game</source>
        <translation>&amp;Спрашивать перед новой игрой</translation>
    </message>
    <message>
        <source>Board &amp;size</source>
        <translation>&amp;Размер доски</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Классический</translation>
    </message>
    <message>
        <source>One and a &amp;half times</source>
        <translation>В &amp;полтора раза больше</translation>
    </message>
    <message>
        <source>&amp;Twice as large</source>
        <translation>В &amp;два раза больше</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Как играть</translation>
    </message>
</context>
<context>
    <name>THowToPlay</name>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
</context>
<context>
    <name>TRecordBox</name>
    <message>
        <source>You have entered Top Ten!</source>
        <translation>Вы вошли в десятку лучших!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <extracomment>The name offered for the champions table, which keeps up to 24 bytes of a name in UTF-8.</extracomment>
        <translation>Аноним</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
</context>
<context>
    <name>TurnPanel</name>
    <message>
        <source>The computer is thinking…</source>
        <translation>Компьютер думает…</translation>
    </message>
</context>
<context>
    <name>morvane::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Доска</translation>
    </message>
</context>
<context>
    <name>morvane::GameOver</name>
    <message>
        <source>Game over!</source>
        <translation>Игра окончена!</translation>
    </message>
</context>
<context>
    <name>morvane::StoreProblem</name>
    <message>
        <source>Cannot read the settings file %1: it is not a regular file.</source>
        <translation>Не удаётся прочитать файл настроек %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is read-only.</source>
        <translation>Не удаётся записать файл настроек %1: он доступен только для чтения.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system is mounted read-only.</source>
        <translation>Не удаётся записать файл настроек %1: его файловая система смонтирована только для чтения.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1.</source>
        <translation>Не удаётся записать файл настроек %1.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a folder.</source>
        <translation>Не удаётся прочитать файл настроек %1: это папка.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is a FIFO.</source>
        <translation>Не удаётся прочитать файл настроек %1: это FIFO.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: permission denied.</source>
        <translation>Не удаётся прочитать файл настроек %1: доступ запрещён.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: its links form a loop.</source>
        <translation>Не удаётся прочитать файл настроек %1: его ссылки образуют петлю.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: %2.</source>
        <translation>Не удаётся прочитать файл настроек %1: %2.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it changed while it was read.</source>
        <translation>Не удаётся прочитать файл настроек %1: он изменился во время чтения.</translation>
    </message>
    <message>
        <source>Cannot read the settings file %1: it is larger than %2 MiB.</source>
        <translation>Не удаётся прочитать файл настроек %1: он больше %2 МиБ.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: it is larger than %2 MiB.</source>
        <translation>Не удаётся записать файл настроек %1: он больше %2 МиБ.</translation>
    </message>
    <message>
        <source>Cannot use the settings file %1: another copy of the game keeps it busy.</source>
        <translation>Не удаётся использовать файл настроек %1: другая копия игры держит его занятым.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: its file system cannot lock it.</source>
        <translation>Не удаётся записать файл настроек %1: его файловая система не поддерживает блокировку.</translation>
    </message>
    <message>
        <source>Cannot write the settings file %1: %2.</source>
        <translation>Не удаётся записать файл настроек %1: %2.</translation>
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
        <translation>Название Morvane золотыми буквами на зелёном, под ним ряд фишек: три синие, одна переворачивается, три красные.</translation>
    </message>
</context>
<context>
    <name>morvane::TFChampions</name>
    <message>
        <source>N</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <source>To clear informations about the champions?</source>
        <translation>Очистить таблицу чемпионов?</translation>
    </message>
    <message>
        <source>The champions could not be cleared.</source>
        <translation>Не удалось очистить таблицу чемпионов.</translation>
    </message>
    <message>
        <source>Champions</source>
        <translation>Чемпионы</translation>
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
        <translation>Игра</translation>
    </message>
    <message>
        <source>Red and Blue move in turn on a board of 7 by 7 cells. Each side starts with two pieces in opposite corners, and Red moves first. Against the computer you play Red.</source>
        <translation>Красные и Синие ходят по очереди на доске 7 на 7 клеток. У каждой стороны в начале две фишки в противоположных углах, первыми ходят Красные. Против компьютера вы играете Красными.</translation>
    </message>
    <message>
        <source>A move is a clone or a jump. A clone puts a new piece into an empty cell next to one of your pieces, diagonally too. A jump moves one of your pieces into an empty cell exactly two cells away, and the cell it leaves is empty.</source>
        <translation>Ход — это клонирование или прыжок. Клонирование ставит новую фишку на пустую клетку рядом с одной из ваших фишек, в том числе по диагонали. Прыжок переносит одну из ваших фишек на пустую клетку ровно через одну клетку, а клетка, которую она покидает, становится пустой.</translation>
    </message>
    <message>
        <source>After either move, every piece of the other side next to the cell moved into turns to your colour.</source>
        <translation>После любого хода все фишки противника рядом с занятой клеткой переворачиваются в ваш цвет.</translation>
    </message>
    <message>
        <source>The game ends as soon as the side to move cannot move. The side with more pieces wins. Against the computer a good result enters the champions table.</source>
        <translation>Игра заканчивается, как только стороне, чей ход, некуда ходить. Побеждает сторона, у которой больше фишек. В игре против компьютера хороший результат попадает в таблицу чемпионов.</translation>
    </message>
    <message>
        <source>The pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Over the board the pointer shows what a click on the cell under it would do:</source>
        <translation>Над доской указатель показывает, что сделает щелчок по клетке под ним:</translation>
    </message>
    <message>
        <source>Select this piece, or let it go again if it is selected.</source>
        <translation>Выбрать эту фишку или отпустить её, если она уже выбрана.</translation>
    </message>
    <message>
        <source>Clone into this empty cell.</source>
        <translation>Клонировать на эту пустую клетку.</translation>
    </message>
    <message>
        <source>Jump the selected piece into this empty cell.</source>
        <translation>Прыгнуть выбранной фишкой на эту пустую клетку.</translation>
    </message>
    <message>
        <source>Nothing can be done in this cell.</source>
        <translation>На этой клетке ничего сделать нельзя.</translation>
    </message>
    <message>
        <source>The hourglass: wait while a move is shown or the computer thinks.</source>
        <translation>Песочные часы: подождите, пока показывается ход или компьютер думает.</translation>
    </message>
    <message>
        <source>The mouse</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>To clone, click an empty cell next to one of your pieces. To jump, click one of your pieces to select it, then click an empty cell two cells away from it.</source>
        <translation>Чтобы клонировать, щёлкните пустую клетку рядом с одной из ваших фишек. Чтобы прыгнуть, щёлкните свою фишку, чтобы выбрать её, а затем пустую клетку через одну от неё.</translation>
    </message>
    <message>
        <source>While a piece is selected no clone is offered: click the piece again, or click the right mouse button, to let it go.</source>
        <translation>Пока фишка выбрана, клонирование не предлагается: щёлкните фишку ещё раз или правой кнопкой мыши, чтобы отпустить её.</translation>
    </message>
    <message>
        <source>The keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Move the keyboard&apos;s frame from cell to cell.</source>
        <translation>Перемещать рамку клавиатуры с клетки на клетку.</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <translation>Пробел, Ввод</translation>
    </message>
    <message>
        <source>Act on the framed cell, as a click does.</source>
        <translation>Действовать на клетке в рамке, как щелчок.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Let the selected piece go; close a menu or this window.</source>
        <translation>Отпустить выбранную фишку; закрыть меню или это окно.</translation>
    </message>
    <message>
        <source>Say the state of the game: the last moves, whose turn it is, the score and the level.</source>
        <translation>Сообщить положение в игре: последние ходы, чей ход, счёт и уровень.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With a menu&apos;s underlined letter: open that menu.</source>
        <translation>С подчёркнутой буквой меню: открыть это меню.</translation>
    </message>
</context>
<context>
    <name>morvane::TRecordBox</name>
    <message>
        <source>Your result no longer ranks among the ten best.</source>
        <translation>Ваш результат больше не входит в десятку лучших.</translation>
    </message>
    <message>
        <source>Your result could not be stored.</source>
        <translation>Не удалось сохранить ваш результат.</translation>
    </message>
    <message>
        <source>Try again with the same name?</source>
        <translation>Попробовать ещё раз с тем же именем?</translation>
    </message>
</context>
<context>
    <name>morvane::WindowSettings</name>
    <message>
        <source>The level, quick play and the window&apos;s place could not be kept.</source>
        <translation>Не удалось сохранить уровень, быструю игру и положение окна.</translation>
    </message>
</context>
</TS>
