#!/bin/sh
# The Windows build: every room cross-built with mingw-w64 against Qt 5 and Squirrel 3.1 cross-built
# from Debian's sources (tools/windows-deps.sh, cached outside the clone), the test suites run under
# Wine in a throwaway Wine prefix, dumps of the virtual reader mounted on a Wine drive through
# cartovex-cli.exe and through the window's job path, the window's pictures in the three languages,
# and the installer installed, run and uninstalled.
# Installs mingw-w64, Wine, NSIS and the googletest sources when missing; GoogleTest for Windows is
# built once into .cache/googletest-mingw.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

say() { printf 'test-windows: %s\n' "$*"; }
started=$(date +%s)

# The Linux side: the virtual reader to mount and the homebrew image it serves.
sh tools/setup.sh --tests

sh "$root/tools/install-missing.sh" test-windows g++-mingw-w64-x86-64-posix wine64 googletest nsis xvfb xauth imagemagick

deps_started=$(date +%s)
eval "$(sh tools/windows-deps.sh | tail -n 2)"
say "Qt and Squirrel for Windows ready in $(($(date +%s) - deps_started)) s"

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
# Qt finds none of Wine's own dialog fonts in a new prefix and falls back to a font whose lines are
# several times too tall; the dialog font's names point at Debian's DejaVu Sans instead.
for font in "MS Shell Dlg" "MS Shell Dlg 2"; do
    "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$font" \
        /d "DejaVu Sans" /f >/dev/null
done

say "cross-building into build-windows"
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCARTOVEX_QT_PREFIX="$qt_prefix" -DCARTOVEX_SQUIRREL_PREFIX="$squirrel_prefix" \
    -DCARTOVEX_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Release -DGTest_DIR="$gtest/lib/cmake/GTest" >/dev/null
build_started=$(date +%s)
cmake --build build-windows
say "built in $(($(date +%s) - build_started)) s"

failed=""
# One run of a suite program; the Qt ones on the offscreen platform.
run_suite() {
    suite_name=$1
    shift
    say "running $suite_name under Wine"
    if ! QT_QPA_PLATFORM=offscreen "$wine" "build-windows/bin/$suite_name.exe" "$@"; then
        failed="$failed $suite_name"
    fi
}
cd build-windows/bin
suites=$(ls -- *_tests.exe app_*_test.exe 2>/dev/null | sed 's/\.exe$//' | grep -v '^windows_' || true)
cd "$root"
# QtTest's own log does not reach Wine's redirected standard output: it goes to a file, shown after.
run_qtest() {
    run_suite "$1" -o "$work/$1.txt,txt"
    cat "$work/$1.txt" 2>/dev/null || true
}
# The longest suite (identification's trials start a script host each, 140-240 ms under Wine)
# runs beside the others, one per core. Of its table of 95 cartridges identified by trials, which
# alone takes nine minutes here, a sample of boards runs under Wine (the first boards tried, MMC5
# with its writes below $8000, and VRC6, found last); the whole table runs on Linux, where the search
# is the same code.
long_suite=session_tests
modelled='TitleTable/ModelledTitle.*'
modelled_sample="$modelled/m0__*:$modelled/m1__*:$modelled/m2__*:$modelled/m4__*:$modelled/m5__*:$modelled/m24__*"
long_pid=""
if echo "$suites" | grep -qx "$long_suite"; then
    say "running $long_suite under Wine, beside the others"
    (
        status=0
        QT_QPA_PLATFORM=offscreen "$wine" "build-windows/bin/$long_suite.exe" --gtest_brief=1 \
            "--gtest_filter=-$modelled" || status=1
        QT_QPA_PLATFORM=offscreen "$wine" "build-windows/bin/$long_suite.exe" --gtest_brief=1 \
            "--gtest_filter=$modelled_sample" || status=1
        echo $status >"$work/$long_suite.status"
    ) >"$work/$long_suite.out" 2>&1 &
    long_pid=$!
fi
for suite in $suites; do
    case "$suite" in
        "$long_suite") ;;
        *_tests) run_suite "$suite" --gtest_brief=1 ;;
        *) run_qtest "$suite" ;;
    esac
