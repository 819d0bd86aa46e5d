#!/usr/bin/env python3
"""Prints where, under an install prefix, this Python finds packages: the
directory on its sys.path under the prefix where packages go (dist-packages
or site-packages: Debian's /usr/lib/python3/dist-packages for /usr, its
/usr/local/lib/python3.X/dist-packages for /usr/local), or else the
prefix's standard site-packages, which a virtual environment or PYTHONPATH
reaches. Relative to the prefix.

Usage: install-dir.py PREFIX
"""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
for entry in sys.path:
    entry = os.path.normpath(entry) if entry else ""
    if not entry.startswith("/") or os.path.basename(entry) not in ("dist-packages",
                                                                    "site-packages"):
        continue
    relative = os.path.relpath(entry, prefix)
    # Under the prefix's own lib, not a prefix inside it (/usr/local in /usr).
    if relative.split(os.sep)[0] in ("lib", "lib64"):
        print(relative)
        break
else:
    path = sysconfig.get_path("platlib", "posix_prefix", vars={"base": prefix, "platbase": prefix})
    print(os.path.relpath(path, prefix))
