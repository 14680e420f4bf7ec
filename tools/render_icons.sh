#!/bin/sh
# Renders the window icon's PNG sizes from its SVG source. The PNGs are committed, so the build
# does not need this; run it after changing the SVG (needs rsvg-convert: apt-get install librsvg2-bin).
set -eu
cd "$(dirname "$0")/../src/app/icons"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" -o "cartovex-$size.png" cartovex.svg
done
echo "render_icons: cartovex-{16..256}.png written"
