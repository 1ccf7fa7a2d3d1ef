#!/usr/bin/env bash
# Runs lptool settings on the demo workspace.
set -euo pipefail
build=${1:?build directory}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root/data/demo"
exec "$root/$build/src/tool/lptool" --init lpuinit.dat settings
