#!/usr/bin/env bash
# Drives lpedit in a real X server on a copy of the profile demo workspace:
# enter the user name, Create > LP... with a title and the Profile type, the
# grid dialog's first grid taken with Enter; then lptool must see a profile
# lesson and its page, and the page source must be the new profile page of
# that grid with the lesson's title.
# Usage: profile_real_window_test.sh LPEDIT LPTOOL SOURCE_DIR
# (The script runs itself again inside the X server with --session.)
set -euo pipefail

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xvfb-run or xdotool is not installed (apt-get install xvfb xauth xdotool)"
  exit 77
fi

session() {
  set -euo pipefail
  cd "$work"
  TMPDIR="$work/tmp" "$lpedit" lpuinit.dat >"$work/lpedit.log" 2>&1 &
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
    xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
    return 1
  }
  type_into() {  # window, xdotool arguments...
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    xdotool "$@"
  }
  type_into "$(wait_for '^About$')" key Return
  type_into "$(wait_for 'ZEM Vorovo Dedu Zedodi')" type --delay 20 tester
  xdotool key Return
  type_into "$(wait_for 'Lesson Plan Index')" key Home
  sleep 0.3
  xdotool key alt+c
  sleep 0.5
  xdotool key l
  # Profile is the type chosen first: Enter opens the grid dialog.
  type_into "$(wait_for '^Create LP$')" type --delay 20 "Climb out"
  xdotool key Return
  type_into "$(wait_for '^Grid Selection$')" key Return
  wait_for 'Edit$' >/dev/null
  kill "$pid"
  wait "$pid" || true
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
mkdir -p "$work/lpdb" "$work/src" "$work/tmp"
cp -r "$source_dir/data/demo/frdb" "$work/frdb"
sed 's|"../frdb/"|"frdb/"|' "$source_dir/data/demo/profile/lpuinit.dat" >"$work/lpuinit.dat"

status=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --session "$lpedit" "$work" || status=$?
cat "$work/lpedit.log" >&2 || true
[[ $status -eq 0 ]] || exit "$status"

cd "$work"
lessons=$("$lptool" --init lpuinit.dat lpdb lessons)
echo "$lessons"
grep -q '"title": "Climb out"' <<<"$lessons"
grep -q '"flags": 2,' <<<"$lessons"
"$lptool" --init lpuinit.dat lpdb check
# A profile lesson takes its page from the profile range (page 1), a new
# profile page of the grid chosen with the lesson's title above the graph.
source=src/page0001.src
grep -q '^                       Climb out  ' "$source"
grep -q '^!VAD:LESX 0, 120, 10, 1 ' "$source"
grep -q '^      /LESSON_INFO AREA = (STROW=3,ENDROW=45,' "$source"
echo "real window: profile lesson created through lpedit"
