#!/usr/bin/env bash
# Seconds from starting the game in a virtual X display until its title screen comes up, on a
# fresh data folder each run (the boot panel's own wait is 1.5 s of it).
#   scripts/title-time.sh [BUILD_DIR] [RUNS]    (default build, 5 runs)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-5}"
scratch="$(mktemp -d)"
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
sleep 1  # let the display come up before the clock starts
for ((run = 1; run <= runs; run++)); do
  log="$scratch/log$run"
  : >"$log"
  start=$(date +%s%N)
  DISPLAY="$display" "$build/kerbside" --data-dir "$scratch/data$run" >"$log" 2>&1 &
  game=$!
  until grep -q 'title screen' "$log"; do
    kill -0 "$game" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.01
  done
  end=$(date +%s%N)
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  echo "run $run: $(((end - start) / 1000000)) ms"
done
