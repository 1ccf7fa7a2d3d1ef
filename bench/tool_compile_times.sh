#!/usr/bin/env bash
# Times the compilation of each lptool source file of a configured Ninja
# build (without ccache), beside a reference compiled just before it with the
# same flags: a file that includes only <iostream> and <string>. The machine
# is shared, so read the ratios, not the seconds.
#   bench/tool_compile_times.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '#include <iostream>\n#include <string>\nint main() { std::cout << std::string("x"); }\n' \
  >"$scratch/reference.cpp"

# The compiler command of one object, without ccache, writing into scratch.
command_for() {
  ninja -C "$build" -t commands "src/tool/CMakeFiles/$1.dir/$2.cpp.o" | tail -1 |
    sed -E -e 's/^ccache //' -e 's/ -MD//' -e 's/ -M[TF] [^ ]+//g' -e "s# -o [^ ]+# -o $scratch/out.o#"
}

seconds_of() {
  local start end
  start=$(date +%s.%N)
  (cd "$build" && eval "$1")
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

printf '%-22s %8s %10s %7s\n' file seconds reference ratio
for source in "$root"/src/tool/*.cpp; do
  name=$(basename "$source" .cpp)
  target=lptool
  [[ $name == json_value ]] && target=lp_tool_json
  line=$(command_for "$target" "$name")
  reference_line=$(sed -E "s# -c [^ ]+# -c $scratch/reference.cpp#" <<<"$line")
  reference=$(seconds_of "$reference_line")
  took=$(seconds_of "$line")
  printf '%-22s %8.2f %10.2f %7.2f\n' "$name" "$took" "$reference" "$(echo "$took / $reference" | bc -l)"
done
