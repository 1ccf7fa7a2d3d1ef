#!/usr/bin/env bash
# lptool's manual page shows every line of every --help text of lptool, of
# each command and of each subcommand, as the program prints it.
set -euo pipefail
lptool=${1:?path of lptool}
page=${2:?path of lptool.1}
rendered=$(MANWIDTH=250 LC_ALL=C man -l "$page" 2>/dev/null | sed -E 's/^ +//; s/ +/ /g')

failures=0
check_help() {
  local text line
  text=$( (exec -a lptool "$lptool" "$@" --help) )
  while IFS= read -r line; do
    line=$(sed -E 's/^ +//; s/ +/ /g' <<<"$line")
    [[ -z $line ]] && continue
    if ! grep -qxF -- "$line" <<<"$rendered"; then
      echo "lptool $* --help: the manual page lacks \"$line\"" >&2
      failures=$((failures + 1))
    fi
  done <<<"$text"
  local sub
  for sub in $(sed -n '/^Subcommands:/,/^$/p' <<<"$text" | awk 'NR > 1 && /^  [^ ]/ { print $1 }'); do
    check_help "$@" "$sub"
  done
}
check_help
exit $((failures > 0))
