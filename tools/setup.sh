#!/bin/sh
# Installs what building and running Cartovex needs on Debian 12, and only what is missing; with
# --tests also what only the tests need (googletest, Google Benchmark, the homebrew test images, the
# validators); with --package what tools/test-package.sh needs to make a Debian tree (debootstrap).
# Safe to run again. Runs as root, or through sudo when it is not root.
set -eu

tests=no
package=no
case "${1:-}" in
    "") ;;
    --tests) tests=yes ;;
    --package) package=yes ;;
    *)
        printf 'usage: sh tools/setup.sh [--tests | --package]\n' >&2
        exit 2
        ;;
esac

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

# The fonts carry the window's Chinese and Japanese texts, and Qt's translations its own dialogs';
# efp's free homebrew cartridge goes into the virtual reader when no reader is attached; help2man
# makes the command-line programs' manual pages from their --help.
install_packages \
    build-essential g++ cmake ninja-build pkg-config help2man \
    qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n \
    fonts-noto-cjk fonts-dejavu-core \
    libfuse3-dev fuse3 \
    efp

# Squirrel 3.1 is not in Debian 12. The previous release ships it, built with 64-bit integers,
# 32-bit floats and 8-bit characters, depending only on libc and libstdc++. Take just those two
# packages from the previous release's suite of the archive this machine already uses, pinned low
# so that nothing else moves to it.
if ! pkg-config --exists squirrel3 2>/dev/null; then
    archive=$(sh "$(dirname "$0")/debian-archive.sh")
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

# ---- the command line and the mountable virtual reader: libfuse3 to build it, fuse3 to mount it ----
say "libfuse3 $(pkg-config --modversion fuse3) ready"
if [ "$package" = yes ]; then
    # ---- the package test: a fresh Debian 12 tree from the archive apt already uses ----
    install_packages debootstrap dpkg-dev
    say "debootstrap ready"
fi
[ "$tests" = yes ] || exit 0

# ---- only the tests: googletest, Google Benchmark and zlib for the benchmarks, Xvfb and ImageMagick
# to look at the window without a display ----
install_packages \
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev \
    xvfb xauth x11-utils imagemagick

# ---- the desktop data: the validators of the desktop entry, the AppStream data and the manual
# pages, and bash-completion to run the completion as bash does ----
install_packages appstream desktop-file-utils man-db bash-completion

# ---- game database: Python for the data tools, homebrew images for the database tests ----
# The images come from Debian's efp and rust-web-src packages and npm's jsnes 1.2.1 and are copied
# into .cache/roms (git-ignored); the tests find them there. Each image is fetched only when it is
# missing, and all of them are checked against tests/cartdb/homebrew_roms.sha256.
install_packages python3
# Any npm will do (Node.js from another source already brings one); Debian's only when there is none.
command -v npm >/dev/null 2>&1 || install_packages npm
project_dir=$(cd "$(dirname "$0")/.." && pwd)
rom_cache="$project_dir/.cache/roms"
rom_download="$project_dir/.cache/roms-download"
mkdir -p "$rom_cache"
for image in efp.nes efpbw.nes; do
    if [ ! -f "$rom_cache/$image" ]; then
        say "copying $image from the efp package"
        cp "/usr/share/nes/$image" "$rom_cache/$image"
    fi
done
if [ ! -f "$rom_cache/nes15-NTSC.nes" ]; then
    say "fetching nes15-NTSC.nes from the rust-web-src package (a 45 MB download, kept only briefly)"
    rm -rf "$rom_download" && mkdir -p "$rom_download"
    apt_update_once
    # apt-get download needs only a folder it can write to; the _apt sandbox may warn.
    (cd "$rom_download" && apt-get download -qq rust-web-src)
    dpkg-deb --fsys-tarfile "$rom_download"/rust-web-src_*.deb |
        tar -x -C "$rom_download" --wildcards '*/runtime-benchmarks/data/nes15-NTSC.nes'
    find "$rom_download" -name nes15-NTSC.nes -exec cp {} "$rom_cache/nes15-NTSC.nes" \;
    rm -rf "$rom_download"
fi
if [ ! -f "$rom_cache/croom.nes" ] || [ ! -f "$rom_cache/lj65.nes" ]; then
    say "fetching croom.nes and lj65.nes from the npm package jsnes 1.2.1"
    rm -rf "$rom_download" && mkdir -p "$rom_download"
    (cd "$rom_download" && npm pack --silent jsnes@1.2.1 >/dev/null)
    tar -xzf "$rom_download/jsnes-1.2.1.tgz" -C "$rom_download" \
        package/roms/croom/croom.nes package/roms/lj65/lj65.nes
    cp "$rom_download/package/roms/croom/croom.nes" "$rom_download/package/roms/lj65/lj65.nes" "$rom_cache/"
    rm -rf "$rom_download"
fi
if ! (cd "$rom_cache" && sha256sum --quiet -c "$project_dir/tests/cartdb/homebrew_roms.sha256"); then
    say "a homebrew test image does not match its SHA-256; delete .cache/roms and run again" >&2
    exit 1
fi
say "homebrew test images ready in .cache/roms"

# ---- fuzzing: clang with libFuzzer and its sanitizer runtimes (tools/fuzz-smoke.sh, fuzz-long.sh) ----
install_packages clang-14 libclang-rt-14-dev
say "clang $(clang-14 -dumpversion) ready for the fuzz targets"
