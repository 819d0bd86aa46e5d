#!/usr/bin/env bash
# Installs those of the Debian packages named as arguments that are missing:
# as root directly, otherwise through sudo. Does nothing when all are there.
# A package this release's archive does not have is named, with what it is
# for, before apt is asked for anything. Packages after --if-available are
# installed where the archive has them and left out where it does not.
set -euo pipefail
source "$(dirname "$0")/packages.sh"
wanted=() optional=()
for package in "$@"; do
  if [ "$package" = --if-available ]; then
    wanted_now=optional
    continue
  fi
  if [ "${wanted_now:-}" = optional ]; then optional+=("$package"); else wanted+=("$package"); fi
done
missing=()
for package in "${wanted[@]}" "${optional[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# A package of another architecture (libc6:arm64) needs that architecture
# known to dpkg first.
for package in "${missing[@]}"; do
  case $package in
    *:*) foreign=${package#*:}
      if [ "$foreign" != "$(dpkg --print-architecture)" ] &&
         ! dpkg --print-foreign-architectures | grep -qx "$foreign"; then
        echo "Adding the architecture $foreign to dpkg, for $package"
        "${as_root[@]}" dpkg --add-architecture "$foreign"
      fi ;;
  esac
done
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
absent=() available=()
for package in "${missing[@]}"; do
  if apt-cache show --no-all-versions "$package" >/dev/null 2>&1; then
    available+=("$package")
  elif [[ " ${optional[*]} " == *" $package "* ]]; then
    echo "Not in this release's archive, and left out: $package, for ${package_use[$package]:-an optional check}"
  else
    absent+=("$package")
  fi
done
if [ ${#absent[@]} -gt 0 ]; then
  release=$(. /etc/os-release && echo "${PRETTY_NAME:-this system}")
  echo "Not in the package archive of $release, as apt sees it:" >&2
  for package in "${absent[@]}"; do
    echo "  $package, for ${package_use[$package]:-what the script that asked needs}" >&2
  done
  echo "scripts/packages.sh names them; give it this release's names, or check apt's sources." >&2
  exit 1
fi
[ ${#available[@]} -eq 0 ] && exit 0
echo "Installing ${available[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${available[@]}"
