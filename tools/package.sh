#!/bin/sh
# Builds the Debian package: a Release build for /usr in build-package, packed by CPack into
# build-package/cartovex_VERSION_ARCH.deb, whose library dependencies dpkg-shlibdeps finds.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
launcher=""
if command -v ccache >/dev/null 2>&1; then
    launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
fi
# shellcheck disable=SC2086
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCARTOVEX_BUILD_TESTS=OFF -DCARTOVEX_BUILD_BENCHMARKS=OFF $launcher
cmake --build build-package -j2
rm -f build-package/cartovex_*.deb
(cd build-package && cpack -G DEB)
ls build-package/cartovex_*.deb
