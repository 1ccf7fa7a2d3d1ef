#!/usr/bin/env bash
# The cost of safe saves: makes a workspace of LESSONS lessons of PAGES pages
# (2,000 by default) through lptool, then times in one hyperfine run
# `lptool update-all` of this build ("after": backup link, temporary file,
# rename, one sync for the batch), optionally that of an older build
# ("before"), and the minimal atomic rewrite of the same files followed by
# sync (bench/pagefiles/atomic_rewrite.cpp). Target: after <= 1.5 x the
# atomic rewrite.
# Usage: bench/pagefiles/safe_save_bench.sh BUILD_DIR [BEFORE_BUILD_DIR] [LESSONS] [PAGES] [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
before=${2:-}
lessons=${3:-100}
pages=${4:-20}
runs=${5:-10}
lptool="$build/src/tool/lptool"
rewrite="$build/bench/pagefiles/atomic_rewrite"
source "$(dirname "$0")/workspace.sh"
bench_needs safe_save_bench "$lptool" "$rewrite" hyperfine jq

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench_workspace "$work"
cat >"$work/steps.lps" <<STEPS
goto 1 5
create step
modify
text "A step of the benchmark"
label selection XZALT integer 1500
label criterion XZSPD real 120 >
place
STEPS
bench_pages "$work" "$lptool" "$lessons" "$pages" "$work/steps.lps"
files=$(find "$work/src" -name '*.src' | wc -l)

commands=(-n "update-all (after)" "$lptool --init $work/lpuinit.dat update-all")
if [[ -n "$before" ]]; then
  commands+=(-n "update-all (before)" "$(cd "$before" && pwd)/src/tool/lptool --init $work/lpuinit.dat update-all")
fi
commands+=(-n "atomic rewrite + sync" "$rewrite $work/src")
hyperfine -N --warmup 2 --runs "$runs" --export-json "$work/times.json" "${commands[@]}"

jq -r --argjson files "$files" '
  (.results[-1].median) as $reference
  | "source files       \($files)",
    (.results[] | "median \(.command)  \(.median * 1000 | floor) ms  ratio \(.median / $reference * 100 | floor / 100)"),
    "target: update-all (after) <= 1.5 x atomic rewrite + sync"' "$work/times.json"
