#!/bin/sh
# Qt 5 and Squirrel 3.1 for Windows, cross-built with mingw-w64 from Debian's own source packages
# into a cache outside the clone, keyed by version:
#   ${XDG_CACHE_HOME:-~/.cache}/cartovex/mingw/qt-<version>       QtCore, QtGui, QtWidgets, QtTest
#                                                                   and the windows, minimal and
#                                                                   offscreen platform plugins
#   ${XDG_CACHE_HOME:-~/.cache}/cartovex/mingw/squirrel-<version>  squirrel and sqstdlib, static
# Prints the two prefixes as shell assignments (qt_prefix=..., squirrel_prefix=...) on its last
# lines. A prefix that is already complete is kept; the first Qt build takes about half an hour on
# two cores.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
say() { printf 'windows-deps: %s\n' "$*" >&2; }
jobs=$(nproc 2>/dev/null || echo 2)

cache="${XDG_CACHE_HOME:-$HOME/.cache}/cartovex/mingw"
mkdir -p "$cache"

sh "$root/tools/install-missing.sh" windows-deps g++-mingw-w64-x86-64-posix dpkg-dev make perl python3

# Source packages come from the archive apt already takes bookworm from; Squirrel 3.1 from its
# previous release, as the Linux set-up takes the binary one.
archive=$(sh "$root/tools/debian-archive.sh")
sources=/etc/apt/sources.list.d/cartovex-sources.list
expected=$(printf 'deb-src %s bookworm main\ndeb-src %s bullseye main\n' "$archive" "$archive")
if [ "$(cat "$sources" 2>/dev/null)" != "$expected" ]; then
    say "adding the source suites of $archive"
    printf '%s\n' "$expected" | $SUDO tee "$sources" >/dev/null
    $SUDO apt-get update -qq
fi

# The compilers by the names Qt's win32-g++ spec builds (CROSS_COMPILE + gcc), in their POSIX
# thread model like the project's own toolchain file.
tools="$cache/bin"
mkdir -p "$tools"
for t in gcc g++; do
    ln -sf "/usr/bin/x86_64-w64-mingw32-$t-posix" "$tools/x86_64-w64-mingw32-$t"
done
for t in ar ranlib strip windres objdump nm; do
    ln -sf "/usr/bin/x86_64-w64-mingw32-$t" "$tools/x86_64-w64-mingw32-$t"
done

