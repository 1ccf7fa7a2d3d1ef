# Helpers of the real-window tests, sourced by each script.

# Exits 77 (skipped) with a message when the X tools are missing.
require_x_tools() {
  if ! command -v xvfb-run >/dev/null; then
    echo "SKIPPED: xvfb-run is not installed (apt-get install xvfb xauth)"
    exit 77
  fi
  if ! command -v xdotool >/dev/null; then
    echo "SKIPPED: xdotool is not installed (apt-get install xdotool)"
    exit 77
  fi
}

# Prints the id of the newest visible window of that name, when one is up
# within `tries` tenths of a second.
find_window() {  # window name, tries
  for _ in $(seq "$2"); do
    if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then
      xdotool search --onlyvisible --name "$1" | tail -1
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Prints the id of the visible window of that name once it is up; with
# LP_SHOT=FILE a screenshot is written when it does not appear.
wait_for() {  # window name
  find_window "$1" 300 && return 0
  echo "no window named '$1'" >&2
  [[ -n ${LP_SHOT:-} ]] && import -window root "$LP_SHOT"
  xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
  return 1
}

# Create > LP... by the menu's mnemonics, until the "Create LP" dialog is
# up; prints its id.
create_dialog() {
  for _ in $(seq 8); do
    xdotool key alt+c
    sleep 1
    xdotool key l
    find_window '^Create LP$' 50 && return 0
    xdotool key Escape Escape
  done
  wait_for '^Create LP$'
}

# Returns once no visible window of that name is left.
wait_gone() {  # window name
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "window '$1' is still there" >&2
  return 1
}

# Activates the window, then runs xdotool with the rest of the arguments.
type_into() {  # window, xdotool arguments...
  local window=$1
  shift
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  xdotool "$@"
}

# File > Exit in the window $main; lpedit (process `pid`) must end.
exit_lpedit() {  # pid
  type_into "$main" key alt+f
  sleep 0.3
  xdotool key x
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then
    echo "lpedit did not end after Exit" >&2
    kill "$1"
    return 1
  fi
  wait "$1"
}

# The directories of a workspace in `work`, with the demo frame database.
make_workspace_dirs() {  # work, source dir, extra directories...
  local work=$1 source_dir=$2
  shift 2
  mkdir -p "$work/lpdb" "$work/src" "$work/frdb" "$work/tmp"
  for extra in "$@"; do mkdir -p "$work/$extra"; done
  cp "$source_dir"/data/demo/frdb/{refer.lib,catsel.lib,malf.lib,frame.dat} "$work/frdb/"
}

# Inside the X server (the script run again with --session LPEDIT WORK):
# runs the script's session() and exits with its status.
run_session_if_asked() {  # the script's arguments
  if [[ ${1:-} == --session ]]; then
    lpedit=$2
    work=$3
    session
    exit
  fi
}

# Runs the script again inside a new X server on $lpedit and $work, then
# shows lpedit's log; a failure ends the script with its status.
run_in_x_server() {  # script
  local status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" "$1" --session "$lpedit" "$work" || status=$?
  cat "$work/lpedit.log" >&2 || true
  [[ $status -eq 0 ]] || exit "$status"
}

# Starts lpedit in $work with a temporary directory of its own, its output
# in lpedit.log; its process id in `pid`.
start_lpedit() {
  cd "$work"
  TMPDIR="$work/tmp" "$lpedit" >"$work/lpedit.log" 2>&1 &
  pid=$!
}
