#!/usr/bin/env bash
# The Debian package of a build holds the game where Debian keeps games, with its changelog and
# copyright, and, where lintian is installed, lintian finds no error or warning in it.
# usage: debian-package.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1 build=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "debian package: $*" >&2
  exit 1
}

"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$out/cpack.log")"
deb=$(ls "$out"/quindle_*.deb)
listing=$(dpkg-deb -c "$deb")
for f in ./usr/games/quindle ./usr/share/doc/quindle/changelog.gz ./usr/share/doc/quindle/copyright \
  ./usr/share/man/man6/quindle.6.gz; do
  grep -q " $f\$" <<<"$listing" || fail "the package lacks $f"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package's section is not games"

if command -v lintian >/dev/null; then
  # As root lintian says it would rather not be; that line is no finding.
  lintian --fail-on error,warning --display-info "$deb" 2>&1 | grep -v "root privileges" ||
    true
  lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian finds errors or warnings"
else
  echo "lintian not installed: the package is not checked by it"
fi
