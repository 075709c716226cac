#!/usr/bin/env bash
# The screenshots the AppStream metainfo names (packaging/quindle.metainfo.xml.in), made with the
# headless driver from the release build, in English, into build/metainfo-shots/; they are
# published at the metainfo's screenshot address (QUINDLE_SCREENSHOT_URL).
# usage: tools/metainfo_shots.sh [BINARY]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
binary=${1:-build/release/quindle}
out=build/metainfo-shots
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
mkdir -p "$out"
answers=$("$binary" --headless --lang en --ads fill --network on --save-dir "$save" 2>/dev/null <<SCRIPT
wait 1.5
screenshot $out/title.png
tap StartButton
wait 10
screenshot $out/room.png
tap HintButton
tap HintYesButton
wait 4
screenshot $out/hint.png
SCRIPT
)
if grep -v '"ok":true' <<<"$answers"; then
  exit 1
fi
echo "screenshots in $out: title.png room.png hint.png"
