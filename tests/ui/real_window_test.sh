#!/usr/bin/env bash
# Drives lpedit in a real X server with real key and mouse events: enter the
# user name, create a lesson, open it, create a page, open it, type a line,
# create an ATIS box and a step, give the step a text and a criterion through
# the step edit dialog, move the ATIS box with Alt and the arrows,
# save with a revision history text, close and quit; then lptool must see
# the lesson and its page in lpdb.dat, exactly those edits in the page's
# source file and the text in the lesson's history. A popup box is opened
# as a new popup, typed into and saved in its own window; lptool must see
# the popup's page and its registry entry.
# Usage: real_window_test.sh LPEDIT LPTOOL SOURCE_DIR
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
  type_into "$(wait_for '^About$')" key Return
  type_into "$(wait_for 'ZEM Vorovo Dedu Zedodi')" type --delay 20 tester
  xdotool key Return
  main=$(wait_for 'Lesson Plan Index')
  type_into "$main" key Home
  type_into "$(create_dialog)" type --delay 20 "Approach briefing"
  xdotool key Return
  main=$(wait_for 'Lesson Plan Sub-Index')
  # A page at the first position: a click on the list, Home, then Create.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  sleep 0.5
  xdotool mousemove --window "$main" 400 300 click 1
  sleep 0.5
  type_into "$main" key Home
  type_into "$(create_dialog)" type --delay 20 "Holding pattern"
  xdotool key Return
  # Enter opens the new page; Close goes back to the Sub-Index.
  main=$(wait_for 'Lesson Plan Sub-Index')
  sleep 0.3
  type_into "$main" key Return
  main=$(wait_for 'Page Edit')
  sleep 0.3
  # A line of text on row 6, an ATIS box on row 9 moved two columns right
  # with Alt and the arrows, a step on row 12.
  type_into "$main" key --delay 50 Down Down Down Down Down
  type_into "$main" type --delay 30 "Hello tower"
  type_into "$main" key --delay 50 Down Down Down
  type_into "$main" key alt+c
  sleep 0.3
  xdotool key a
  sleep 0.3
  type_into "$main" keydown alt
  xdotool key --delay 80 Right Right
  xdotool keyup alt
  sleep 0.3
  type_into "$main" key --delay 50 Down Down Down
  type_into "$main" key alt+c
  sleep 0.3
  xdotool key s
  # The new step opens in the step edit dialog: its text, then Create >
  # CDB Label > Criterion... with a label and a value, OK, and Esc closes
  # the dialog.
  detail=$(wait_for '^Step Edit$')
  type_into "$detail" type --delay 30 "CHECK DOOR"
  type_into "$main" key alt+c
  sleep 0.3
  xdotool key c
  sleep 0.3
  xdotool key c
  type_into "$(wait_for '^Criterion CDB Label$')" type --delay 20 "xzdoor"
  xdotool key Tab
  xdotool type --delay 20 "5"
  xdotool key Return
  sleep 0.3
  # Criteri&a... opens the criteria panel with its rows focused: Down
  # chooses the first row (Indicated airspeed), the value is typed into its
  # edit box and Enter stores it; Esc closes the panel, then the dialog.
  type_into "$(wait_for '^Step Edit$')" key alt+a
  panel=$(wait_for '^Criteria$')
  type_into "$panel" key Down
  sleep 0.3
  xdotool type --delay 30 "120"
  xdotool key Return
  sleep 0.3
  xdotool key Escape
  sleep 0.3
  type_into "$(wait_for '^Step Edit$')" key Escape
  sleep 0.3
  # A popup box on row 15 opened as a new popup "Runway lights": its window
  # takes the keys; a line typed on its third row, Save, then Close ends
  # the popup window (not the page).
  type_into "$main" key --delay 50 Down Down Down
  type_into "$main" key alt+c
  sleep 0.3
  xdotool key p
  sleep 0.3
  type_into "$main" key alt+e
  sleep 0.3
  xdotool key m
  type_into "$(wait_for '^Popup$')" type --delay 20 "Runway lights"
  xdotool key Return
  wait_gone '^Popup$'
  sleep 0.3
  type_into "$main" key --delay 50 Down Down
  type_into "$main" type --delay 30 "LIGHTS ON"
  type_into "$main" key ctrl+s
  type_into "$(wait_for '^Revision History$')" type --delay 20 "popup text"
  xdotool key Tab Return
  wait_gone '^Revision History$'
  sleep 0.3
  type_into "$main" key alt+f
  sleep 0.3
  xdotool key l
  sleep 0.5
  # Save asks for the revision history: the text, Tab to OK, Enter.
  type_into "$main" key ctrl+s
  type_into "$(wait_for '^Revision History$')" type --delay 20 "window test"
  xdotool key Tab Return
  sleep 0.5
  type_into "$main" key alt+f
  sleep 0.3
  xdotool key l
  main=$(wait_for 'Lesson Plan Sub-Index')
  sleep 0.3
  exit_lpedit "$pid"
}
run_session_if_asked "$@"
lpedit=$1
lptool=$2
source_dir=$3

