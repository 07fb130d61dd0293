#!/usr/bin/python3
# Orca itself, as its launcher starts it with `orca -u PREFS_DIR`, but without the launcher's
# look for other Orcas of this user: that look would refuse to start beside (or, with --replace,
# kill) the Orca of another test or of the person at the machine.
import sys

from orca import orca

manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
