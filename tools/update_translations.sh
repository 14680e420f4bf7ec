#!/bin/sh
# Brings the translation sources up to date with the texts in src/: new texts arrive unfinished,
# texts that left the code are dropped. Translate the new ones with Qt Linguist afterwards.
set -eu
cd "$(dirname "$0")/.."
for ts in translations/vk3_chs.ts translations/vk3_jpn.ts translations/vk3_en.ts; do
    lupdate -no-obsolete -locations none src translations/build_setting_texts.cpp -ts "$ts"
done
