#!/usr/bin/env python3
"""The extension's kept scripts are what script.py writes from the
description of the functions, and the control file names the version they
install.

Usage: scripts_check.py POSTGRESQL_DIR DESCRIPTION_JSON
"""
import os
import re
import sys

folder, description = sys.argv[1], sys.argv[2]
sys.path.insert(0, folder)
import script  # noqa: E402

script.FUNCTIONS[:] = script.load(description)

failures = []
wanted = {f"mumpsex--{script.VERSION}.sql": script.base()}
for old in os.listdir(os.path.join(folder, "tests")):
    match = re.fullmatch(r"mumpsex--([\d.]+)\.sql", old)
    if match:
        wanted[f"mumpsex--{match.group(1)}--{script.VERSION}.sql"] = script.upgrade(
            os.path.join(folder, "tests", old))
for name, text in wanted.items():
    path = os.path.join(folder, name)
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        failures.append(f"{name} is not what script.py writes: run "
                        f"postgresql/script.py and keep its output")
with open(os.path.join(folder, "mumpsex.control"), encoding="utf-8") as f:
    control = f.read()
if f"default_version = '{script.VERSION}'" not in control:
    failures.append(f"mumpsex.control does not install version {script.VERSION}")
kept = sorted(n for n in os.listdir(folder) if n.startswith("mumpsex--"))
if kept != sorted(wanted):
    failures.append(f"scripts kept {kept}, wanted {sorted(wanted)}")
for failure in failures:
    print("FAILED:", failure)
print(f"{len(wanted) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
