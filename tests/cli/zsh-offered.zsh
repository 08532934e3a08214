# zsh-offered.zsh FOLDER LINE: what zsh's completion, with the completion functions of FOLDER,
# offers for the last word of LINE, one a line, sorted. It runs an interactive zsh on a
# pseudo-terminal, types LINE and Tab, and reads every match as compadd receives it.
zmodload zsh/zpty
zpty shell 'TERM=dumb zsh -f -i'
zpty -w shell "PROMPT=; RPROMPT=; fpath=(${(q)1} \$fpath); autoload -Uz compinit; compinit -u -D"
# Each match is printed between markers as it is added; the completion then ends the shell.
zpty -w shell 'compadd() {
  if [[ ${@[1,(i)(-|--)]} == *-(O|A|D)\ * ]]; then builtin compadd "$@"; return; fi
  local -a hits
  builtin compadd -A hits "$@"
  (( $#hits )) && print -l -- "<HIT>"${^hits}"<TIH>"
  builtin compadd "$@"
}'
zpty -w shell 'comppostfuncs=(completion-done); completion-done() { print "<END>"; exit }'
zpty -w shell 'zstyle ":completion:*" menu no; zstyle ":completion:*" list-prompt ""'
zpty -w shell 'print "<READY>"'
zpty -r shell ready '*<READY>*<READY>*'
zpty -w -n shell "$2"$'\t'
zpty -r shell output '*<END>*'
zpty -d shell
print -r -- "$output" | tr -d '\r' | grep -o '<HIT>.*<TIH>' | sed 's/^<HIT>//; s/<TIH>$//' |
    LC_ALL=C sort -u
