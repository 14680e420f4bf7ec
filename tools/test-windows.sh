#!/bin/sh
# The Windows build: the rooms below the scripts (platform, device, cartdb, devsim) cross-built with
# mingw-w64 into build-windows, their tests run under Wine in a throwaway Wine prefix, and a dump
# by the Windows device link from the virtual reader mounted on a Wine floppy drive.
# Installs mingw-w64, Wine and the googletest sources when missing; GoogleTest for Windows is built
# once into .cache/googletest-mingw.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

if [ "$(id -u)" -eq 0 ]; then SUDO=""; else SUDO="sudo"; fi
say() { printf 'test-windows: %s\n' "$*"; }

# The Linux side: the virtual reader to mount and the homebrew image it serves.
sh tools/setup.sh --tests

want=""
for pkg in g++-mingw-w64-x86-64-posix wine64 googletest; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || want="$want $pkg"
done
if [ -n "$want" ]; then
    say "installing:$want"
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $want
fi

toolchain="$root/cmake/mingw-w64-x86_64.cmake"
gtest="$root/.cache/googletest-mingw"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
    say "building GoogleTest for Windows from /usr/src/googletest"
    rm -rf "$gtest-build"
    # Win32 threads inside GoogleTest: the headers then agree with the library without a define.
    cmake -S /usr/src/googletest -B "$gtest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON -DCMAKE_INSTALL_PREFIX="$gtest" >/dev/null
    cmake --build "$gtest-build"
    cmake --install "$gtest-build" >/dev/null
fi

vreader="$root/build-check/bin/cartovex-vreader"
if [ ! -x "$vreader" ]; then
    say "building the virtual reader"
    cmake -S . -B build-check -G Ninja -DCARTOVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build build-check --target cartovex-vreader
fi

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d /tmp/cartovex-windows-XXXXXX)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
mountpoint="$work/reader"
reader_pid=""
cleanup() {
    status=$?
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    if [ -n "$reader_pid" ]; then
        kill "$reader_pid" 2>/dev/null || true
        wait "$reader_pid" 2>/dev/null || true
    fi
    if grep -qs " $mountpoint " /proc/self/mountinfo; then
        fusermount3 -u "$mountpoint" 2>/dev/null || umount "$mountpoint" 2>/dev/null || true
    fi
    rm -rf "$work"
    exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM

say "making a Wine prefix"
"$wine" wineboot --init >/dev/null 2>&1

say "cross-building into build-windows"
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCARTOVEX_WITH_QT=OFF \
    -DCARTOVEX_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
cmake --build build-windows

failed=""
run_tests() {
    say "running $1 under Wine"
    if ! "$wine" "build-windows/bin/$1.exe" --gtest_brief=1; then
        failed="$failed $1"
    fi
}
for suite in formats_tests platform_tests device_tests devsim_tests; do
    run_tests "$suite"
done

# The reader on drive R:, which Wine reports as removable when it is a "floppy".
image="$root/.cache/roms/croom.nes"
mkdir -p "$mountpoint"
"$vreader" "$mountpoint" --image "$image" >"$work/reader.log" 2>&1 &
reader_pid=$!
tries=0
until grep -qs " $mountpoint " /proc/self/mountinfo; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$reader_pid" 2>/dev/null; then
        cat "$work/reader.log"
        say "the virtual reader did not mount"
        exit 1
    fi
    sleep 0.1
done
ln -s "$mountpoint" "$WINEPREFIX/dosdevices/r:"
"$wine" reg add 'HKLM\Software\Wine\Drives' /v r: /d floppy /f >/dev/null
# The drive types are read when Wine starts its services.
"$wineserver" -w
export CARTOVEX_READER_DRIVE=R CARTOVEX_READER_IMAGE="Z:$(echo "$image" | tr / '\\')"
run_tests windows_reader_tests

if [ -n "$failed" ]; then
    say "FAILED:$failed"
    exit 1
fi
say "all Windows tests passed"
