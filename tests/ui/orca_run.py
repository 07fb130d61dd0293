#!/usr/bin/python3
# Orca itself, as its launcher starts it with `orca -u PREFS_DIR`, but without the launcher's
# look for other Orcas of this user: that look would refuse to start beside (or, with --replace,
# kill) the Orca of another test or of the person at the machine.
#
# Orca leaves "repeat last notification" without a key; a player binds one. ORCA_REPEAT_KEY binds
# it to that key here, as the player's own binding would, and changes nothing else.
import os
import sys

from orca import common_keyboardmap
from orca import orca

repeat_key = os.environ.get('ORCA_REPEAT_KEY')
if repeat_key:
    common_keyboardmap.keymap = tuple(
        (repeat_key,) + binding[1:] if binding[3] == 'repeatLastNotificationMessageHandler'
        else binding for binding in common_keyboardmap.keymap)

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
