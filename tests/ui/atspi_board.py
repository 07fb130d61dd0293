#!/usr/bin/python3
# A screen reader's view of the running game: reads the board through AT-SPI, plays Red with
# keys alone (xdotool) against the computer, and after every turn checks each cell's name
# against the rules played out here, and the board's description against the moves.
import re
import subprocess
import sys
import time

import pyatspi

SIZE = 7
NAMES = {'r': 'Red', 'b': 'Blue', '.': 'empty'}
TURNS = 3
WAIT = 30.0  # seconds for anything the game does; a hang guard, far above the real times


def fail(message):
    print('FAIL: ' + message)
    sys.exit(1)


def cell_name(row, col):
    return chr(ord('a') + col) + str(row + 1)


def parse_cell(name):
    return int(name[1]) - 1, ord(name[0]) - ord('a')


def wait_for(what, probe):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the bus or the tree may still be coming up
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail('no ' + what + ' after %d s' % WAIT)


def find(acc, role, name=None):
    if acc is None:
        return None
    if acc.getRoleName() == role and name in (None, acc.name):
        return acc
    for i in range(acc.childCount):
        hit = find(acc.getChildAtIndex(i), role, name)
        if hit:
            return hit
    return None


def labels(acc, out):
    if acc.getRoleName() == 'label':
        out.append(acc.name)
    for i in range(acc.childCount):
        labels(acc.getChildAtIndex(i), out)
    return out


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == 'Morvane':
            return app
    return None


class Board:
    """The position as the rules give it, to hold the names read back against."""

    def __init__(self):
        self.cells = [['.'] * SIZE for _ in range(SIZE)]
        self.cells[0][0] = self.cells[6][6] = 'r'
        self.cells[0][6] = self.cells[6][0] = 'b'

    def play(self, side, frm, to):
        if frm:
            self.cells[frm[0]][frm[1]] = '.'
        self.cells[to[0]][to[1]] = side
        other = 'b' if side == 'r' else 'r'
        turned = 0
        for r in range(to[0] - 1, to[0] + 2):
            for c in range(to[1] - 1, to[1] + 2):
                if 0 <= r < SIZE and 0 <= c < SIZE and self.cells[r][c] == other:
                    self.cells[r][c] = side
                    turned += 1
        return turned

    def clone_for(self, side):
        for r in range(SIZE):
            for c in range(SIZE):
                if self.cells[r][c] != '.':
                    continue
                for dr in (-1, 0, 1):
                    for dc in (-1, 0, 1):
                        rr, cc = r + dr, c + dc
                        if 0 <= rr < SIZE and 0 <= cc < SIZE and self.cells[rr][cc] == side:
                            return (r, c)
        return None

    def count(self, side):
        return sum(row.count(side) for row in self.cells)

    def expected_names(self):
        return [[cell_name(r, c) + ', ' + NAMES[self.cells[r][c]] for c in range(SIZE)]
                for r in range(SIZE)]


def read_names(table):
    grid = table.queryTable()
    if (grid.nRows, grid.nColumns) != (SIZE, SIZE):
        fail('the table is %d x %d' % (grid.nRows, grid.nColumns))
    return [[grid.getAccessibleAt(r, c).name for c in range(SIZE)] for r in range(SIZE)]


def states(table, row, col):
    return table.queryTable().getAccessibleAt(row, col).getState()


def check_board(app, table, board, when):
    names = read_names(table)
    if names != board.expected_names():
        fail(when + ': the table reads\n' + '\n'.join(map(str, names)) + '\nbut the rules give\n' +
             '\n'.join(map(str, board.expected_names())))
    scores = [n for n in labels(app, []) if re.match(r'^(Red|Blue): \d+$', n)]
    expected = ['Red: %d' % board.count('r'), 'Blue: %d' % board.count('b')]
    if sorted(scores) != sorted(expected):
        fail(when + ': scores read %s, not %s' % (scores, expected))
    print(when + ': the 7 x 7 table and the scores read back right')


def key(*names):
    subprocess.run(['xdotool', 'key', '--delay', '30'] + list(names), check=True)


class Cursor:
    def __init__(self):
        self.row, self.col = 0, 0

    def go(self, row, col):
        keys = []
        keys += ['Down'] * max(0, row - self.row) + ['Up'] * max(0, self.row - row)
        keys += ['Right'] * max(0, col - self.col) + ['Left'] * max(0, self.col - col)
        if keys:
            key(*keys)
        self.row, self.col = row, col


def main():
    app = wait_for('Morvane on the accessibility bus', game)
    # A panel offering the table interface: a table by role would have Orca read whole rows.
    table = wait_for('panel named Board in the window', lambda: find(app, 'panel', 'Board'))
    if 'Table' not in pyatspi.listInterfaces(table):
        fail('the board offers no table interface')
    board = Board()
    wait_for('description of a new game', lambda: table.description == 'New game. Red to move.')
    check_board(app, table, board, 'start')
    wait_for('focus on a1', lambda: states(table, 0, 0).contains(pyatspi.STATE_FOCUSED))
    description = table.queryTable().getAccessibleAt(0, 1).description
    if description != 'clone here':
        fail('b1 offers %r' % description)

    cursor = Cursor()
    # A selection from the keys, read back, and dropped with Escape.
    key('space')
    wait_for('a1 selected', lambda: states(table, 0, 0).contains(pyatspi.STATE_SELECTED))
    key('Escape')
    wait_for('a1 no longer selected',
             lambda: not states(table, 0, 0).contains(pyatspi.STATE_SELECTED))

    for turn in range(1, TURNS + 1):
        to = board.clone_for('r')
        if to is None:
            fail('Red has no clone')
        cursor.go(*to)
        wait_for('focus on ' + cell_name(*to),
                 lambda: states(table, *to).contains(pyatspi.STATE_FOCUSED))
        before = table.description
        key('Return' if turn % 2 else 'space')
        turned = board.play('r', None, to)
        # Red's news, then Blue's: the computer answers and the description tells its move.
        answer = wait_for('answer of the computer', lambda: table.description != before and re.match(
            r'^Blue (?:cloned to (..)|jumped from (..) to (..))(?: and turned (\d+) pieces?)?\. '
            r'Red to move\.$', table.description))
        frm = parse_cell(answer.group(2)) if answer.group(2) else None
        dest = parse_cell(answer.group(1) or answer.group(3))
        blue_turned = board.play('b', frm, dest)
        if blue_turned != int(answer.group(4) or 0):
            fail('the computer turned %d pieces, the description says %s' %
                 (blue_turned, answer.group(4)))
        check_board(app, table, board, 'turn %d (Red cloned to %s and turned %d, %s)' %
                    (turn, cell_name(*to), turned, table.description))

    key('ctrl+x')


if __name__ == '__main__':
    main()
