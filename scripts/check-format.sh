#!/usr/bin/env bash
# Fails when any C++ source differs from what clang-format would write.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [[ -f "$f" ]] && echo "$f"; done)
[[ ${#files[@]} -eq 0 ]] && exit 0
bad=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 | grep -oE '^[^ :]+\.(cpp|h):[0-9]+:' | cut -d: -f1 | sort -u || true)
if [[ -n "$bad" ]]; then
  echo "clang-format: these files need formatting (run scripts/format.sh):" >&2
  echo "$bad" >&2
  exit 1
fi
