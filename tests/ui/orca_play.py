#!/usr/bin/python3
# A blind player's whole game against the computer: keys alone (xdotool), and what Orca said read
# back from the speech file. The board is read through AT-SPI only to choose Red's moves and to
# hold the spoken scores against it.
import os
import re
import subprocess
import sys
import time

import pyatspi

SPOKEN = os.environ['ORCA_SPOKEN']
WAIT = 40.0  # seconds for anything Orca should say; a hang guard, far above the real times
SIZE = 7
START = time.monotonic()


def fail(message):
    print('FAIL: ' + message)
    sys.exit(1)


class Speech:
    """What Orca said, one line per utterance, read as one text; checks go forward through it."""

    def __init__(self):
        self.mark = 0

    @staticmethod
    def text():
        with open(SPOKEN, encoding='utf-8', errors='replace') as spoken:
            return ' '.join(line.strip() for line in spoken if line.strip())

    def heard(self, what, pattern):
        """Waits until Orca has said `pattern` after the last thing heard, and moves past it."""
        deadline = time.monotonic() + WAIT
        while True:
            said = self.text()[self.mark:]
            found = re.search(pattern, said)
            if found:
                self.mark += found.end()
                return found
            if time.monotonic() > deadline:
                fail('%s: Orca did not say /%s/ within %d s. It said:\n%s' %
                     (what, pattern, WAIT, said or '(nothing)'))
            time.sleep(0.1)


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the bus or the tree may still be coming up
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail('no ' + what + ' after %d s' % WAIT)


def find(acc, test):
    if acc is None:
        return None
    if test(acc):
        return acc
    for i in range(acc.childCount):
        hit = find(acc.getChildAtIndex(i), test)
        if hit:
            return hit
    return None


def role(name):
    return lambda acc: acc.getRoleName() == name


# A panel offering the table interface: a table by role would have Orca read whole rows.
def is_board(acc):
    return acc.getRoleName() == 'panel' and acc.name == 'Board' and \
        'Table' in pyatspi.listInterfaces(acc)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'Morvane':
            return app
    return None


def key(*names):
    subprocess.run(['xdotool', 'key', '--delay', '60'] + list(names), check=True)


def menu(letter):
    # The reader takes each key before the game does: Alt is held until the letter has gone.
    subprocess.run(['xdotool', 'keydown', 'alt'], check=True)
    time.sleep(0.3)
    key(letter)
    time.sleep(0.3)
    subprocess.run(['xdotool', 'keyup', 'alt'], check=True)


def cell_name(row, col):
    return chr(ord('a') + col) + str(row + 1)


def read_board(table):
    grid = table.queryTable()
    cells = [[grid.getAccessibleAt(r, c).name for c in range(SIZE)] for r in range(SIZE)]
    return [['r' if n.endswith('Red') else 'b' if n.endswith('Blue') else '.' for n in row]
            for row in cells]


def nearest_clone(board, at):
    best = None
    for r in range(SIZE):
        for c in range(SIZE):
            if board[r][c] != '.':
                continue
            near = any(board[rr][cc] == 'r' for rr in range(max(0, r - 1), min(SIZE, r + 2))
                       for cc in range(max(0, c - 1), min(SIZE, c + 2)))
            steps = abs(r - at[0]) + abs(c - at[1])
            if near and (best is None or steps < best[0]):
                best = (steps, r, c)
    return best and best[1:]


def any_jump(board):
    for r in range(SIZE):
        for c in range(SIZE):
            if board[r][c] != 'r':
                continue
            for rr in range(max(0, r - 2), min(SIZE, r + 3)):
                for cc in range(max(0, c - 2), min(SIZE, c + 3)):
                    if max(abs(rr - r), abs(cc - c)) == 2 and board[rr][cc] == '.':
                        return (r, c), (rr, cc)
    return None, None


def go(at, to):
    keys = ['Down'] * max(0, to[0] - at[0]) + ['Up'] * max(0, at[0] - to[0])
    keys += ['Right'] * max(0, to[1] - at[1]) + ['Left'] * max(0, at[1] - to[1])
    if keys:
        key(*keys)
    return to


KEY_TURNS = 3
NAME = 'Ольга Σ'  # typed into the name dialog: the champions table keeps any script