work=$(mktemp -d "${LP_TEST_TMPDIR:-${TMPDIR:-/tmp}}/real-window-XXXXXX")
trap 'rm -rf "$work"' EXIT
make_workspace_dirs "$work" "$source_dir"
cat > "$work/lpuinit.dat" <<'INIT'
LPDBPATH "lpdb/";
SRCPATH "src/";
FRDBPATH "frdb/";
VALIDPAGE RANGE = 1 : 999;
POPUP_PAGE RANGE = 1000 : 1999;
PAGE_ATTRIB MAX_LESSON = 20, MAX_PAGE = 10, MULTI_PAGE;
POPUP_ATTRIB WIDTH = 30, HEIGHT = 8;
TOUCH_BLOCK TYPE = 2000;
INIT

run_in_x_server "$0"

cd "$work"
lessons=$("$lptool" lpdb lessons)
pages=$("$lptool" lpdb pages 1)
echo "$lessons"
echo "$pages"
grep -q '"title": "Approach briefing"' <<<"$lessons"
grep -q '"user": "tester"' <<<"$lessons"
grep -q '"title": "Holding pattern"' <<<"$pages"
# The page holds exactly what was typed and created, the ATIS box moved.
source=$(ls "$work"/src/page*.src | head -1)
dump=$("$lptool" page dump "$source")
echo "$dump"
grep -q '"Hello tower"' <<<"$dump"
grep -q '"kind": 19' <<<"$dump"
grep -q '"kind": 5' <<<"$dump"
grep -q '"col": 13,' <<<"$dump"
# The criterion typed in the CDB dialog and the one set in the criteria
# panel, with the step's text.
grep -q "CHECK DOOR" <<<"$dump"
grep -q '^!VAD:CRIT XZDOOR,=,1,5,' "$source"
grep -q '^!VAD:CRIT VIAS,=,' "$source"
grep -q '^       CRITERIA=(XZDOOR=5),' "$source"
# The popup box links popup 1000, whose page holds its title and the typed
# line; the registry holds the popup, referenced by the saved page.
grep -q '"page": 1000' <<<"$dump"
popup=$("$lptool" page dump "$work/src/page1000.src")
echo "$popup"
grep -q '"kind": "popup"' <<<"$popup"
grep -q '"Runway lights"' <<<"$popup"
grep -q '"LIGHTS ON"' <<<"$popup"
grep -q '"popup_count": 1' <<<"$("$lptool" lpdb info)"
grep -q '"popups": \[' <<<"$pages"
grep -A2 '"popups": \[' <<<"$pages" | grep -q 1000
"$lptool" lpdb check
"$lptool" history 1 >/dev/null
grep -q 'Description : window test' history.lst
echo "real window: lesson and page created and edited through lpedit"
