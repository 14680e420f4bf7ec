#!/bin/sh
# Installs what is missing, builds the program and starts its window.
set -eu
cd "$(dirname "$0")/.."
# The window needs a display; without one Qt would only abort after the whole build.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the Cartovex window cannot open." >&2
    echo "run: start it from a desktop session, or under a virtual one: xvfb-run -a sh tools/run.sh" >&2
    exit 1
fi
sh tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target cartovex
exec ./build/bin/cartovex "$@"
