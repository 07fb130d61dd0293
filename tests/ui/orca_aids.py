#!/usr/bin/python3
# What Orca says of the aids: the hint, a turn taken back and put back, a refusal, a check item,
# the question before a game is given up.
import sys

from orca_keys import started
from orca_play import fail, key


def main():
    player = started(sys.argv[1])
    player.hears('hint', r'Hint: clone to b1\.', 'ctrl+h')
    player.hears('nothing to take back', r'Nothing to take back\.', 'ctrl+z')
    player.hears('to b1', r'b1, empty', 'Right')
    player.hears('the clone and the answer', r'Red to move\. Red \d+, Blue \d+\.', 'space')
    player.hears('undo', r'Turn taken back\. Red to move\. Red 2, Blue 2\.', 'ctrl+z')
    player.hears('redo', r'Turn put back\. Red to move\.', 'ctrl+y')
    player.hears('nothing to redo', r'Nothing to put back\.', 'ctrl+shift+z')
    player.hears('menu', r'check box', alt='o')
    for _ in range(2):
        player.said('Down')
    player.hears('whose turn item', r'Show whose turn check box not checked', 'Down')
    player.hears('whose turn chosen', r'Show whose turn checked\.', 'Return')
    # With the question asked first, New in the middle of a game asks; No, the default, keeps it.
    player.hears('menu again', r'check box', alt='o')
    for _ in range(5):
        player.said('Down')
    player.hears('ask item', r'Ask before a new game check box not checked', 'Down')
    player.hears('ask chosen', r'Ask before a new game checked\.', 'Return')
    player.hears('the question', r'Give up the game under way and start a new one\?', 'ctrl+g')
    said = player.said('Return', until=r'b1, Red')
    if 'New game.' in said:
        fail('No to the question started a new game: Orca said "%s"' % said)
    print('Orca said the hint, the turns taken back and put back, what could not be done and the'
          ' aid chosen')
    key('ctrl+x')


if __name__ == '__main__':
    main()
