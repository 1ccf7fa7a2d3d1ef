#!/usr/bin/env bash
# Times the compilation of each lptool source file of a configured build
# (without ccache), beside a reference compiled in the same run: a file that
# includes only <iostream> and <string>. The machine is shared, so read the
# ratios, not the seconds.
#   bench/tool_compile_times.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
commands="$build/compile_commands.json"
[[ -r $commands ]] || { echo "no $commands: configure the build first" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#include <iostream>\n#include <string>\nint main() { std::cout << std::string("x"); }\n' \
  >"$scratch/reference.cpp"

# The compiler command of one source file, with its output sent to scratch.
command_for() {
  python3 - "$commands" "$1" "$scratch/out.o" <<'PY'
import json, shlex, sys
entries, source, out = json.load(open(sys.argv[1])), sys.argv[2], sys.argv[3]
entry = next(e for e in entries if e["file"] == source)
words = shlex.split(entry["command"])
if "ccache" in words[0]:
    words = words[1:]
words = [w for w in words if not w.startswith("-M")]
words[words.index("-o") + 1] = out
print(entry["directory"])
print(shlex.join(words))
PY
}

seconds_of() {
  local start end
  start=$(date +%s.%N)
  (cd "$1" && eval "$2")
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

first=$(find "$root/src/tool" -name 'cmd_*.cpp' | sort | head -1)
{ read -r directory; read -r line; } < <(command_for "$first")
reference_line="${line/"$first"/$scratch/reference.cpp}"
reference=$(seconds_of "$directory" "$reference_line")
printf '%-28s %7s %7s\n' file seconds ratio
printf '%-28s %7.2f %7.2f\n' "(reference)" "$reference" 1
for source in $(find "$root/src/tool" -name '*.cpp' | sort); do
  { read -r directory; read -r line; } < <(command_for "$source")
  took=$(seconds_of "$directory" "$line")
  printf '%-28s %7.2f %7.2f\n' "$(basename "$source")" "$took" "$(echo "$took / $reference" | bc -l)"
done