def click(table, cell):
    box = table.queryTable().getAccessibleAt(*cell).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    subprocess.run(['xdotool', 'mousemove', str(box.x + box.width // 2),
                    str(box.y + box.height // 2), 'click', '1'], check=True)


MOVE = r'(Red|Blue) (?:cloned to (..)|jumped from .. to (..))(?: and turned (\d+) pieces?)?\.'
TAIL = r' (?:(Red|Blue) to move\.|(Game over)\.) Red (\d+), Blue (\d+)\.'
# Red's move alone (the computer's answer is due), then either the end of that same news or the
# computer's answer with whose turn it is and the score.
END = r' Game over\. Red (\d+), Blue (\d+)\.'
AFTER_RED = '^' + END + '|' + MOVE + TAIL


def check_scores(red, blue, board, when):
    counts = (sum(row.count('r') for row in board), sum(row.count('b') for row in board))
    if (red, blue) != counts:
        fail('%s: Orca said "Red %d, Blue %d" but the board holds %d red and %d blue' %
             ((when, red, blue) + counts))


def main():
    window = sys.argv[1]
    speech = Speech()
    speech.heard('Orca starting', r'Screen reader on\.')
    # The game was there first: it must come onto the bus once Orca has started.
    app = wait_for('Morvane on the accessibility bus after Orca started', game)
    table = wait_for('board in the window', lambda: find(app, is_board))
    subprocess.run(['xdotool', 'windowactivate', '--sync', window], check=True)
    speech.heard('the window', r'Morvane frame')
    # The first game's news, once: Orca reads it with the board, and it is not shown again.
    speech.heard('the first game\'s news', r'New game\. Red to move\.')
    time.sleep(2.5)
    if Speech.text().count('New game. Red to move.') != 1:
        fail('the first game\'s news was not said once: %s' % Speech.text())

    # The cursor, the selection and what a click does there.
    key('Right')
    speech.heard('Right', r'b1, empty\. (?:.* )?clone here\.')
    key('Left')
    speech.heard('Left', r'a1, Red\. select\.')
    key('space')
    speech.heard('Space on a piece', r'selected')
    key('Right')
    speech.heard('Right of the selected piece', r'b1, empty\. no move\.')
    key('Left')
    speech.heard('back on the selected piece', r'a1, Red, selected\. drop the selection\.')
    key('Escape')
    speech.heard('Escape', r'unselected')

    # The menus: checked and unchecked items, the popup's name, the short-cuts; quick play on.
    menu('o')
    speech.heard('the Options menu', r'Player and computer check box checked\.')
    key('Up')
    speech.heard('Up to the last item', r'Board size\.')
    key('Right')
    speech.heard('into the board sizes', r'Classic check box checked\.')
    key('Left')
    speech.heard('back from the board sizes', r'Board size\.')
    key('Down')
    speech.heard('Down round to the first item', r'Player and computer check box checked\.')
    key('Down')
    speech.heard('Down in the menu', r'Two players check box not checked\.')
    key('Right')
    speech.heard('the Level menu', r'1 check box checked\.')
    level = find(app, lambda a: a.getRoleName() == 'check box' and a.name == '1')
    if level is None or level.parent.name != 'Level':
        fail('the level items are not in a popup named "Level"')
    key('Left')
    speech.heard('back in the Options menu', r'Player and computer check box checked\.')
    key('Down')
    speech.heard('Down in the menu', r'Two players check box not checked\.')
    key('Down')
    speech.heard('Down past the separator', r'Quick play \(no animated\) check box not checked\.')
    key('Return')
    menu('g')
    speech.heard('the Game menu', r'New Ctrl\+G\.')
    key('Up')
    speech.heard('Up to the last item', r'Hint Ctrl\+H\.')
    key('Escape')
    key('Escape')
    # Orca now and then presents the board as a whole as the menu closes, not its cell: the keys'
    # cell is then asked for by a step off it and back.
    if speech.heard('back on the board', r'a1, Red|Board panel').group(0) == 'Board panel':
        key('Right')
        speech.heard('a step off the keys\' cell', r'b1, empty')
        key('Left')
        speech.heard('back on the keys\' cell', r'a1, Red')

    # The game, Red by the nearest clone each turn, to its end: the first turns by keys, then
    # by the mouse, which Orca does not follow, so that a whole game stays short.
    at = (0, 0)
    turns = 0
    while True:
        board = read_board(table)
        to = nearest_clone(board, at)
        frm = None
        if to is None:
            frm, to = any_jump(board)
        if to is None:
            fail('Red has no move but the game is not over:\n' + str(board))
        if turns < KEY_TURNS and frm is None:
            at = go(at, to)
            key('space')
        else:
            if frm:
                click(table, frm)
            click(table, to)
        news = speech.heard('Red moving to ' + cell_name(*to), MOVE)
        if news.group(1) != 'Red' or (news.group(2) or news.group(3)) != cell_name(*to):
            fail('Red moved to %s, but Orca said "%s"' % (cell_name(*to), news.group(0)))
        turns += 1
        said = speech.heard('the computer\'s answer', AFTER_RED).group(0)
        end = re.match(END, said)
        if end:
            check_scores(int(end.group(1)), int(end.group(2)), read_board(table), 'the end')
            break
        news = re.match(MOVE + TAIL, said)
        if news.group(1) != 'Blue':
            fail('Orca said "%s" for the computer\'s move' % news.group(0))
        check_scores(int(news.group(7)), int(news.group(8)), read_board(table), 'turn %d' % turns)
        if news.group(6):
            break
        if news.group(5) != 'Red':
            fail('after the computer\'s move Orca said "%s"' % news.group(0))

    # The score was heard before the dialogs; the dialog's title before its field, and the field
    # with its label. A name in another script is typed and kept as it was typed.
    title = speech.heard('the name dialog', r'You have entered Top Ten!')
    if 'Anonymou' in speech.text()[speech.mark - len(title.group(0)) - 200:speech.mark]:
        fail('the name was read before the dialog\'s title: ' + speech.text()[-400:])
    speech.heard('the name field', r'Enter your name: text\. Anonymous?')
    field = wait_for('the name field', lambda: find(app, lambda a: a.getRoleName() == 'text'))
    # xdotool types a letter outside the keyboard's layout by remapping a key, which a loaded
    # machine may not have taken in yet: what the field holds is read back, and typed again.
    # Slower each time: a game slowed by a reader that answers its key events late may look a key
    # up only after xdotool has mapped it to the next letter.
    for attempt, delay in enumerate((80, 250, 500, 800, 1200)):
        if attempt:
            print('the name field held %r; typed again' % field.queryText().getText(0, -1))
            key('ctrl+a')
        subprocess.run(['xdotool', 'type', '--delay', str(delay), NAME], check=True)
        time.sleep(2)
        if field.queryText().getText(0, -1) == NAME:
            break
    else:
        fail('the name field holds %r, not %r' % (field.queryText().getText(0, -1), NAME))
    key('Return')
    speech.heard('the champions dialog', r'Champions')
    grid = wait_for('champions table', lambda: find(app, lambda a: a.getRoleName() == 'table'
                                                    and a.name == 'Champions'))
    cells = grid.queryTable()
    headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    if headers != ['N', 'Name', 'Red', 'Blue', 'Level']:
        fail('the champions table\'s column headers read %s' % headers)
    if cells.getRowHeader(1).name != '1' or cells.getAccessibleAt(1, 1).name != 'Name ' + NAME:
        fail('rank 1 reads %r, %r' % (cells.getRowHeader(1).name, cells.getAccessibleAt(1, 1).name))
    # Read-only cells offer nothing to do.
    actions = [a.getRoleName() for a in (cells.getAccessibleAt(1, c) for c in range(cells.nColumns))
               if 'Action' in pyatspi.listInterfaces(a)]
    if actions:
        fail('champions cells offer actions: %s' % actions)
    # By keys into the grid (past OK and Clear) and down to the record, then across to its name.
    key('Tab')
    speech.heard('Tab to Clear', r'Clear push button')
    key('Tab')
    speech.heard('Tab to the champions table', r'table with 11 rows 5 columns')
    key('Down')
    speech.heard('the first record, each cell with its column',
                 r'1\. Name %s\. Red \d+\. Blue \d+\. Level 1\.' % re.escape(NAME))
    key('Right')
    speech.heard('the first record\'s name', r'Name column header Name ' + re.escape(NAME))
    key('Return')
    speech.heard('the new game', r'New game\. Red to move\.')
    print('%d turns heard through Orca in %.0f s, the end "%s", the dialogs and the new game' %
          (turns, time.monotonic() - START, said))
    key('ctrl+x')


if __name__ == '__main__':
    main()
