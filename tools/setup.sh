#!/bin/sh
# Installs what building and testing Cartovex needs on Debian 12, and only what is missing.
# Safe to run again. Runs as root, or through sudo when it is not root.
set -eu

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

say() { printf 'setup: %s\n' "$*"; }

missing_packages() {
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            printf '%s\n' "$pkg"
        fi
    done
}

apt_updated=no
apt_update_once() {
    if [ "$apt_updated" = no ]; then
        say "refreshing the package lists"
        $SUDO apt-get update -qq
        apt_updated=yes
    fi
}

install_packages() {
    want=$(missing_packages "$@")
    [ -n "$want" ] || return 0
    apt_update_once
    say "installing: $(echo $want)"
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $want
}

install_packages \
    build-essential g++ cmake ninja-build pkg-config \
    qtbase5-dev qttools5-dev qttools5-dev-tools \
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev \
    xvfb xauth x11-utils imagemagick fonts-noto-cjk fonts-dejavu-core \
    efp

# Squirrel 3.1 is not in Debian 12. The previous release ships it, built with 64-bit integers,
# 32-bit floats and 8-bit characters, depending only on libc and libstdc++. Take just those two
# packages from the previous release's suite of the archive this machine already uses, pinned low
# so that nothing else moves to it.
if ! pkg-config --exists squirrel3 2>/dev/null; then
    archive=""
    for f in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list /etc/apt/sources.list; do
        [ -r "$f" ] || continue
        case "$f" in
            *.sources)
                archive=$(awk '
                    /^URIs:/ { uri = $2 }
                    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") hit = 1 }
                    /^$/ { if (hit && uri != "") { print uri; exit } uri = ""; hit = 0 }
                    END { if (hit && uri != "") print uri }' "$f" | head -n 1) ;;
            *)
                archive=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' "$f") ;;
        esac
        [ -n "$archive" ] && break
    done
    if [ -z "$archive" ]; then
        say "cannot find the Debian archive in this machine's apt sources" >&2
        exit 1
    fi
    say "adding the bullseye suite of $archive, pinned low, for Squirrel 3.1"
    printf 'deb %s bullseye main\n' "$archive" | $SUDO tee /etc/apt/sources.list.d/cartovex-bullseye.list >/dev/null
    printf 'Package: *\nPin: release n=bullseye\nPin-Priority: 100\n' |
        $SUDO tee /etc/apt/preferences.d/cartovex-bullseye >/dev/null
    apt_updated=no
    apt_update_once
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
        -t bullseye libsquirrel-dev libsquirrel3-0
fi
if ! pkg-config --exists squirrel3; then
    say "Squirrel 3.1 is still missing (pkg-config squirrel3)" >&2
    exit 1
fi
say "Squirrel $(pkg-config --modversion squirrel3) ready"
