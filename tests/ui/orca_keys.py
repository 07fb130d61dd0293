#!/usr/bin/python3
# A blind player's keys, one at a time, with what Orca (default settings, started before the
# game as on the player's desktop) said after each: the start, the board walked row by row, "where
# am I", the menus left in odd orders, the About box, and news asked for again.
import re
import subprocess
import sys
import time

import pyatspi

# The source tree stays as it was: no __pycache__ beside the module.
sys.dont_write_bytecode = True
from orca_play import Speech, fail, find, game, is_board, key, menu, wait_for, SPOKEN, WAIT

QUIET = 1.2  # seconds without a new utterance after which Orca is taken to be done
CELL = r'[a-g][1-7], (?:Red|Blue|empty)'


def lines():
    with open(SPOKEN, encoding='utf-8', errors='replace') as spoken:
        return [line.strip() for line in spoken if line.strip()]


class Player:
    def __init__(self):
        self.speech = Speech()

    def said(self, *keys, alt=None, until=None):
        """Presses the keys (or Alt and a letter) and gives back all Orca said after them: once
        it has said `until` (or anything) and then nothing more for a while."""
        start = len(Speech.text())
        if alt:
            menu(alt)
        else:
            key(*keys)
        deadline = time.monotonic() + WAIT
        last, quiet_since = start, time.monotonic()
        while time.monotonic() < deadline:
            now = Speech.text()
            if len(now) != last:
                last, quiet_since = len(now), time.monotonic()
            elif time.monotonic() - quiet_since > QUIET and len(now) > start and \
                    re.search(until or '.', now[start:]):
                break
            time.sleep(0.1)
        said = Speech.text()[start:].strip()
        self.speech.mark = len(Speech.text())
        return said

    def cell(self, what, key_name, cell):
        only_cell(what, self.said(key_name, until=CELL), cell)

    def hears(self, what, pattern, *keys, alt=None):
        said = self.said(*keys, alt=alt, until=pattern)
        self.expect(what, said, pattern)
        return said

    def expect(self, what, said, pattern):
        if not re.search(pattern, said):
            fail('%s: Orca said "%s", not /%s/' % (what, said, pattern))


def only_cell(what, said, cell):
    """The one cell, and no other cell's name: no row read out."""
    names = re.findall(CELL, said)
    if len(names) != 1 or not names[0].startswith(cell + ','):
        fail('%s: Orca said "%s", not the cell %s alone' % (what, said, cell))


def started(window):
    """Orca on, the game on the bus and its window active, the first game's news heard: the
    player, once Orca has fallen quiet."""
    player = Player()
    player.speech.heard('Orca starting', r'Screen reader on\.')
    wait_for('Morvane on the accessibility bus', game)
    subprocess.run(['xdotool', 'windowactivate', '--sync', window], check=True)
    player.speech.heard('the window', r'Morvane frame')
    Speech().heard('the first game\'s news', r'New game\. Red to move\.')
    time.sleep(2 * QUIET)
    return player


