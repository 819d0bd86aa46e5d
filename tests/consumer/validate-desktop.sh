#!/usr/bin/env bash
# Validates the desktop entry and the AppStream record as strictly as the
# release's validators go: a warning fails, and so does an AppStream info.
# Usage: validate-desktop.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
said=$(desktop-file-validate "$1")
[ -z "$said" ] || { echo "$said"; exit 1; }
# The project has no web site, so the record names no homepage, which
# AppStream 1.0 and later warn of; older ones know no such check.
overrides=()
version=$(appstreamcli --version | grep -o '[0-9][0-9.]*' | head -n 1)
if [ "$(printf '%s\n' 1.0 "$version" | sort -V | head -n 1)" = 1.0 ]; then
  overrides+=(--override=url-homepage-missing=pedantic)
fi
appstreamcli validate --no-net --strict "${overrides[@]}" "$2"
