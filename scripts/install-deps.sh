#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
# Does nothing when everything is present.
set -euo pipefail

packages=(
  qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev libsodium-dev
  libcli11-dev nlohmann-json3-dev cmake ninja-build g++ clang
  libclang-rt-14-dev xvfb xauth xdotool imagemagick fonts-dejavu-core
  hyperfine librsvg2-bin desktop-file-utils dpkg-dev man-db poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: run this command, then start again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