def main():
    player = started(sys.argv[1])

    # The start: the first game's news once, no empty notification, the board and its cell.
    start = lines()
    empty = [i for i, line in enumerate(start) if line == 'notification.' and
             not re.match(r'(New game|Red|Blue|Game over)\b', (start + [''])[i + 1])]
    if empty or sum('New game.' in line for line in start) != 1:
        fail('at the start Orca said: %s' % start)
    if not re.search(r'Board panel\. a1, Red\.', ' '.join(start)):
        fail('at the start Orca did not name the board and its cell: %s' % start)

    # Row by row down the first column, along the last row, and up the last column: each key
    # the one cell it went to.
    for row in range(2, 8):
        player.cell('Down to a%d' % row, 'Down', 'a%d' % row)
    for col in 'bcdefg':
        player.cell('Right to %s7' % col, 'Right', col + '7')
    # Return acts as Space does, and is heard though Orca speaks a selection only after Space.
    player.hears('Return on Red\'s g7', r'g7, Red, selected', 'Return')
    player.hears('Return on g7 again', r'unselected', 'Return')
    for row in range(6, 0, -1):
        player.cell('Up to g%d' % row, 'Up', 'g%d' % row)
    player.cell('Left to f1', 'Left', 'f1')

    # Where am I: the cell, its place in its name, and what a click does.
    player.hears('where am I', r'table cell\. f1, empty\. (?:.* )?no move', 'KP_Enter')

    # Menus left by keys in odd orders: the board has the keys again, and says so.
    back = r'Board panel\. f1, empty'
    for letter in 'og':
        first = r'check box|Ctrl\+G'
        player.hears('menu %s' % letter, first, alt=letter)
        player.hears('Escape out of menu %s' % letter, back, 'Escape')
        player.cell('Down after menu %s' % letter, 'Down', 'f2')
        player.cell('Up after menu %s' % letter, 'Up', 'f1')
        player.hears('menu %s again' % letter, first, alt=letter)
        player.hears('Escape out of menu %s again' % letter, back, 'Escape')
        player.hears('menu %s once more' % letter, first, alt=letter)
        player.hears('Return in menu %s after Escape' % letter,
                     back if letter == 'o' else r'New game\. Red to move\.', 'Return')
        player.cell('Left after menu %s' % letter, 'Left', 'e1')
        player.cell('Right after menu %s' % letter, 'Right', 'f1')
    player.hears('menu o', r'check box', alt='o')
    # Between the menus: the item that takes the focus, then the menu it is in.
    player.hears('Right to the Level menu', r'1 check box.* Level menu\.', 'Right')
    player.hears('Left to the Options menu', r'Player and computer.* Options menu\.', 'Left')
    player.hears('Escape after Right and Left', back, 'Escape')
    player.cell('Down after the menus', 'Down', 'f2')
    player.cell('Up after the menus', 'Up', 'f1')

    # The About box: its name and what its picture shows.
    player.hears('the help menu', r'About programm', alt='question')
    player.hears('the About box', r'About programm dialog.*Morvane in gold letters', 'Return')
    player.hears('the About box closed', back, 'alt+F4')

    # A move's news, asked for again through Orca's "repeat last notification".
    key('Left', 'Left', 'Left', 'Left', 'Left')
    time.sleep(QUIET)
    player.cell('Down to a2', 'Down', 'a2')
    news = player.hears('Red cloning to a2', r'Red cloned to a2\.', 'space')
    player.speech.mark = len(Speech.text()) - len(news)
    answer = player.speech.heard('the computer\'s answer',
                                 r'Blue (?:cloned|jumped)[^.]*\. Red to move\. Red \d+, Blue \d+\.')
    time.sleep(QUIET)
    player.hears('the news again', re.escape(answer.group(0)), 'F12')
    state = r'Red cloned to a2\. %s Red to move\. Red \d+, Blue \d+\. Level 1\.' % \
        re.escape(answer.group(0).split(' Red to move')[0])
    player.hears('S after the computer\'s answer', state, 's')

    # The news cut short by keys: the computer's move is not heard, S says it.
    board = wait_for('the board', lambda: find(wait_for('Morvane', game), is_board))
    player.cell('Down to a3', 'Down', 'a3')
    before = board.description
    key('space', 'Up', 'Down', 'Up', 'Down')
    wait_for('the computer\'s answer', lambda: board.description != before and
             board.description.startswith('Blue') and 'Red to move' in board.description)
    time.sleep(QUIET)
    moved = board.description.split(' Red to move')[0]
    player.hears('S after news cut short', re.escape(moved) + r' Red to move\. Red \d+, Blue \d+\.'
                 r' Level 1\.', 's')

    # Keys while the computer moves: the arrows read the board, Space says why it cannot play.
    before = board.description
    player.cell('Down to a4', 'Down', 'a4')
    key('space')
    key('Right')
    waited = player.said('Return', until=r'wait for')
    if 'b4' not in waited and 'b4' not in Speech.text()[-600:]:
        fail('the arrow did not read b4 while the computer moved: "%s"' % Speech.text()[-600:])
    player.expect('Return while the computer moves', waited,
                  r'The computer is moving: wait for its move\.|A move is being shown')
    wait_for('the computer\'s answer', lambda: board.description != before and
             board.description.startswith('Blue') and 'Red to move' in board.description)
    time.sleep(QUIET)

    # A piece selected and dropped with the mouse is said, though the focus is elsewhere.
    table = board.queryTable()
    red = next((r, c) for r in range(7) for c in range(7)
               if table.getAccessibleAt(r, c).name.endswith('Red') and (r, c) != (3, 1))
    box = table.getAccessibleAt(*red).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    at = [str(box.x + box.width // 2), str(box.y + box.height // 2)]
    name = table.getAccessibleAt(*red).name
    subprocess.run(['xdotool', 'mousemove'] + at, check=True)
    time.sleep(0.5)
    subprocess.run(['xdotool', 'click', '1'], check=True)
    player.speech.heard('a click on a Red piece', re.escape(name) + r', selected')
    subprocess.run(['xdotool', 'click', '3'], check=True)
    player.speech.heard('a right click', r'unselected')
    time.sleep(QUIET)

    # A check item chosen says its new state.
    player.hears('menu o for quick play', r'check box', alt='o')
    player.hears('down to two players', r'Two players check box not checked', 'Down')
    player.hears('down to quick play', r'Quick play \(no animated\) check box not checked',
                 'Down')
    player.hears('quick play chosen', r'Quick play \(no animated\) checked\.', 'Return')
    player.hears('menu o for quick play again', r'check box', alt='o')
    player.hears('down to two players again', r'Two players check box not checked', 'Down')
    player.hears('down to quick play again', r'Quick play \(no animated\) check box checked',
                 'Down')
    player.hears('quick play chosen again', r'Quick play \(no animated\) not checked\.', 'Return')
    # News is spoken as news, not announced as a notification first.
    if 'notification.' in lines():
        fail('Orca said "notification." before news: %s' % lines())
    print('Orca spoke cells alone, left the menus for the board, repeated the news and said the'
          ' state on S')
    key('ctrl+x')


if __name__ == '__main__':
    main()
