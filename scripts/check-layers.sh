#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a folder its own folder
# may not use. Dependencies point one way: each core folder uses its own
# layer and the layers below it; platform, tool, ui, app and viewer lie above
# the core. A folder missing from the table fails too, so that a new one is
# placed in the layers when it is made.
#   scripts/check-layers.sh [ROOT]   (default: this checkout)
set -euo pipefail
table="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cd "${1:-$(dirname "$0")/..}"

core="shell cdb frdb lpdb page profile source"
declare -A allowed=(
  [shell]="shell"
  [cdb]="shell cdb"
  [frdb]="shell cdb frdb"
  [lpdb]="shell cdb frdb lpdb"
  [page]="shell cdb frdb lpdb page"
  [profile]="shell cdb frdb lpdb page profile"
  [source]="$core"
  # The page lifecycle and the listings stand side by side on source.
  [pagefiles]="$core pagefiles"
  [listings]="$core listings"
  [flows]="$core pagefiles listings flows"
  [platform]="$core pagefiles listings flows platform"
  [tool]="$core pagefiles listings flows platform tool"
  [ui]="$core pagefiles listings flows platform ui"
  [app]="$core pagefiles listings flows platform ui app"
  [viewer]="$core pagefiles listings flows viewer"
)

status=0
for dir in src/*/; do
  folder=$(basename "$dir")
  if [[ -z ${allowed[$folder]+given} ]]; then
    echo "src/$folder is not in the layer table of $table" >&2
    status=1
    continue
  fi
  # Every quoted include "folder/..." whose folder is not allowed here.
  { grep -rnE '^\s*#\s*include\s*"' "$dir" --include='*.h' --include='*.hpp' --include='*.cpp' ||
    true; } |
    awk -v allowed=" ${allowed[$folder]} " -v folder="$folder" '
      { match($0, /include[ \t]*"[^"]*"/); path = substr($0, RSTART, RLENGTH)
        sub(/^include[ \t]*"/, "", path); sub(/"$/, "", path); used = path; sub(/\/.*/, "", used)
        # A name without a folder is found beside the file that includes it.
        if (path ~ /\// && index(allowed, " " used " ") == 0) {
          print $0 ": src/" folder " may not include \"" path "\""; bad = 1 } }
      END { exit bad }' >&2 || status=1
done

if ((status != 0)); then
  echo "layers: includes point upwards or sideways (see above)" >&2
  exit 1
fi
echo "layers: every include points down"
