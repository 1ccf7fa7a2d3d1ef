#!/usr/bin/env bash
# Makes a workspace of 100 lessons of 20 pages, five steps a page, through
# lptool (lesson create, page create, edit), then times `lptool update-all`
# on it against copying the same source files with `cp -r` followed by
# `sync`, in one hyperfine run. Target: update-all at most three times the
# copy.
# Usage: bench/pagefiles/update_all_bench.sh BUILD_DIR [LESSONS] [PAGES] [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
lessons=${2:-100}
pages=${3:-20}
runs=${4:-10}
lptool="$build/src/tool/lptool"
source "$(dirname "$0")/workspace.sh"
bench_needs update_all_bench "$lptool" hyperfine jq

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench_workspace "$work"

# Five steps down the page, each with two selections and a criterion.
for row in 5 9 13 17 21; do
  cat <<STEP
goto 1 $row
create step
modify
text "Step at row $row"
label selection XZALT integer 1500
label selection XZHDG real 270
label criterion XZSPD real 120 >
place
STEP
done >"$work/steps.lps"

bench_pages "$work" "$lptool" "$lessons" "$pages" "$work/steps.lps"
files=$(find "$work/src" -name '*.src' | wc -l)
bytes=$(cat "$work"/src/*.src | wc -c)

# -N runs each command without a shell; the copy needs one for its two
# programs.
hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/times.json" \
  --prepare "rm -rf $work/copy" \
  -n "lptool update-all" "$lptool --init $work/lpuinit.dat update-all" \
  -n "cp -r + sync" "sh -c 'cp -r $work/src $work/copy && sync'"

update_median=$(jq '.results[0].median' "$work/times.json")
copy_median=$(jq '.results[1].median' "$work/times.json")
awk -v u="$update_median" -v c="$copy_median" -v f="$files" -v b="$bytes" 'BEGIN {
  printf "source files       %d (%.1f MB)\n", f, b / 1e6
  printf "median update-all  %.1f ms\n", u * 1000
  printf "median cp + sync   %.1f ms\n", c * 1000
  printf "time ratio         %.2f (target <= 3)\n", u / c
}'
