#!/bin/sh
# The translation sources are in step with the code: lupdate, run as tools/update_translations.sh
# runs it, finds no text to add and none to drop, and every text has its translation.
# Usage: check_translations.sh PROJECT_DIR
set -eu
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$project"/translations/vk3_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    (cd "$project" && lupdate -no-obsolete -locations none src translations/build_setting_texts.cpp \
        -ts "$work/$name" >/dev/null)
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name is not in step with the code; run tools/update_translations.sh:" >&2
        diff "$ts" "$work/$name" | head -n 40 >&2
        status=1
    fi
    if grep -q 'type="unfinished"' "$ts"; then
        echo "$name has texts without a translation:" >&2
        grep -B2 'type="unfinished"' "$ts" | grep '<source>' | head -n 20 >&2
        status=1
    fi
done
exit $status
