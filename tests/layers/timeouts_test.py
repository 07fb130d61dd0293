#!/usr/bin/python3
# Every ctest entry has a timeout of its own, so that a test that hangs fails alone instead of
# holding the whole run. Arguments: ctest, the build folder.
import json
import subprocess
import sys

ctest, build = sys.argv[1:3]
listing = subprocess.run([ctest, "--show-only=json-v1"], cwd=build, capture_output=True,
                         text=True, check=True)
tests = json.loads(listing.stdout)["tests"]
without = [t["name"] for t in tests
           if not any(p["name"] == "TIMEOUT" and p["value"] > 0 for p in t.get("properties", []))]
for name in without:
    print(f"FAIL: {name} has no timeout")
print(f"{len(tests) - len(without)} of {len(tests)} tests have a timeout")
sys.exit(1 if without or not tests else 0)
