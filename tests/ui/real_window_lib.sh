# What the real-window tests share, sourced by each: the tools they need
# (a missing one skips the test with 77) and, for the session inside the X
# server, waiting for a window by its name, typing into it, opening the
# "Create LP" dialog and leaving the editor; outside it, the workspace.

if ! command -v xvfb-run >/dev/null; then
  echo "SKIPPED: xvfb-run is not installed (apt-get install xvfb xauth)"
  exit 77
fi
if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (apt-get install xdotool)"
  exit 77
fi

# Inside the session: every step waits for the window it types into.
# The newest visible window of the name, within `tries` tenths of a second.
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
wait_for() {  # window name
  find_window "$1" 300 && return 0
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
# Create > LP... by the menu's mnemonics, until the "Create LP" dialog is up.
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
# File > Exit; the editor must end.
exit_editor() {  # window, pid
  type_into "$1" key alt+f
  sleep 0.3
  xdotool key x
  for _ in $(seq 50); do
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$2" 2>/dev/null; then
    echo "lpedit did not end after Exit" >&2
    kill "$2"
    return 1
  fi
  wait "$2"
}

# A fresh workspace directory (named after the test) with the demo frame
# database from SOURCE_DIR, its lpuinit.dat read from the input; prints it.
make_workspace() {  # name, source dir
  local dir
  dir=$(mktemp -d "${LP_TEST_TMPDIR:-${TMPDIR:-/tmp}}/$1-XXXXXX")
  mkdir -p "$dir/lpdb" "$dir/src" "$dir/frdb" "$dir/tmp"
  cp "$2"/data/demo/frdb/{refer.lib,catsel.lib,malf.lib,frame.dat} "$dir/frdb/"
  cat > "$dir/lpuinit.dat"
  echo "$dir"
}
