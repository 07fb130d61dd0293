#!/usr/bin/env python3
"""How to play as a reader meets it: F1 opens it, its text is read whole through AT-SPI's text
interface with the focus in it, Escape closes it."""
import subprocess
import sys

import pyatspi

sys.path.insert(0, __import__('os').path.dirname(__file__))
from atspi_board import fail, find, game, wait_for  # noqa: E402


def key(name):
    subprocess.run(['xdotool', 'key', name], check=True)


def dialog(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.name == 'How to play':
            return window
    return None


def main():
    app = wait_for('the game on the accessibility bus', game)
    key('F1')
    box = wait_for('the How to play window', lambda: dialog(app))
    page = wait_for('its text', lambda: find(box, 'text', 'How to play'))
    if not page.getState().contains(pyatspi.STATE_READ_ONLY):
        fail('the text of How to play is not read-only')
    if not page.getState().contains(pyatspi.STATE_FOCUSED):
        fail('the text of How to play does not have the focus')
    text = page.queryText()
    words = text.getText(0, text.characterCount)
    for part in ('A move is a clone or a jump.', 'Clone into this empty cell.',
                 'Jump the selected piece into this empty cell.', 'Arrow keys', 'Ctrl+G', 'F1'):
        if part not in words:
            fail('How to play read through AT-SPI lacks %r' % part)
    key('Escape')
    wait_for('How to play closed by Escape', lambda: dialog(app) is None or
             not dialog(app).getState().contains(pyatspi.STATE_SHOWING))
    print('How to play was read through AT-SPI and closed by Escape')
    # Without a window manager nothing gives the main window the keys back.
    window = subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', '^Morvane$'],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(['xdotool', 'windowfocus', '--sync', window], check=True)
    key('ctrl+x')


if __name__ == '__main__':
    main()
