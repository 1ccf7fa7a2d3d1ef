#!/usr/bin/env bash
# A long fuzzing campaign (not part of make check): every fuzz target of
# BUILD_DIR (built with -DLP_BUILD_FUZZ=ON and the sanitizers) runs for RUNS
# executions in all, split over JOBS processes, on a corpus kept in
# OUT_DIR/NAME (grown from the seeds in tests/fixtures/fuzz/NAME). Prints
# per target the executions, the seconds, and whether a crash, leak or
# timeout was found; findings stay in OUT_DIR/NAME/findings. FUZZ_SECONDS,
# when set, also bounds each process's time.
# Usage: scripts/fuzz-campaign.sh BUILD_DIR [RUNS] [JOBS] [OUT_DIR] [TARGET ...]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-10000000}
jobs=${3:-4}
out=${4:-$build/fuzz-campaign}
mkdir -p "$out" && out=$(cd "$out" && pwd)  # the runs work in subdirectories
shift $(($# < 4 ? $# : 4))
root=$(cd "$(dirname "$0")/.." && pwd)

targets=()
if (($# > 0)); then
  for name in "$@"; do targets+=("$build/tests/fuzz/fuzz_$name"); done
else
  for bin in "$build"/tests/fuzz/fuzz_*; do [[ -x "$bin" ]] && targets+=("$bin"); done
fi
((${#targets[@]} > 0)) || { echo "fuzz-campaign: no fuzz targets in $build" >&2; exit 1; }

per_job=$(((runs + jobs - 1) / jobs))
limit=()
[[ -n ${FUZZ_SECONDS:-} ]] && limit=(-max_total_time="$FUZZ_SECONDS")
failed=0
printf '%-14s %12s %8s  %s\n' target executions seconds result
for bin in "${targets[@]}"; do
  name=$(basename "$bin"); name=${name#fuzz_}
  dir="$out/$name"
  mkdir -p "$dir/corpus" "$dir/findings" "$dir/logs"
  seeds="$root/tests/fixtures/fuzz/$name"
  args=("$dir/corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  start=$(date +%s)
  result=clean
  (cd "$dir/logs" && "$bin" -jobs="$jobs" -workers="$jobs" -runs="$per_job" "${limit[@]}" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/" "${args[@]}" \
      >"$dir/campaign.log" 2>&1) || result=FOUND
  seconds=$(($(date +%s) - start))
  executions=$(cat "$dir"/logs/fuzz-*.log 2>/dev/null |
    awk '/stat::number_of_executed_units/ { sum += $2 } END { print sum + 0 }')
  if ls "$dir/findings" | grep -q .; then result=FOUND; fi
  [[ $result == clean ]] || failed=1
  printf '%-14s %12d %8d  %s\n' "$name" "$executions" "$seconds" "$result"
  rm -f "$dir"/logs/fuzz-*.log.old
done
exit "$failed"
