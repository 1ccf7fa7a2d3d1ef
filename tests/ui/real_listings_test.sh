#!/usr/bin/env bash
# Drives lpedit in a real X server with real keys through the listing
# dialogs: File > Preview... of a lesson made by lptool, whose listing lpview
# shows in its own window; File > Directory..., File > History... and File >
# Copy to Disk... into a directory typed; then the listing files and the
# copied page must be there, and lpview must have been started from beside
# lpedit.
# Usage: real_listings_test.sh LPEDIT LPTOOL SOURCE_DIR
# (The script runs itself again inside the X server with --session.)
# With LP_SHOT=FILE a screenshot is written when a window does not appear.
set -euo pipefail

source "$(dirname "$0")/real_window_helpers.sh"
require_x_tools

# Runs inside the X server: every step waits for the window it types into.
session() {
  set -euo pipefail
  local pid
  start_lpedit
  # File > the entry of that mnemonic, until the dialog of that caption is up.
  file_command() {  # mnemonic, caption
    for _ in $(seq 8); do
      type_into "$main" key alt+f
      sleep 0.5
      xdotool key "$1"
      for _ in $(seq 50); do
        if xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; then
          xdotool search --onlyvisible --name "$2" | tail -1
          return 0
        fi
        sleep 0.1
      done
      xdotool key Escape Escape
    done
    wait_for "$2"
  }
  # Enter in the dialog; lpview shows the listing; Ctrl+W closes it again.
  listed_in_lpview() {  # dialog, lpview's caption
    type_into "$1" key Return
    type_into "$(wait_for "$2")" key ctrl+w
    sleep 0.5
  }

  type_into "$(wait_for '^About$')" key Return
  type_into "$(wait_for 'ZEM Vorovo Dedu Zedodi')" type --delay 20 tester
  xdotool key Return
  main=$(wait_for 'Lesson Plan Index')
  type_into "$main" key Home
  preview=$(file_command p '^Preview$')
  listed_in_lpview "$preview" '^lpln0001.lst - lpview$'
  type_into "$preview" key Escape
  sleep 0.5
  directory=$(file_command d '^Directory$')
  type_into "$directory" key Return
  sleep 0.5
  history=$(file_command h '^History$')
  listed_in_lpview "$history" '^history.lst - lpview$'
  type_into "$history" key Escape
  sleep 0.5
  copy=$(file_command t '^Copy to Disk$')
  type_into "$copy" type --delay 10 "$work/copy"
  xdotool key Return
  sleep 0.5
  exit_lpedit "$pid"
}
run_session_if_asked "$@"
lpedit=$1
lptool=$2
source_dir=$3

work=$(mktemp -d "${LP_TEST_TMPDIR:-${TMPDIR:-/tmp}}/real-listings-XXXXXX")
trap 'rm -rf "$work"' EXIT
make_workspace_dirs "$work" "$source_dir" copy
cat > "$work/lpuinit.dat" <<'INIT'
LPDBPATH "lpdb/";
SRCPATH "src/";
FRDBPATH "frdb/";
VALIDPAGE RANGE = 1 : 999;
POPUP_PAGE RANGE = 1000 : 1999;
PAGE_ATTRIB MAX_LESSON = 20, MAX_PAGE = 10, MULTI_PAGE;
INIT
cd "$work"
"$lptool" lesson create 1 --title "Approach briefing" --user tester
"$lptool" page create 1 1 --title "Holding pattern"
cd - >/dev/null

run_in_x_server "$0"

grep -q 'LESSON PAGE PREVIEW' "$work/src/lpln0001.lst"
grep -q 'PAGE     1 : Holding pattern' "$work/src/lpln0001.lst"
grep -q '^1        Approach briefing' "$work/lpdb/lpdir.lst"
grep -q 'LESSON #1   : <Approach briefing>' "$work/history.lst"
cmp "$work/src/page0001.src" "$work/copy/page0001.src"
echo "listings written and shown"
