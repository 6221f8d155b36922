#!/usr/bin/env bash
# Installs a build into a scratch prefix and plays the installed copy from an unrelated folder:
# it must find its own installed assets, reach the title screen, and ship its menu entry and icon.
#   scripts/install-check.sh BUILD_DIR
set -euo pipefail
build="$(cd "${1:?usage: install-check.sh BUILD_DIR}" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
fail() { echo "install-check: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/kerbside bin/kerbside-probe share/kerbside/assets/cars \
  share/applications/kerbside.desktop share/icons/hicolor/scalable/apps/kerbside.svg \
  share/icons/hicolor/256x256/apps/kerbside.png; do
  [[ -e "$prefix/$file" ]] || fail "not installed: $file"
done
entry="$prefix/share/applications/kerbside.desktop"
grep -qx 'Exec=kerbside' "$entry" || fail "the menu entry does not start bin/kerbside"
grep -qx 'Icon=kerbside' "$entry" || fail "the menu entry does not name the installed icon"

# Run from a folder that has nothing to do with the source tree or the prefix.
mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
probe="$prefix/bin/kerbside-probe"
answer="$(printf 'wait 2.5\nstate\n' | "$probe" --data-dir "$scratch/data" 2>/dev/null | tail -n 1)"
[[ "$answer" == *'"activeScene":"Intro"'* && "$answer" == *'"KERBSIDE"'* ]] ||
  fail "the installed game did not reach its title: $answer"

# Without one of its installed files the game must name that file: so it read the installed
# copy, not the source tree it was built from.
assets="$prefix/share/kerbside/assets"
rm "$assets/pictures/logo.svg"
if message="$("$probe" --data-dir "$scratch/data2" </dev/null 2>&1 >/dev/null)"; then
  fail "the installed game started without its logo"
fi
[[ "$message" == *"$assets/pictures/logo.svg"* ]] ||
  fail "the installed game did not read its installed assets: $message"
echo "install-check: installed game runs from $prefix"
