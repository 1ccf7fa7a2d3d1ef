#!/usr/bin/env bash
# Renders the icons' vector sources (ImageMagick MVG) into the PNGs the
# resource file holds: tool bar buttons at 20 and 40 pixels, the program
# icon at 64, the About box logo at its own size.
set -euo pipefail
cd "$(dirname "$0")/icons"
scaled=$(mktemp --suffix=.mvg)
trap 'rm -f "$scaled"' EXIT

render() {  # source, output, scale
  { sed -n 1p "$1" | awk -v s="$3" '{print $1, $2, $3, $4 * s, $5 * s}'
    echo "affine $3,0,0,$3,0,0"
    sed 1d "$1"; } > "$scaled"
  convert -background none "mvg:$scaled" "$2"
}

for source in *.mvg; do
  name=${source%.mvg}
  case $name in
    zemlogo) render "$source" "$name.png" 1 ;;
    app) render "$source" "$name.png" 2 ;;
    *) render "$source" "$name.png" 1; render "$source" "$name@2x.png" 2 ;;
  esac
done
