#!/bin/bash
# The bash completion of cartovex-cli and cartovex-vreader, run as bash-completion runs it: every
# command and option of --help is offered, and the job's files come before other files.
# Usage: test_completion.sh COMPLETION_SCRIPT CLI_PROGRAM VREADER_PROGRAM
set -u
script=$1 cli=$2 vreader=$3
bash -n "$script" || exit 1
if [ ! -r /usr/share/bash-completion/bash_completion ]; then
    echo "bash-completion is not installed (tools/setup.sh --tests installs it)" >&2
    exit 1
fi
# shellcheck disable=SC1091
. /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
. "$script"
export ASAN_OPTIONS=detect_leaks=0

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
touch b.nes a.txt c.sav d.NES
mkdir sub
# The programs under their own names, as bash-completion finds them on PATH.
mkdir bin && ln -s "$cli" bin/cartovex-cli && ln -s "$vreader" bin/cartovex-vreader
PATH=$folder/bin:$PATH

failures=0
# complete LINE: COMPREPLY for the line typed up to its end, one word a line.
complete_line()
{
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    read -r -a COMP_WORDS <<<"$COMP_LINE"
    [[ $COMP_LINE == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    local function
    function=$(complete -p "${COMP_WORDS[0]}" | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
    "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}
expect()
{
    local line=$1 want=$2 got
    got=$(complete_line "$line" | tr '\n' ' ')
    if [ "$got" != "$want" ]; then
        printf 'for "%s"\n  expected: %s\n  got:      %s\n' "$line" "$want" "$got" >&2
        failures=$((failures + 1))
    fi
}

# Every command --help lists, and every long option.
commands=$(LC_ALL=C cartovex-cli --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | sort -u | tr '\n' ' ')
[ "$commands" = "db drives dump flash info read-ram write-ram " ] || {
    echo "the help's commands changed: $commands" >&2
    failures=$((failures + 1))
}
expect "cartovex-cli " "$commands"
expect "cartovex-cli d" "db drives dump "
for tool in cartovex-cli cartovex-vreader; do
    options=$(LC_ALL=C $tool --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
    offered=$(complete_line "$tool --" | sort -u)
    for option in $options; do
        printf '%s\n' "$offered" | grep -qx -- "$option" || {
            echo "$tool: $option is not offered" >&2
            failures=$((failures + 1))
        }
    done
done
expect "cartovex-cli --mir" "--mirroring "
expect "cartovex-cli dump --mirroring " "AUTO VERTICAL HORIZONTAL 4-SCREEN "
expect "cartovex-cli dump --header " "ines nes2 "
# The job's files first (in any case), then the rest and folders.
expect "cartovex-cli dump " "b.nes d.NES a.txt bin c.sav sub "
expect "cartovex-cli --mapper 4 flash " "b.nes d.NES a.txt bin c.sav sub "
expect "cartovex-cli write-ram " "c.sav a.txt b.nes bin d.NES sub "
expect "cartovex-cli dump b.nes " ""
expect "cartovex-cli db " "list export import "
expect "cartovex-vreader --sav " "c.sav a.txt b.nes bin d.NES sub "
expect "cartovex-vreader --image " "b.nes d.NES a.txt bin c.sav sub "
exit $((failures != 0))
