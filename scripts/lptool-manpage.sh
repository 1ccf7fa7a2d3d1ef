#!/usr/bin/env bash
# Writes lptool's manual page on stdout from its own --help texts: the
# program's, then every command's and subcommand's in the order --help lists
# them, so that the page and the program never disagree.
#   scripts/lptool-manpage.sh LPTOOL VERSION > lptool.1
set -euo pipefail
lptool=${1:?path of lptool}
version=${2:?version}

# The help of `lptool WORDS... --help`, as if started by the name lptool.
help_of() {
  (exec -a lptool "$lptool" "$@" --help)
}

# The names listed under "Subcommands:" in a help text.
subcommands_in() {
  awk '/^Subcommands:/ { listing = 1; next }
       listing && /^  [^ ]/ { print $1; next }
       listing && !/^ / { listing = 0 }'
}

# A text shown as it stands: backslashes and leading dots or quotes made
# harmless to troff.
verbatim() {
  printf '.nf\n'
  sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
  printf '.fi\n'
}

# The section of one command, then those of its subcommands.
command_section() {
  local text
  text=$(help_of "$@")
  printf '.SS "lptool %s"\n' "$*"
  verbatim <<<"$text"
  local sub
  for sub in $(subcommands_in <<<"$text"); do
    command_section "$@" "$sub"
  done
}

main_help=$(help_of)
summary=$(head -1 <<<"$main_help" | sed 's/^lptool: //')
cat <<EOF
.TH LPTOOL 1 "" "lpedit $version" "User Commands"
.SH NAME
lptool \\- $summary
.SH SYNOPSIS
.B lptool
[\\fIOPTIONS\\fR] \\fICOMMAND\\fR [\\fIARGUMENTS\\fR]
.SH DESCRIPTION
lptool runs the lesson plan editor's operations without a window, on the
editor's own core. Every message box the editor would show is printed as one
line on standard error, in the box's own text. The exit status is 0 for
success, 1 when the operation failed, was declined or an error was shown,
and 2 for wrong usage.
.SH OPTIONS
EOF
verbatim <<<"$main_help"
printf '.SH COMMANDS\n'
for command in $(subcommands_in <<<"$main_help"); do
  command_section "$command"
done
cat <<EOF
.SH FILES
.TP
.I lpuinit.dat
the initialization file read when \\fB\\-\\-init\\fR is not given
.SH SEE ALSO
.BR lpedit (1),
.BR lpview (1)
EOF
