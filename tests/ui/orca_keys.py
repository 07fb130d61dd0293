#!/usr/bin/python3
# A blind player's keys, one at a time, with what Orca (default settings, started before the
# game as on the player's desktop) said after each: the start, the board walked row by row, "where
# am I", the menus left in odd orders, the About box, and news asked for again.
import re
import subprocess
import sys
import time

from orca_play import Speech, fail, game, key, menu, wait_for, SPOKEN

QUIET = 1.2  # seconds without a new utterance after which Orca is taken to be done
CELL = r'[a-g][1-7], (?:Red|Blue|empty)'


def lines():
    with open(SPOKEN, encoding='utf-8', errors='replace') as spoken:
        return [line.strip() for line in spoken if line.strip()]


class Player:
    def __init__(self):
        self.speech = Speech()

    def said(self, *keys, alt=None):
        """Presses the keys (or Alt and a letter) and gives back all Orca said after them."""
        start = len(Speech.text())
        if alt:
            menu(alt)
        else:
            key(*keys)
        deadline = time.monotonic() + 20
        last, quiet_since = start, time.monotonic()
        while time.monotonic() < deadline:
            now = len(Speech.text())
            if now != last:
                last, quiet_since = now, time.monotonic()
            elif time.monotonic() - quiet_since > QUIET and now > start:
                break
            time.sleep(0.1)
        said = Speech.text()[start:].strip()
        self.speech.mark = len(Speech.text())
        return said

    def expect(self, what, said, pattern):
        if not re.search(pattern, said):
            fail('%s: Orca said "%s", not /%s/' % (what, said, pattern))


def only_cell(what, said, cell):
    """The one cell, and no other cell's name: no row read out."""
    names = re.findall(CELL, said)
    if len(names) != 1 or not names[0].startswith(cell + ','):
        fail('%s: Orca said "%s", not the cell %s alone' % (what, said, cell))


def main():
    window = sys.argv[1]
    player = Player()
    player.speech.heard('Orca starting', r'Screen reader on\.')
    wait_for('Morvane on the accessibility bus', game)
    subprocess.run(['xdotool', 'windowactivate', '--sync', window], check=True)
    player.speech.heard('the window', r'Morvane frame')
    time.sleep(QUIET)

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
        only_cell('Down to a%d' % row, player.said('Down'), 'a%d' % row)
    for col in 'bcdefg':
        only_cell('Right to %s7' % col, player.said('Right'), col + '7')
    for row in range(6, 0, -1):
        only_cell('Up to g%d' % row, player.said('Up'), 'g%d' % row)
    only_cell('Left to f1', player.said('Left'), 'f1')

    # Where am I: the cell, its place in its name, and what a click does.
    player.expect('where am I', player.said('KP_Enter'), r'table cell\. f1, empty\. (?:.* )?no move')

    # Menus left by keys in odd orders: the board has the keys again, and says so.
    back = r'Board panel\. f1, empty'
    for letter in 'og':
        player.said(alt=letter)
        player.expect('Escape out of menu %s' % letter, player.said('Escape'), back)
        only_cell('Down after menu %s' % letter, player.said('Down'), 'f2')
        player.said('Up')
        player.said(alt=letter)
        player.said('Escape')
        player.said(alt=letter)
        player.expect('Return in menu %s after Escape' % letter, player.said('Return'),
                      back if letter == 'o' else r'New game\. Red to move\.')
        only_cell('Left after menu %s' % letter, player.said('Left'), 'e1')
        player.said('Right')
    player.said(alt='o')
    player.said('Right')
    player.said('Left')
    player.expect('Escape after Right and Left', player.said('Escape'), back)
    only_cell('Down after the menus', player.said('Down'), 'f2')
    player.said('Up')

    # The About box: its name and what its picture shows.
    player.said(alt='question')
    player.expect('the About box', player.said('Return'),
                  r'About programm dialog.*Morvane in gold letters')
    player.expect('the About box closed', player.said('alt+F4'), back)

    # A move's news, asked for again through Orca's "repeat last notification".
    key('Left', 'Left', 'Left', 'Left', 'Left')
    time.sleep(QUIET)
    only_cell('Down to a2', player.said('Down'), 'a2')
    news = player.said('space')
    player.expect('Red cloning to a2', news, r'Red cloned to a2\.')
    player.speech.mark = len(Speech.text()) - len(news)
    answer = player.speech.heard('the computer\'s answer',
                                 r'Blue (?:cloned|jumped)[^.]*\. Red to move\. Red \d+, Blue \d+\.')
    time.sleep(QUIET)
    player.expect('the news again', player.said('F12'), re.escape(answer.group(0)))
    print('Orca spoke cells alone, left the menus for the board and repeated the news')
    key('ctrl+x')


if __name__ == '__main__':
    main()
