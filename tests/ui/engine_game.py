#!/usr/bin/python3
# An AT-SPI client for atspi_test.sh: plays a whole game in the running window with the mouse
# (xdotool), reads the board back through AT-SPI and holds every answer of the computer against
# the engine tool's at the game's level. First the cursor across a new game: read from the X
# server (XFixes), it stays as it was until the pointer moves, and a click before that does
# nothing.
import ctypes
import hashlib
import subprocess
import sys
import time

import pyatspi

# The source tree stays as it was: no __pycache__ beside the module.
sys.dont_write_bytecode = True
from atspi_board import fail, find, game, wait_for

ENGINE = sys.argv[1]
GAME_LEVEL = '0'  # the menu's level 1, the game's start
RED_LEVEL = '1'   # Red plays the engine's moves two plies deep
INITIAL = 'r.....b' + '.' * 35 + 'b.....r'


def position(table):
    grid = table.queryTable()
    text = ''
    for cell in range(49):
        name = grid.getAccessibleAt(cell // 7, cell % 7).name
        text += 'r' if name.endswith(', Red') else 'b' if name.endswith(', Blue') else '.'
    return text


def play(board, side, frm, to):
    cells = list(board)
    other = 'b' if side == 'r' else 'r'
    if frm is not None:
        cells[frm] = '.'
    cells[to] = side
    row, col = divmod(to, 7)
    for r in range(max(row - 1, 0), min(row + 2, 7)):
        for c in range(max(col - 1, 0), min(col + 2, 7)):
            if cells[r * 7 + c] == other:
                cells[r * 7 + c] = side
    return ''.join(cells)


def engine_move(board, side, level):
    done = subprocess.run([ENGINE, 'search', board + ' ' + side, level], capture_output=True,
                          text=True)
    if done.returncode == 3:
        return None
    if done.returncode != 0:
        fail('the engine tool failed on %s %s: %s' % (board, side, done.stderr))
    frm, to = done.stdout.split()[:2]
    return (None if frm == '255' else int(frm)), int(to)


def point_at(table, cell, nudge=0):
    extents = table.queryTable().getAccessibleAt(cell // 7, cell % 7).queryComponent().getExtents(
        pyatspi.DESKTOP_COORDS)
    x = extents.x + extents.width // 2 + nudge
    y = extents.y + extents.height // 2 + nudge
    subprocess.run(['xdotool', 'mousemove', str(x), str(y)], check=True)


def click():
    subprocess.run(['xdotool', 'click', '1'], check=True)


def key(name):
    subprocess.run(['xdotool', 'key', name], check=True)


def focus_main_window():
    # Without a window manager the focus does not come back by itself after a dialog.
    window = windows_named('^Morvane$')[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)


def windows_named(pattern):
    found = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', pattern],
                           capture_output=True, text=True)
    return found.stdout.split()


class CursorImage(ctypes.Structure):
    _fields_ = [('x', ctypes.c_short), ('y', ctypes.c_short), ('width', ctypes.c_ushort),
                ('height', ctypes.c_ushort), ('xhot', ctypes.c_ushort), ('yhot', ctypes.c_ushort),
                ('serial', ctypes.c_ulong), ('pixels', ctypes.POINTER(ctypes.c_ulong)),
                ('atom', ctypes.c_ulong), ('name', ctypes.c_char_p)]


class XCursor:
    """The cursor the X server shows now: its size, active point and a digest of its pixels."""

    def __init__(self):
        self.x11 = ctypes.CDLL('libX11.so.6')
        self.fixes = ctypes.CDLL('libXfixes.so.3')
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.fixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        self.fixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail('no X display for the cursor')

    def shown(self):
        pointer = self.fixes.XFixesGetCursorImage(self.display)
        image = pointer.contents
        size = image.width * image.height * ctypes.sizeof(ctypes.c_ulong)
        digest = hashlib.sha1(ctypes.string_at(image.pixels, size)).hexdigest()
        shape = (image.width, image.height, image.xhot, image.yhot, digest)
        self.x11.XFree(pointer)
        return shape


def settled_cursor(cursor):
    """The cursor once it has stopped changing."""
    last = cursor.shown()
    for _ in range(20):
        time.sleep(0.1)
        now = cursor.shown()
        if now == last:
            return now
        last = now
    fail('the cursor keeps changing')


def cursor_across_a_new_game(table, cursor):
    point_at(table, 1, 3)
    point_at(table, 1)
    plus = settled_cursor(cursor)
    point_at(table, 24)
    stop = settled_cursor(cursor)
    if plus == stop:
        fail('b1, a clone cell, shows the cursor of d4, where nothing is offered')
    point_at(table, 1)
    settled_cursor(cursor)
    key('ctrl+g')
    wait_for('new game', lambda: table.description == 'New game. Red to move.')
    time.sleep(0.3)
    if cursor.shown() != plus:
        fail('a new game changed the cursor over b1 before the pointer moved')
    click()
    time.sleep(0.5)
    if position(table) != INITIAL:
        fail('a click after a new game, without a pointer move, did something')
    point_at(table, 1, 2)
    if settled_cursor(cursor) != plus:
        fail('b1 does not offer the clone once the pointer has moved')
    print('the cursor over b1 stays as it was across a new game; a click there waits for a move')


def main():
    app = wait_for('Morvane on the accessibility bus', game)
    # A panel offering the table interface: a table by role would have Orca read whole rows.
    table = wait_for('board in the window', lambda: find(app, 'panel', 'Board'))
    wait_for('description of a new game', lambda: table.description == 'New game. Red to move.')
    cursor_across_a_new_game(table, XCursor())

    board = position(table)
    if board != INITIAL:
        fail('the game starts from ' + board)
    moves = 0
    while True:
        move = engine_move(board, 'r', RED_LEVEL)
        if move is None:
            fail('Red has no move in %s, yet the game goes on' % board)
        frm, to = move
        before = table.description
        if frm is not None:
            point_at(table, frm)
            click()
            wait_for('the selection of ' + str(frm), lambda: table.queryTable().getAccessibleAt(
                frm // 7, frm % 7).getState().contains(pyatspi.STATE_SELECTED))
        point_at(table, to)
        click()
        board = play(board, 'r', frm, to)
        moves += 1
        answer = engine_move(board, 'b', GAME_LEVEL)
        if answer is None:
            break
        told = wait_for('answer of the computer to move %d' % moves,
                        lambda: table.description != before and
                        table.description.startswith('Blue') and table.description)
        board = play(board, 'b', *answer)
        shown = position(table)
        if shown != board:
            fail('after move %d the board reads %s; the engine answers %s, giving %s (%s)' %
                 (moves, shown, answer, board, told))
        if engine_move(board, 'r', RED_LEVEL) is None:
            break
    # A game against the computer ends with the name entry when the table is empty.
    wait_for('name entry', lambda: windows_named('^You have entered Top Ten!$'))
    if position(table) != board:
        fail('the final position is not on view behind the name entry')
    print('a whole game of %d moves by Red: every answer was the engine\'s' % moves)
    key('alt+c')
    wait_for('new game after the name entry', lambda: position(table) == INITIAL)
    focus_main_window()
    key('ctrl+x')


if __name__ == '__main__':
    main()
