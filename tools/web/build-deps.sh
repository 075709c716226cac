#!/usr/bin/env bash
# Builds the libraries the web build links, for WebAssembly, from Debian's source packages of the
# very versions the desktop build uses: SDL2, FreeType, yaml-cpp with their own CMake, and the SDL
# add-ons, HarfBuzz and ICU's common library with tools/web/deps/CMakeLists.txt (their own build files ask
# for emscripten's downloadable ports). Everything lands in a cache folder that later builds
# reuse while the versions and settings stay the same.
#
#   tools/web/build-deps.sh CACHE_DIR
#
# Needs emscripten, dpkg-dev, icu-devtools and a deb-src entry for the archive (./dev web sees to
# them). Prints one line a library, with the time it took.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cache=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$(nproc)

# The source package and version of each library, read from the desktop build's -dev packages.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}
packages=(
  "$(source_of libsdl2-dev)" "$(source_of libsdl2-image-dev)" "$(source_of libsdl2-ttf-dev)"
  "$(source_of libsdl2-mixer-dev)" "$(source_of libyaml-cpp-dev)" "$(source_of libfreetype-dev)"
  "$(source_of libicu-dev)" "$(source_of libharfbuzz-dev)"
)
mkdir -p "$cache/src" "$cache/work" "$cache/prefix" "$cache/stamps"
prefix=$cache/prefix

# The unpacked source folder of a package=version, fetched once.
unpacked() {
  local name=${1%%=*} version=${1#*=}
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local folder="$cache/src/$name-$upstream"
  if [ ! -d "$folder" ]; then
    (cd "$cache/src" && apt-get source -qq "$1" >/dev/null 2>"$cache/src/$name.log") || {
      cat "$cache/src/$name.log" >&2
      echo "web deps: cannot fetch the source of $1 (is there a deb-src entry?)" >&2
      exit 1
    }
  fi
  echo "$folder"
}

# step NAME KEY COMMAND...: runs the command unless the step was last done with the same KEY
# (the versions and settings it was built with), so that a change rebuilds only what it touches.
step() {
  local what=$1 key=$2
  shift 2
  if [ "$(cat "$cache/stamps/$what" 2>/dev/null)" = "$key" ]; then
    return 0
  fi
  local start=$SECONDS
  rm -f "$cache/stamps/$what"
  "$@" >"$cache/work/$what.log" 2>&1 || {
    tail -40 "$cache/work/$what.log" >&2
    echo "web deps: building $what failed (log: $cache/work/$what.log)" >&2
    exit 1
  }
  echo "$key" >"$cache/stamps/$what"
  echo "web deps: $what built in $((SECONDS - start)) s"
}

# Every library is built with threads (the game's workers run on WebAssembly threads), C++ with
# exceptions (the game catches yaml-cpp's).
flags="-pthread -O2"

cmake_library() {
  local source=$1 build=$2
  shift 2
  emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags -fexceptions" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$build" -j "$jobs"
  cmake --install "$build"
}

sdl=$(unpacked "${packages[0]}")
image=$(unpacked "${packages[1]}")
ttf=$(unpacked "${packages[2]}")
mixer=$(unpacked "${packages[3]}")
yaml=$(unpacked "${packages[4]}")
freetype=$(unpacked "${packages[5]}")
icu=$(unpacked "${packages[6]}")
harfbuzz=$(unpacked "${packages[7]}")

step SDL2 "${packages[0]} $flags" cmake_library "$sdl" "$cache/work/sdl2" -DSDL_SHARED=OFF \
  -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=ON -DSDL_THREADS=ON
step FreeType "${packages[5]} $flags" cmake_library "$freetype" "$cache/work/freetype" \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
step yaml-cpp "${packages[4]} $flags" cmake_library "$yaml" "$cache/work/yaml-cpp" \
  -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF
addons_key="${packages[*]:1:3} ${packages[6]} ${packages[7]} $flags $(sha256sum "$here/deps/CMakeLists.txt" | cut -c1-16)"
step addons "$addons_key" cmake_library "$here/deps" "$cache/work/addons" \
  -DSDL2_IMAGE_SOURCE="$image" -DSDL2_TTF_SOURCE="$ttf" -DSDL2_MIXER_SOURCE="$mixer" \
  -DICU_SOURCE="$icu/source" -DHARFBUZZ_SOURCE="$harfbuzz"

# ICU's data, cut to what breaking English and Japanese text into lines and characters needs
# (the break rules, the Chinese and Japanese dictionary and the NFKC data its engine normalises
# with, the locales' break settings). The root locale names the other scripts' dictionaries as
# well; they are left out.
icu_items='^(brkitr/((char|line[a-z_]*)\.brk|cjdict\.dict|(root|en|ja|res_index)\.res)|nfkc\.nrm)$'
icu_data() {
  local dat="$icu/source/data/in/icudt72l.dat" items="$cache/work/icu-items.txt"
  icupkg -l "$dat" | grep -E "$icu_items" >"$items"
  rm -rf "$cache/work/icu-data"
  mkdir -p "$cache/work/icu-data" "$prefix/share/icu"
  icupkg -x "$items" -d "$cache/work/icu-data" "$dat"
  icupkg --ignore-deps -a "$items" -s "$cache/work/icu-data" new "$prefix/share/icu/icudt72l.dat"
  ls -l "$prefix/share/icu/icudt72l.dat"
}
step icu-data "${packages[6]} $icu_items" icu_data

touch "$prefix/.built"
