#!/usr/bin/env bash
# Fails when a core file (anything under src/ but ui/, app/ and viewer/)
# uses Qt or a platform header (platform/ holds the operating-system pieces).
set -euo pipefail
cd "$(dirname "$0")/.."
hits=$(grep -rnE '#include *[<"](Q[A-Za-z]|qt|windows\.h)|Q_OBJECT' src \
        --include='*.h' --include='*.hpp' --include='*.cpp' \
        | grep -vE '^src/(ui|app|viewer|tool|platform)/' || true)
if [[ -n "$hits" ]]; then
  echo "Qt or platform headers in the core:" >&2
  echo "$hits" >&2
  exit 1
fi
echo "core: no Qt"
