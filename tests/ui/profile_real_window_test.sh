#!/usr/bin/env bash
# Drives lpedit in a real X server with real key and mouse events on a
# profile workspace: create a profile lesson with the grid offered, close
# the step editor of its initial-conditions step, draw a climb and a cruise
# in Line mode, pick the cruise and create a step on it, save with a
# revision history text and quit; then `lptool page dump` must show the two
# phases and the step on the cruise with its time.
# Usage: profile_real_window_test.sh LPEDIT LPTOOL SOURCE_DIR
# (The script runs itself again inside the X server with --session.)
# With LP_SHOT=FILE a screenshot is written when a window does not appear.
set -euo pipefail

if ! command -v xvfb-run >/dev/null; then
  echo "SKIPPED: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi
if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (apt-get install xdotool)"
  exit 77
fi

session() {
  set -euo pipefail
  cd "$work"
  TMPDIR="$work/tmp" "$lpedit" >"$work/lpedit.log" 2>&1 &
  local pid=$!
  wait_for() {  # window name
    for _ in $(seq 300); do
      if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
        xdotool search --onlyvisible --name "$1" | tail -1
        return 0
      fi
      sleep 0.1
    done
    echo "no window named '$1'" >&2
    [[ -n ${LP_SHOT:-} ]] && import -window root "$LP_SHOT"
    xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
    return 1
  }
  type_into() {  # window, text...
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool "$@"
  }
  # A click at a point of the main window.
  click_at() {  # window, x, y, button
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool click "${4:-1}"
    sleep 0.3
  }
  create_dialog() {
    for _ in $(seq 8); do
      xdotool key alt+c
      sleep 1
      xdotool key l
      for _ in $(seq 50); do
        if xdotool search --onlyvisible --name '^Create LP$' >/dev/null 2>&1; then
          xdotool search --onlyvisible --name '^Create LP$' | tail -1
          return 0
        fi
        sleep 0.1
      done
      xdotool key Escape Escape
    done
    wait_for '^Create LP$'
  }

  type_into "$(wait_for '^About$')" key Return
  type_into "$(wait_for 'ZEM Vorovo Dedu Zedodi')" type --delay 20 tester
  xdotool key Return
  main=$(wait_for 'Lesson Plan Index')
  type_into "$main" key Home
  # The title, "&Profile", OK; the grid selection offers the stored grid.
  type_into "$(create_dialog)" type --delay 20 "Circuit"
  xdotool key alt+p Return
  type_into "$(wait_for '^Grid Selection$')" key Return
  # The one page of the lesson opens on the profile screen with its
  # initial-conditions step in the step editor.
  main=$(wait_for 'Profile Edit')
  type_into "$(wait_for '^Step Edit$')" type --delay 30 "START"
  xdotool key Escape
  sleep 0.5
  # Line mode (its tool button), a climb from 0 feet and a level cruise,
  # the right button ends the line.
  click_at "$main" 327 32
  click_at "$main" 250 780
  click_at "$main" 400 600
  click_at "$main" 700 600
  click_at "$main" 800 400 3
  # A click on the cruise makes it the current phase; Create > Step.
  click_at "$main" 550 600
  type_into "$main" key alt+c
  sleep 0.3
  xdotool key s
  type_into "$(wait_for '^Step Edit$')" type --delay 30 "LEVEL OFF"
  xdotool key Escape
  sleep 0.5
  type_into "$main" key ctrl+s
  type_into "$(wait_for '^Revision History$')" type --delay 20 "profile window test"
  xdotool key Tab Return
  sleep 0.5
  [[ -n ${LP_SHOT:-} ]] && import -window root "$LP_SHOT"
  type_into "$main" key alt+f
  sleep 0.3
  xdotool key x
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "lpedit did not end after Exit" >&2
    kill "$pid"
    return 1
  fi
  wait "$pid"
}
if [[ ${1:-} == --session ]]; then
  lpedit=$2
  work=$3
  session
  exit
fi
lpedit=$1
lptool=$2
source_dir=$3

work=$(mktemp -d "${LP_TEST_TMPDIR:-${TMPDIR:-/tmp}}/profile-window-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lpdb" "$work/src" "$work/frdb" "$work/tmp"
cp "$source_dir"/data/demo/frdb/{refer.lib,catsel.lib,malf.lib,frame.dat} "$work/frdb/"
cat > "$work/lpuinit.dat" <<'INIT'
LPDBPATH "lpdb/";
SRCPATH "src/";
FRDBPATH "frdb/";
PROFILE_PAGE RANGE = 1 : 499;
TEXT_PAGE RANGE = 500 : 999;
POPUP_PAGE RANGE = 1000 : 1999;
PAGE_ATTRIB MAX_LESSON = 20, MAX_PAGE = 10, STD_PROFILE, SPLIT_RANGES;
INIT

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --session "$lpedit" "$work" || status=$?
cat "$work/lpedit.log" >&2 || true
[[ $status -eq 0 ]] || exit "$status"

cd "$work"
source=$(ls "$work"/src/page*.src | head -1)
dump=$("$lptool" page dump "$source")
echo "$dump"
phases=$(sed -n '/"phases": \[/,/\]/p' <<<"$dump")
grep -q '"phase": 101' <<<"$phases"
grep -q '"phase": 201' <<<"$phases"
! grep -q '"phase": 3' <<<"$phases"
grep -q "LEVEL OFF" <<<"$dump"
# The step sits on the cruise, at a time within it.
grep -q '"step_phase": 201' <<<"$dump"
time=$(grep -B1 '"step_phase": 201' <<<"$dump" | sed -n 's/.*"step_time": \([0-9]*\).*/\1/p')
[[ -n $time && $time -gt 0 ]]
echo "profile window: a profile lesson drawn, a step placed on its cruise at $time minutes"
