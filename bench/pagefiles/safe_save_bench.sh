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
for program in "$lptool" "$rewrite"; do
  [[ -x "$program" ]] || { echo "safe_save_bench: $program is not built" >&2; exit 1; }
done
for tool in hyperfine jq; do
  command -v "$tool" >/dev/null || { echo "safe_save_bench: $tool is not installed" >&2; exit 1; }
done
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lpdb" "$work/src"
cp -r "$source_dir/data/demo/frdb" "$work/frdb"
cat >"$work/lpuinit.dat" <<INIT
LPDBPATH "$work/lpdb/";
SRCPATH "$work/src/";
FRDBPATH "$work/frdb/";
VALIDPAGE RANGE = 1 : 9999;
POPUP_PAGE RANGE = 10000 : 10999;
PAGE_ATTRIB MULTI_PAGE, MAX_LESSON = 100, MAX_PAGE = 40;
INIT
cat >"$work/steps.lps" <<STEPS
goto 1 5
create step
modify
text "A step of the benchmark"
label selection XZALT integer 1500
label criterion XZSPD real 120 >
place
STEPS

tool() { "$lptool" --init "$work/lpuinit.dat" --user bench "$@" >/dev/null; }
echo "making $lessons lessons of $pages pages ..." >&2
for lesson in $(seq "$lessons"); do
  tool lesson create "$lesson" --title "Lesson $lesson of the benchmark"
  for page in $(seq "$pages"); do
    tool page create "$lesson" "$page" --title "Page $page"
    tool edit "$lesson" "$page" "$work/steps.lps"
  done
done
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
