#!/bin/sh
# Installs those of the named Debian packages that are missing, without their recommendations
# (through sudo when not run as root); says which.
#   sh tools/install-missing.sh WHO PACKAGE...
set -eu
who=$1
shift
if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
want=""
for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || want="$want $pkg"
done
if [ -n "$want" ]; then
    printf '%s: installing:%s\n' "$who" "$want" >&2
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $want
fi
