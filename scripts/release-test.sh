#!/usr/bin/env bash
# Runs ./test.sh, from a clean clone of the committed HEAD, inside a bare
# Debian of the release named (debootstrap's minbase: nothing but apt), as a
# newcomer's fresh machine would run it: whatever the scripts fail to install
# fails here. The base system comes from this machine's own apt sources and
# is kept between runs, as are the packages apt downloads; everything else
# is made anew, and every process started inside ends with the run.
# Needs root (debootstrap, chroot), and asks sudo for it otherwise.
# Usage: scripts/release-test.sh RELEASE [COMMAND]   e.g. trixie, bookworm, sid
#   COMMAND runs in the clone instead of ./test.sh. A mirror that serves a
#   snapshot of the archive has, for releases that move (sid), a Release
#   file past its date: MUMPSEX_SNAPSHOT_MIRROR=1 lets apt take it.
set -euo pipefail
release=${1:?"name a Debian release: bookworm, trixie or sid"}
command=${2:-./test.sh}
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi
cache=${MUMPSEX_RELEASE_CACHE:-/var/tmp/mumpsex-release}
mkdir -p "$cache/$release-archives/partial"
base=$cache/$release-minbase.tar.gz

# The Debian mirror this machine's apt uses.
mirror=$(awk '/^URIs:/ && $2 ~ /\/debian\/?$/ {print $2; exit}' /etc/apt/sources.list.d/*.sources \
  2>/dev/null || true)
[ -n "$mirror" ] ||
  mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print ($2 ~ /^\[/ ? $3 : $2); exit}' \
    /etc/apt/sources.list 2>/dev/null || true)
mirror=${mirror:-http://deb.debian.org/debian}

if [ ! -s "$base" ]; then
  source "$top/scripts/packages.sh"
  "$top/scripts/ensure-packages.sh" "${release_test_packages[@]}"
  echo "== making a bare Debian '$release' from $mirror, once"
  fresh=$(mktemp -d "$cache/$release-debootstrap.XXXXXX")
  if ! debootstrap --variant=minbase "$release" "$fresh" "$mirror" >"$fresh.log" 2>&1; then
    tail -n 20 "$fresh.log"
    rm -rf "$fresh"
    echo "debootstrap of '$release' failed; its log: $fresh.log" >&2
    exit 1
  fi
  tar -C "$fresh" -czf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$fresh" "$fresh.log"
fi

run=$(mktemp -d "$cache/$release-run.XXXXXX")
trap 'rm -rf "$run"' EXIT
tar -C "$run" -xzf "$base"
# The system's root as on any machine, readable by every user (the base's
# own was made by mktemp, 0700): for apt's _apt, and for the tests that run
# a program as another user, as the PostgreSQL server runs as postgres.
chmod 755 "$run"
git clone -q "$top" "$run/src"
git -C "$run/src" checkout -q --detach "$(git -C "$top" rev-parse HEAD)"
cp /etc/resolv.conf "$run/etc/resolv.conf"
if [ -n "${MUMPSEX_SNAPSHOT_MIRROR:-}" ]; then
  echo 'Acquire::Check-Valid-Until "false";' >"$run/etc/apt/apt.conf.d/99snapshot-mirror"
fi
echo "== $command in a bare Debian '$release', at $(git -C "$top" log -1 --format='%h %s')"
# A mount namespace of its own, so that nothing stays mounted, and a process
# namespace, so that nothing started inside outlives the run.
started=$(date +%s)
status=0
unshare --mount --propagation private --pid --fork bash -c '
  set -e
  run=$1 archives=$2 command=$3
  mount --rbind /dev "$run/dev"
  mount -t proc proc "$run/proc"
  mount -t sysfs sys "$run/sys"
  mount -t tmpfs tmp "$run/tmp"
  mount --bind "$archives" "$run/var/cache/apt/archives"
  chroot "$run" chown _apt:root /var/cache/apt/archives/partial  # where apt downloads, as _apt
  exec chroot "$run" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI=true "${@:4}" /bin/bash -c "cd /src && $command"
' _ "$run" "$cache/$release-archives" "$command" \
  ${CMAKE_BUILD_PARALLEL_LEVEL:+"CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL"} \
  ${CTEST_PARALLEL_LEVEL:+"CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL"} || status=$?
echo "== '$release': $command exited with status $status after $(($(date +%s) - started)) s"
exit $status
