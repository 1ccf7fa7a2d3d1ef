#!/usr/bin/env bash
# Smoke run of every fuzz target in BUILD_DIR on its seed corpus.
# Usage: scripts/run-fuzz.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-20000}
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
targets=("$build"/tests/fuzz/fuzz_*)
if ((${#targets[@]} == 0)); then
  echo "run-fuzz: no fuzz targets in $build" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for bin in "${targets[@]}"; do
  [[ -x "$bin" && -f "$bin" ]] || continue
  name=$(basename "$bin"); name=${name#fuzz_}
  seeds="$root/tests/fixtures/fuzz/$name"
  mkdir -p "$work/$name"
  args=("$work/$name")
  [[ -d "$seeds" ]] && args+=("$seeds")
  echo "fuzz $name: $runs runs"
  (cd "$work" && "$bin" -runs="$runs" -max_total_time=120 -rss_limit_mb=4096 \
     -timeout=10 -print_final_stats=0 "${args[@]}" >"$work/$name.log" 2>&1) || {
    tail -n 40 "$work/$name.log" >&2
    echo "run-fuzz: $name failed" >&2
    exit 1
  }
done
echo "fuzz: all targets clean"
