#!/usr/bin/env python3
"""The layers as the build holds them: a header of a layer above, included from a source of a
library with that library's own compile command (compile_commands.json), is not found; one of its
own layer or below is. Arguments: the build folder and the source folder."""
import json
import os
import shlex
import subprocess
import sys
import tempfile

build, source = sys.argv[1], sys.argv[2]

# (a source of the library, a header it includes, whether it may see it)
CASES = [
    ("src/game/rules.cpp", "game/board.h", True),
    ("src/game/rules.cpp", "search/bitboard.h", False),
    ("src/game/rules.cpp", "champions/champions_table.h", False),
    ("src/game/rules.cpp", "ui/tiles.h", False),
    ("src/game/rules.cpp", "store/settings_store.h", False),
    ("src/search/fast_perft.cpp", "game/board.h", True),
    ("src/search/fast_perft.cpp", "champions/champions_table.h", False),
    ("src/search/fast_perft.cpp", "ui/main_form.h", False),
    ("src/search/fast_perft.cpp", "store/settings_store.h", False),
    ("src/store/settings_store.cpp", "store/ini_text.h", True),
    ("src/store/settings_store.cpp", "champions/champions_table.h", False),
    ("src/store/settings_store.cpp", "champions/prompter.h", False),
    ("src/store/settings_store.cpp", "game/board.h", False),
    ("src/store/settings_store.cpp", "ui/tiles.h", False),
    ("src/champions/champions_table.cpp", "search/bitboard.h", False),
    ("src/champions/champions_table.cpp", "ui/tiles.h", False),
    ("src/champions/prompter.cpp", "game/board.h", True),
    ("src/champions/prompter.cpp", "search/bitboard.h", False),
    ("src/champions/prompter.cpp", "ui/tiles.h", False),
    ("src/champions/prompter.cpp", "store/settings_store.h", True),
    ("src/ui/main_form.cpp", "search/bitboard.h", True),
    ("src/ui/main_form.cpp", "champions/champions_table.h", True),
    ("src/ui/main_form.cpp", "store/settings_store.h", True),
]


def probe_command(entry, probe):
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ", "-c"):
            skip = True
            continue
        if arg in ("-MD", "-MMD") or os.path.realpath(os.path.join(entry["directory"], arg)) == \
                os.path.realpath(entry["file"]):
            continue
        kept.append(arg)
    return kept + ["-fsyntax-only", probe]


with open(os.path.join(build, "compile_commands.json")) as f:
    entries = {os.path.realpath(e["file"]): e for e in json.load(f)}

failures = 0
with tempfile.TemporaryDirectory() as folder:
    for source_file, header, allowed in CASES:
        entry = entries.get(os.path.realpath(os.path.join(source, source_file)))
        if entry is None:
            print(f"FAIL: {source_file} has no compile command in {build}")
            failures += 1
            continue
        probe = os.path.join(folder, "probe.cpp")
        with open(probe, "w") as out:
            out.write(f'#include "{header}"\n')
        # The compiler's English message is the one looked for, whatever the session's language.
        result = subprocess.run(probe_command(entry, probe), cwd=entry["directory"],
                                capture_output=True, text=True,
                                env=dict(os.environ, LC_ALL="C", LANGUAGE=""))
        missing = f"{header}: No such file or directory" in result.stderr
        if allowed and result.returncode != 0:
            print(f"FAIL: {source_file} cannot include {header}:\n{result.stderr}")
            failures += 1
        elif not allowed and not missing:
            print(f"FAIL: {source_file} finds {header}, a layer above it")
            failures += 1
        else:
            print(f"ok: {source_file} {'sees' if allowed else 'does not see'} {header}")
sys.exit(1 if failures else 0)
