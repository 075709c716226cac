#!/usr/bin/env bash
# The game installed into a temporary root runs from another working folder on the content
# beside its binary, leaves the test scene out, and puts its menu entry, icons and metainfo
# where a desktop looks for them.
# usage: installed-game.sh CMAKE BUILD_DIR APP_ID ICONS_RENDERED(0|1)
set -euo pipefail
cmake=$1 build=$2 app_id=$3 png_icons=$4

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "installed game: $*" >&2
  exit 1
}

DESTDIR="$root/dest" "$cmake" --install "$build" --prefix /usr >/dev/null
usr=$root/dest/usr
content=$usr/share/quindle/content

expected=(
  games/quindle
  share/quindle/content/scenes/main.yaml
  share/quindle/content/scenes/loader.yaml
  share/applications/$app_id.desktop
  share/metainfo/$app_id.metainfo.xml
  share/icons/hicolor/scalable/apps/$app_id.svg
  share/man/man6/quindle.6.gz
  share/doc/quindle/README.md
  share/doc/quindle/copyright
)
if [ "$png_icons" = 1 ]; then
  for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
  done
fi
for f in "${expected[@]}"; do
  [ -s "$usr/$f" ] || fail "missing $f"
done
for f in scenes/workshop.yaml scenes/workshop pictures/rooms plays STAGE.md; do
  [ ! -e "$content/$f" ] || fail "the package holds $f, which is not part of the game"
done

# From a folder that is neither the source tree nor the build folder.
mkdir "$root/elsewhere"
cd "$root/elsewhere"
"$usr/games/quindle" --check || fail "--check found problems in the installed content"
answers=$(printf 'state\ntap StartButton\nwait 1\nstate\n' |
  "$usr/games/quindle" --headless --ads nofill --save-dir "$root/save") ||
  fail "the headless play failed: $answers"
screens=$(grep -o '"screen":"[a-z]*"' <<<"$answers" | tr '\n' ' ')
[ "$screens" = '"screen":"title" "screen":"game" ' ] ||
  fail "expected the title screen and then the game, got: $screens"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/share/applications/$app_id.desktop"
else
  echo "desktop-file-validate not installed: the menu entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
else
  echo "appstreamcli not installed: the metainfo is not validated"
fi
