#!/usr/bin/env bash
# Runs clang-tidy with the root .clang-tidy over the game's sources and fails on any finding.
#   scripts/tidy.sh [BUILD_DIR] [FILE...]   (BUILD_DIR holds compile_commands.json; default build)
# Every source file of src/ and tools/ is checked unless files are named. KB_TIDY_JOBS sets how
# many run at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
shift || true
[[ -f "$build/compile_commands.json" ]] ||
  { echo "tidy: no $build/compile_commands.json; configure that build first" >&2; exit 2; }
command -v clang-tidy >/dev/null || { echo "tidy: clang-tidy is not installed" >&2; exit 2; }
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.cpp' 'tools/*.cpp')
fi
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" |
  xargs -P "${KB_TIDY_JOBS:-4}" -n 1 clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option --warnings-as-errors='*' >"$log" 2>/dev/null || status=$?
grep -E '(warning|error):' "$log" | sort -u || true
count=$(grep -cE '(warning|error):' "$log" || true)
if [[ $status -ne 0 || $count -ne 0 ]]; then
  echo "tidy: $count findings" >&2
  exit 1
fi
echo "tidy: clean (${#files[@]} files)"
