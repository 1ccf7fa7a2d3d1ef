#!/usr/bin/env bash
# make package's Debian package from the release build as it stands: its
# name and version, its dependencies on the Qt 6 and libsodium runtime
# packages, and its files against the expected list.
#   package_test.sh BUILD_DIR EXPECTED_LIST VERSION
set -euo pipefail
build=${1:?build directory}
expected=${2:?expected file list}
version=${3:?project version}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; exit 1; }
deb=$(echo "$scratch"/lpedit_*.deb)
[[ -f $deb ]] || { echo "no lpedit_*.deb in $scratch" >&2; ls "$scratch" >&2; exit 1; }

status=0
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == lpedit ]] || { echo "Package: $(field Package)" >&2; status=1; }
[[ $(field Version) == "$version" ]] || { echo "Version: $(field Version)" >&2; status=1; }
depends=$(field Depends)
for runtime in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libsodium23; do
  if ! grep -qE "(^|, )$runtime( |,|$)" <<<"$depends"; then
    echo "Depends lacks $runtime: $depends" >&2
    status=1
  fi
done

# Each packaged file matches one line of the list (a line may hold a shell
# pattern, for the user guide's pictures), and each line matches a file.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$scratch/files"
mapfile -t patterns <"$expected"
declare -A matched=()
while IFS= read -r file; do
  found=0
  for pattern in "${patterns[@]}"; do
    # shellcheck disable=SC2053 # the list's lines are patterns
    if [[ $file == $pattern ]]; then
      found=1
      matched[$pattern]=1
    fi
  done
  ((found)) || { echo "packaged but not expected: $file" >&2; status=1; }
done <"$scratch/files"
for pattern in "${patterns[@]}"; do
  [[ -n ${matched[$pattern]+yes} ]] || { echo "expected but not packaged: $pattern" >&2; status=1; }
done
exit $status
