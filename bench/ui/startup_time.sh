#!/usr/bin/env bash
# Times lpedit from process start to the Lesson Plan Index on the screen,
# with a synthetic frame database of 200,000 nodes (2000 frames of 100) and
# a database of 100 lessons, in a virtual X server. The same run times
# `lptool frdb check` on the same files, the frame database load that
# start-up cannot avoid, and prints both medians and their ratio.
# Target: under one second.
# Usage: bench/ui/startup_time.sh BUILD_DIR [RUNS]
set -euo pipefail

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
now() { date +%s.%N; }

# Inside the X server: start, wait for the window, end the program.
if [[ ${1:-} == --session ]]; then
  lpedit=$2 lptool=$3 work=$4 runs=$5
  cd "$work"
  for _ in $(seq "$runs"); do
    start=$(now)
    TMPDIR="$work/tmp" "$lpedit" lpuinit.dat >/dev/null 2>&1 &
    pid=$!
    # A tight poll: xdotool's own --sync waits half a second between looks.
    until xdotool search --onlyvisible --name 'Lesson Plan Index' >/dev/null 2>&1; do
      sleep 0.005
    done
    end=$(now)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$end - $start" | bc >>"$work/editor.txt"
  done
  for _ in $(seq "$runs"); do
    start=$(now)
    "$lptool" --init lpuinit.dat frdb check >/dev/null
    end=$(now)
    echo "$end - $start" | bc >>"$work/frdb.txt"
  done
  exit 0
fi

build=$(cd "${1:?build directory}" && pwd)
runs=${2:-9}
lpedit="$build/bin/lpedit"
lptool="$build/src/tool/lptool"
generate="$build/bench/frdb/frdb_generate"
for program in "$lpedit" "$lptool" "$generate"; do
  [[ -x "$program" ]] || { echo "startup_time: $program is not built" >&2; exit 1; }
done
for tool in xvfb-run xdotool bc; do
  command -v "$tool" >/dev/null || { echo "startup_time: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generate" "$work" 2000 100
mkdir -p "$work/lpdb" "$work/src" "$work/tmp"
cat >"$work/lpuinit.dat" <<INIT
LPDBPATH "$work/lpdb/";
SRCPATH "$work/src/";
FRDBPATH "$work/frdb/";
VALIDPAGE RANGE = 1 : 9999;
POPUP_PAGE RANGE = 10000 : 10999;
INIT
for lesson in $(seq 100); do
  "$lptool" --init "$work/lpuinit.dat" --user bench lesson create "$lesson" \
    --title "Lesson $lesson of the benchmark" >/dev/null
done

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --session "$lpedit" "$lptool" "$work" "$runs"
editor=$(median <"$work/editor.txt")
frdb=$(median <"$work/frdb.txt")
printf 'lpedit start to Lesson Plan Index: median %.3f s over %d runs\n' "$editor" "$runs"
printf 'lptool frdb check (frame database load): median %.3f s\n' "$frdb"
printf 'ratio: %.2f\n' "$(echo "$editor / $frdb" | bc -l)"
