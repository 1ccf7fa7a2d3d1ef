#!/usr/bin/env bash
# Smoke run of every fuzz target in BUILD_DIR on its seed corpus
# (tests/fixtures/fuzz/NAME), several targets at once. Each target stops after
# RUNS inputs or FUZZ_SECONDS seconds, whichever comes first.
# Usage: scripts/run-fuzz.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-20000}
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)

shopt -s nullglob
targets=()
for bin in "$build"/tests/fuzz/fuzz_*; do
  [[ -f "$bin" && -x "$bin" ]] && targets+=("$bin")
done
if ((${#targets[@]} == 0)); then
  echo "run-fuzz: no fuzz targets in $build" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
  local bin=$1 name
  name=$(basename "$bin"); name=${name#fuzz_}
  local seeds="$root/tests/fixtures/fuzz/$name"
  mkdir -p "$work/$name/corpus" "$work/$name/cwd"
  local args=("$work/$name/corpus")
  [[ -d "$seeds" ]] && args+=("$seeds")
  if (cd "$work/$name/cwd" && "$bin" -runs="$runs" -max_total_time="$seconds" \
        -rss_limit_mb=4096 -timeout=10 "${args[@]}" >"$work/$name.log" 2>&1); then
    echo "fuzz $name: clean"
  else
    tail -n 40 "$work/$name.log" >&2
    echo "fuzz $name: FAILED" >&2
    return 1
  fi
}

failed=0
running=0
for bin in "${targets[@]}"; do
  run_one "$bin" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
if ((failed)); then
  echo "run-fuzz: a target failed" >&2
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets clean"
