#!/usr/bin/env bash
# Starts lpedit on the demo workspace data/demo (make demo builds first), or
# with "profile" on the profile demo data/demo/profile (make demo-profile).
# The first time, when the workspace's lpdb/lpdb.dat does not exist yet, a
# few lessons and pages are made there through lptool, as the index screens
# make them.
set -euo pipefail
build=${1:?build directory}
workspace=${2:-text}
root=$(cd "$(dirname "$0")/.." && pwd)
lptool="$root/$build/src/tool/lptool"
lpedit="$root/$build/bin/lpedit"
cd "$root/data/demo"
[[ $workspace == profile ]] && cd profile

demo_tool() { "$lptool" --init lpuinit.dat --user demo "$@"; }

if [[ $workspace == profile && ! -e lpdb/lpdb.dat ]]; then
  echo "demo: making the demo lessons in data/demo/profile"
  demo_tool lesson create 1 --title "Climb out" --profile
  demo_tool edit 1 1 scripts/climb_out.lps --history "Demo lesson"
  demo_tool lesson create 2 --title "Briefing"
fi

if [[ $workspace != profile && ! -e lpdb/lpdb.dat ]]; then
  echo "demo: making the demo lessons in data/demo"
  demo_tool lesson create 1 --title "Approach briefing"
  demo_tool page create 1 1 --title "Briefing"
  demo_tool page create 1 2 --title "Holding entry"
  demo_tool page create 1 3 --title "Missed approach"
  demo_tool lesson create 2 --title "Engine failure on take-off"
  demo_tool page create 2 1 --title "Before take-off"
  demo_tool page create 2 2 --title "Engine failure"
  demo_tool lesson create 4 --title "Circuit training"
  demo_tool page create 4 1 --title "Circuit"
  demo_tool edit 1 2 scripts/holding.lps --history "Demo lesson"
  demo_tool edit 2 2 scripts/engine_failure.lps --history "Demo lesson"
fi

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "demo: there is no display to show the editor on." >&2
  target=demo
  [[ $workspace == profile ]] && target=demo-profile
  echo "demo: on a machine without one, run it in a virtual display:  xvfb-run make $target" >&2
  exit 1
fi
exec "$lpedit" lpuinit.dat
