#!/usr/bin/python3
# What Orca says first as a dialog opens from a menu: the dialog, not the board cell that had the
# keys before the menu opened.
import re
import sys

from orca_keys import CELL, started
from orca_play import fail, key


def first_words(player, what, letter, pattern, close):
    player.hears('the menu for %s' % what, r'\S', alt=letter)
    said = player.said('Return', until=pattern)
    if not re.search(pattern, said):
        fail('%s: Orca said "%s", not /%s/' % (what, said, pattern))
    before = said[:re.search(pattern, said).start()]
    if re.search(CELL, before):
        fail('%s: Orca named a board cell before the dialog: "%s"' % (what, said))
    player.said(close, until=r'Board panel')


def main():
    player = started(sys.argv[1])
    for _ in range(2):
        first_words(player, 'the About box', 'question', r'About programm dialog', 'alt+F4')
        # How to play, the second item of the same menu.
        player.hears('the help menu', r'About programm', alt='question')
        player.said('Down', until='How to play')
        said = player.said('Return', until=r'How to play dialog')
        before = said.split('How to play dialog')[0]
        if 'How to play dialog' not in said or re.search(CELL, before):
            fail('How to play: Orca said "%s"' % said)
        player.said('Escape', until=r'Board panel')
    print('Orca named each dialog first, and no board cell before it')
    key('ctrl+x')


if __name__ == '__main__':
    main()
