#!/usr/bin/env bash
# The shell completion of pelorin-cli, run as bash or zsh runs it, against the real program: the
# commands and every long option that each command's --help names (so the two cannot drift
# apart), the port list of `pelorin-cli ports`, and .mv4 files.
# Usage: completion-check.sh bash|zsh PELORIN_CLI COMPLETION_SCRIPT
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shell=$1
cli=$2
script=$3

failures=0
# offered WORD...: what the completion offers for the words typed after the program, the last
# being the one being completed, one a line, sorted.
case $shell in
bash)
    library=/usr/share/bash-completion/bash_completion
    [ -f "$library" ] || { echo "FAIL: $library is missing (package bash-completion)" >&2; exit 1; }
    # shellcheck disable=SC1090
    source "$library"
    # shellcheck disable=SC1090
    source "$script"
    offered() {
        COMP_WORDS=("$cli" "$@")
        COMP_CWORD=$#
        COMP_LINE="${COMP_WORDS[*]}"
        COMP_POINT=${#COMP_LINE}
        COMPREPLY=()
        _pelorin_cli pelorin-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort
    }
    ;;
zsh)
    command -v zsh >/dev/null || { echo "FAIL: zsh is missing (package zsh)" >&2; exit 1; }
    # The completion's folder goes on zsh's fpath; the file is named _pelorin-cli there.
    functions=$(mktemp -d)
    cp "$script" "$functions/_pelorin-cli"
    offered() {
        local line=$cli word
        for word in "$@"; do line+=" $word"; done
        zsh -f "$here/zsh-offered.zsh" "$functions" "$line"
    }
    ;;
*) echo "completion-check.sh: bash or zsh, not $shell" >&2; exit 2 ;;
esac
# expect WHAT ACTUAL EXPECTED
expect() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
    else
        echo "FAIL: $1: offered [$(tr '\n' ' ' <<<"$2")], expected [$(tr '\n' ' ' <<<"$3")]" >&2
        failures=$((failures + 1))
    fi
}
lines() { printf '%s\n' "$@" | LC_ALL=C sort; }

# The commands as the program's --help lists them, so that a new command cannot be missed.
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\)\( .*\)\{0,1\}$/\1/p')
expect "commands, as --help names them" "$(offered '')" "$(lines --help --version $commands)"
expect "a command's start" "$(offered li)" "$(lines listen)"
expect "learn by its start" "$(offered le)" "$(lines learn)"
for command in $commands; do
    named=$("$cli" "$command" --help | sed -n '/^Options:/,/^$/p' | grep -o -- '--[a-z-]*' |
        LC_ALL=C sort -u)
    expect "options of $command, as its --help names them" "$(offered "$command" --)" "$named"
done

ports=$("$cli" ports | cut -f 1,2 | tr '\t' '\n' | LC_ALL=C sort)
expect "ports after send --port" "$(offered send --port '')" "$ports"
expect "ports after listen -p, by the start of a name" "$(offered listen -p COM1)" \
    "$(grep '^COM1' <<<"$ports")"
expect "no guess for a value of the user's own" "$(offered send --timeout '')" ""

folder=$(mktemp -d)
trap 'rm -rf "$folder" ${functions:+"$functions"}' EXIT
mkdir "$folder/plant"
touch "$folder/scale 1.mv4" "$folder/scale.MV4" "$folder/notes.txt" "$folder/capture.bin"
cd "$folder" || exit 1
# Folders are offered too, to walk into; _filedir matches the extension in either case.
expect "format files for show" "$(offered show '')" "$(lines plant 'scale 1.mv4' scale.MV4)"
expect "format files after options" "$(offered send --port COM1 sc)" \
    "$(lines 'scale 1.mv4' scale.MV4)"
expect "any file after --frame-file" "$(offered check --frame-file '')" \
    "$(lines capture.bin notes.txt plant 'scale 1.mv4' scale.MV4)"
expect "any file after --capture-file" "$(offered learn --capture-file '')" \
    "$(lines capture.bin notes.txt plant 'scale 1.mv4' scale.MV4)"
expect "any file after send --record" "$(offered send --record '')" \
    "$(lines capture.bin notes.txt plant 'scale 1.mv4' scale.MV4)"
expect "any file for record" "$(offered record '')" \
    "$(lines capture.bin notes.txt plant 'scale 1.mv4' scale.MV4)"
expect "learn's options, never a file of its own" "$(offered learn '')" \
    "$("$cli" learn --help | sed -n '/^Options:/,/^$/p' | grep -o -- '--[a-z-]*' | LC_ALL=C sort -u)"
expect "format files after learn --from" "$(offered learn --from '')" \
    "$(lines plant 'scale 1.mv4' scale.MV4)"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "completion checks passed"