done
if [ -n "$long_pid" ]; then
    wait "$long_pid" || true
    say "$long_suite under Wine:"
    cat "$work/$long_suite.out"
    [ "$(cat "$work/$long_suite.status" 2>/dev/null)" = 0 ] || failed="$failed $long_suite"
fi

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
run_suite windows_reader_tests --gtest_brief=1
run_qtest windows_window_dump_test

# The command line against the drive, as a user runs it, with the image's sizes (a homebrew
# cartridge is in no database).
header_byte() { od -An -tu1 -j "$1" -N 1 "$image" | tr -d ' '; }
mirroring=HORIZONTAL
[ $(($(header_byte 6) & 1)) -eq 1 ] && mirroring=VERTICAL
sizes="--mapper 0 --prg $(($(header_byte 4) * 16)) --chr $(($(header_byte 5) * 8)) --mirroring $mirroring"
say "dumping drive R: with cartovex-cli.exe ($sizes)"
dump="$work/cli-dump.nes"
# shellcheck disable=SC2086
if "$wine" build-windows/bin/cartovex-cli.exe dump "Z:$(echo "$dump" | tr / '\\')" $sizes >"$work/cli.log" 2>&1 \
    && cmp "$dump" "$image"; then
    say "the dump is the image"
else
    cat "$work/cli.log"
    failed="$failed cartovex-cli"
fi

# The window in the three languages, on Wine's own windows platform under Xvfb.
shots="build-windows/screenshots"
rm -rf "$shots"
mkdir -p "$shots"
say "taking the window's pictures into $shots"
if ! QT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$wine" build-windows/bin/app_screenshots.exe "Z:$(echo "$root/$shots" | tr / '\\')" >"$work/shots.log" 2>&1; then
    cat "$work/shots.log"
    failed="$failed app_screenshots"
fi

# The installer: installed silently, its command line run, uninstalled.
say "making the installer"
(cd build-windows && cpack -G NSIS >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
setup=$(ls build-windows/cartovex-*-setup.exe)
say "installing $setup under Wine"
install_dir='C:\Cartovex'
installed="$WINEPREFIX/drive_c/Cartovex"
"$wine" "$setup" /S "/D=$install_dir"
"$wineserver" -w
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Cartovex"
if [ ! -f "$installed/cartovex-cli.exe" ] || [ ! -f "$installed/cartovex-script-host.exe" ] \
    || [ ! -f "$installed/mapper/0.nut" ] || [ ! -f "$installed/platforms/qwindows.dll" ] \
    || [ ! -f "$installed/vk3_jpn.qm" ] || ! grep -qa 'Cartovex\\cartovex.exe' "$start_menu/Cartovex.lnk"; then
    find "$installed" -maxdepth 2 | head -n 40
    failed="$failed installer"
else
    installed_dump="$work/installed-dump.nes"
    # shellcheck disable=SC2086
    if "$wine" "$installed/cartovex-cli.exe" --version && "$wine" "$installed/cartovex-cli.exe" dump \
        "Z:$(echo "$installed_dump" | tr / '\\')" $sizes >"$work/installed.log" 2>&1 && cmp "$installed_dump" "$image"; then
        say "the installed command line dumps the image"
    else
        cat "$work/installed.log"
        failed="$failed installed-cli"
    fi
    "$wine" "$installed/Uninstall.exe" /S
    "$wineserver" -w
    # The uninstaller copies itself away and removes the folder from there.
    tries=0
    while [ -e "$installed/cartovex-cli.exe" ] && [ $tries -lt 50 ]; do
        tries=$((tries + 1))
        sleep 0.2
    done
    if [ -e "$installed" ] && [ -n "$(find "$installed" -type f 2>/dev/null | head -n 1)" ]; then
        find "$installed" | head -n 20
        failed="$failed uninstaller"
    else
        if [ -e "$start_menu" ]; then
            failed="$failed uninstaller-start-menu"
        else
            say "uninstalled: nothing left in $install_dir or the Start menu"
        fi
    fi
fi

if [ -n "$failed" ]; then
    say "FAILED:$failed"
    exit 1
fi
say "all Windows tests passed in $(($(date +%s) - started)) s"