# $1 source package, $2 version, $3 directory: unpacks the source there (kept between runs), with
# Debian's patches where the archive still serves them, else the upstream tarball that apt lists,
# checked against the archive's SHA-256.
fetch_source() {
    if [ ! -f "$3/.unpacked" ]; then
        rm -rf "$3" "$3.tmp"
        mkdir -p "$3.tmp"
        say "fetching the source of $1 $2"
        (cd "$3.tmp" && apt-get source --download-only -qq "$1=$2" >/dev/null 2>&1) || true
        dsc=$(find "$3.tmp" -name '*.dsc' | head -n 1)
        if [ -n "$dsc" ] && (cd "$3.tmp" && dpkg-source -x "$(basename "$dsc")" unpacked >/dev/null 2>&1); then
            mv "$3.tmp/unpacked" "$3"
        else
            orig=$(find "$3.tmp" -name '*.orig.tar.*' | head -n 1)
            [ -n "$orig" ] || { say "the archive serves no source of $1 $2"; exit 1; }
            sum=$(apt-cache showsrc "$1" | awk -v f="$(basename "$orig")" '
                /^Checksums-Sha256:/ { in_sums = 1; next } /^[^ ]/ { in_sums = 0 }
                in_sums && $3 == f { print $1; exit }')
            [ -n "$sum" ] && echo "$sum  $orig" | sha256sum -c --quiet - ||
                { say "$(basename "$orig") does not match the archive's SHA-256"; exit 1; }
            mkdir -p "$3.tmp/unpacked"
            tar -xf "$orig" -C "$3.tmp/unpacked" --strip-components=1
            mv "$3.tmp/unpacked" "$3"
        fi
        rm -rf "$3.tmp"
        touch "$3/.unpacked"
    fi
}

# ---- Squirrel 3.1 ----
sq_version=$(apt-cache showsrc squirrel3 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | grep '^3\.1' | tail -n 1)
[ -n "$sq_version" ] || { say "the source of Squirrel 3.1 (squirrel3) is not in the archive"; exit 1; }
sq_prefix="$cache/squirrel-$sq_version"
if [ ! -f "$sq_prefix/.complete" ]; then
    src="$cache/src/squirrel3-$sq_version"
    fetch_source squirrel3 "$sq_version" "$src"
    say "building Squirrel $sq_version for Windows"
    rm -rf "$sq_prefix" "$src-build"
    mkdir -p "$sq_prefix/include" "$sq_prefix/lib" "$src-build"
    # The library's own sources, compiled as its makefile does, into two static libraries.
    for lib in squirrel sqstdlib; do
        mkdir -p "$src-build/$lib"
        for c in "$src/$lib"/*.cpp; do
            "$tools/x86_64-w64-mingw32-g++" -O2 -fno-exceptions -fno-rtti -fno-strict-aliasing -D_SQ64 \
                -I"$src/include" -c "$c" -o "$src-build/$lib/$(basename "$c" .cpp).o"
        done
        "$tools/x86_64-w64-mingw32-ar" rcs "$sq_prefix/lib/lib$lib.a" "$src-build/$lib"/*.o
    done
    cp "$src/include"/*.h "$sq_prefix/include/"
    rm -rf "$src-build"
    touch "$sq_prefix/.complete"
fi

# ---- Qt 5 ----
qt_version=$(apt-cache showsrc qtbase-opensource-src 2>/dev/null | awk '/^Version:/ { print $2 }' | sort -V | tail -n 1)
[ -n "$qt_version" ] || { say "the source of qtbase-opensource-src is not in the archive"; exit 1; }
qt_prefix="$cache/qt-$qt_version"
if [ ! -f "$qt_prefix/.complete" ]; then
    src="$cache/src/qtbase-$qt_version"
    fetch_source qtbase-opensource-src "$qt_version" "$src"
    build="$src-build"
    say "building Qt $qt_version for Windows into $qt_prefix (about half an hour on two cores)"
    started=$(date +%s)
    rm -rf "$qt_prefix" "$build"
    mkdir -p "$build"
    # Debian's source has no wintab.h (tablet events) and no SQLite; nothing here needs OpenGL,
    # D-Bus, ICU or SSL.
    (cd "$build" && "$src/configure" -opensource -confirm-license -release -prefix "$qt_prefix" \
        -xplatform win32-g++ -device-option CROSS_COMPILE="$tools/x86_64-w64-mingw32-" \
        -no-opengl -no-dbus -no-icu -no-openssl -no-feature-tabletevent \
        -no-sql-sqlite -no-sql-odbc -no-sql-psql -no-sql-mysql \
        -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-pcre -qt-harfbuzz \
        -nomake examples -nomake tests -silent >"$build/configure.log" 2>&1) ||
        { tail -n 40 "$build/configure.log" >&2; exit 1; }
    # Only the modules and plugins the programs load: core, gui, widgets, testlib and the three
    # platform plugins, with the Windows style.
    (cd "$build" && make -j"$jobs" sub-src-qmake_all >/dev/null)
    (cd "$build/src" && make -j"$jobs" sub-corelib sub-gui sub-widgets sub-testlib sub-platformsupport sub-winmain >/dev/null)
    for plugin in platforms/windows platforms/minimal platforms/offscreen styles/windowsvista; do
        (cd "$build/src/plugins/$plugin" && make -j"$jobs" >/dev/null && make install >/dev/null)
    done
    # The modules, the build machine's moc, rcc and uic that the build runs, the mkspecs and qmake.
    for dir in src/corelib src/gui src/widgets src/testlib src/platformsupport src/winmain src/tools/moc src/tools/rcc \
        src/tools/uic; do
        (cd "$build/$dir" && make install >/dev/null)
    done
    (cd "$build" && make install_mkspecs >/dev/null)
    cp "$build/bin/qmake" "$qt_prefix/bin/"
    finished=$(date +%s)
    echo "$((finished - started))" >"$qt_prefix/build-seconds"
    say "Qt $qt_version built in $((finished - started)) s"
    rm -rf "$build"
    touch "$qt_prefix/.complete"
fi

printf 'qt_prefix=%s\nsquirrel_prefix=%s\n' "$qt_prefix" "$sq_prefix"
