#!/usr/bin/env bash
# Loads a synthetic frame database with `lptool frdb check` and times it
# against `LC_ALL=C wc -w` over the same four files in one hyperfine run;
# then measures lptool's peak memory against the files' size.
# Usage: bench/frdb/compare_wc.sh BUILD_DIR [FRAMES]   (default 2000 frames
# of 100 nodes: 200,000 nodes). Targets: time ratio at most 1, memory ratio
# under 3.
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
frames=${2:-2000}
lptool="$build/src/tool/lptool"
generate="$build/bench/frdb/frdb_generate"
for program in "$lptool" "$generate"; do
  [[ -x "$program" ]] || { echo "compare_wc: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generate" "$work" "$frames"
files=("$work/frdb/refer.lib" "$work/frdb/catsel.lib" "$work/frdb/malf.lib" "$work/frdb/frame.dat")

# -N runs each command without a shell.
hyperfine -N --warmup 2 --runs 15 --export-json "$work/times.json" \
  -n "lptool frdb check" "$lptool --init $work/lpuinit.dat frdb check" \
  -n "wc -w" "env LC_ALL=C wc -w ${files[*]}"

lptool_median=$(jq '.results[0].median' "$work/times.json")
wc_median=$(jq '.results[1].median' "$work/times.json")

/usr/bin/time -v "$lptool" --init "$work/lpuinit.dat" frdb check >/dev/null 2>"$work/time.txt"
peak_kib=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/time.txt")
bytes=$(cat "${files[@]}" | wc -c)

awk -v l="$lptool_median" -v w="$wc_median" -v p="$peak_kib" -v b="$bytes" 'BEGIN {
  printf "files            %.1f MB\n", b / 1e6
  printf "median lptool    %.1f ms\n", l * 1000
  printf "median wc -w     %.1f ms\n", w * 1000
  printf "time ratio       %.2f (target <= 1)\n", l / w
  printf "peak memory      %.1f MB\n", p * 1024 / 1e6
  printf "memory ratio     %.2f (target < 3)\n", p * 1024 / b
}'
