#!/usr/bin/env bash
# Includes point downward only: platform < engine < game < scenes < app < probe.
# game/ may not include SDL, GL, Bullet, curl or SQLite headers.
cd "$(dirname "$0")/.."
fail=0
check() { # folder, forbidden include pattern
  local hits
  hits=$(grep -rnE "#include [<\"]($2)" "src/$1" 2>/dev/null)
  if [[ -n "$hits" ]]; then echo "src/$1 includes upward or forbidden headers:"; echo "$hits"; fail=1; fi
}
check platform 'engine/|game/|scenes/|app/'
check engine 'game/|scenes/|app/'
check game 'scenes/|app/|SDL|GL|GLES|EGL|bullet|btBullet|Bullet|curl|sqlite'
check scenes 'app/'
exit $fail
