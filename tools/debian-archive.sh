#!/bin/sh
# Prints the Debian archive this machine's apt takes bookworm from (the first one its sources name),
# or fails when there is none.
set -eu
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
    if [ -n "$archive" ]; then
        printf '%s\n' "$archive"
        exit 0
    fi
done
printf 'cannot find the Debian archive in this machine'"'"'s apt sources\n' >&2
exit 1
