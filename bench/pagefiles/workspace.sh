# Shared by the page file benchmarks (sourced): a workspace in WORK with the
# demo frame database, and LESSONS lessons of PAGES pages made through
# lptool, each page edited by the lptool edit script STEPS.

# bench_needs NAME PROGRAM...: each program is built (a path) or installed.
bench_needs() {
  local name=$1 program
  shift
  for program in "$@"; do
    if [[ $program == */* ]]; then
      [[ -x "$program" ]] || { echo "$name: $program is not built" >&2; exit 1; }
    else
      command -v "$program" >/dev/null || { echo "$name: $program is not installed" >&2; exit 1; }
    fi
  done
}

# bench_workspace WORK
bench_workspace() {
  local work=$1 source_dir
  source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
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
}

# bench_pages WORK LPTOOL LESSONS PAGES STEPS
bench_pages() {
  local work=$1 lptool=$2 lessons=$3 pages=$4 steps=$5 lesson page
  echo "making $lessons lessons of $pages pages ..." >&2
  for lesson in $(seq "$lessons"); do
    "$lptool" --init "$work/lpuinit.dat" --user bench lesson create "$lesson" \
      --title "Lesson $lesson of the benchmark" >/dev/null
    for page in $(seq "$pages"); do
      "$lptool" --init "$work/lpuinit.dat" --user bench page create "$lesson" "$page" \
        --title "Page $page" >/dev/null
      "$lptool" --init "$work/lpuinit.dat" --user bench edit "$lesson" "$page" "$steps" >/dev/null
    done
  done
}
