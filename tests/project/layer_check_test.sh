#!/usr/bin/env bash
# scripts/check-layers.sh on small trees of one include each: the includes
# that point down pass, the ones that point up or sideways fail.
set -euo pipefail
check=${1:?path of check-layers.sh}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# folder | the line in one of its files | expected: pass or fail
cases=(
  'page|#include "shell/boxes.h"|pass'
  'shell|#include "page/text_grid.h"|fail'
  'frdb|#include "cdb/data_type.h"|pass'
  'cdb|#include "frdb/frdb_lexer.h"|fail'
  'profile|#include "page/page_model.h"|pass'
  'page|#include "profile/profile_model.h"|fail'
  'pagefiles|#include "listings/listing_text.h"|fail'
  'listings|#include "pagefiles/page_lifecycle.h"|fail'
  'flows|#include "pagefiles/page_lifecycle.h"|pass'
  'source|#include "flows/index_flows.h"|fail'
  'lpdb|#include "platform/file_lock.h"|fail'
  'platform|#include "lpdb/database_lock.h"|pass'
  'tool|#include "flows/index_flows.h"|pass'
  'tool|#include "ui/shell/main_window.h"|fail'
  'ui|#include "tool/tool_context.h"|fail'
  'app|#include "ui/shell/main_window.h"|pass'
  'viewer|#include "ui/shell/main_window.h"|fail'
  'shell|  #  include "ui/x.h"|fail'
  'page|#include "text_grid.h"|pass'
  'page|#include <QString>|pass'
  'extra|#include "shell/boxes.h"|fail'
)

failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r folder line expected <<<"$entry"
  tree="$scratch/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/shell" "$tree/src/$folder"
  echo '#pragma once' >"$tree/src/shell/boxes.h"
  printf '%s\n' "$line" >"$tree/src/$folder/file.cpp"
  if "$check" "$tree" >/dev/null 2>"$scratch/err"; then got=pass; else got=fail; fi
  if [[ $got != "$expected" ]]; then
    echo "src/$folder with '$line': expected $expected, got $got" >&2
    cat "$scratch/err" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
