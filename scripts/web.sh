#!/bin/sh
# Builds the browser version of the game into build/web/: index.html, its script, the .wasm and
# the data package (content, generated pictures and sounds, fonts). Serve the folder with any
# web server and open it on a phone or a desktop browser.
#
#   scripts/web.sh                 # everything, from Debian's packages and sources
#   scripts/web.sh --assets DIR    # take the pictures and sounds of a desktop build instead of
#                                  # generating them (the browser test passes its own build's)
#
# The libraries (scripts/web-libs.sh) and the generated assets are kept under build/web-work/,
# so a second run rebuilds only what changed.
set -eu
cd "$(dirname "$0")/.."
ROOT=$(pwd)
WORK=$ROOT/build/web-work
OUT=$ROOT/build/web
JOBS=${BLOODSPIRE_WEB_JOBS:-8}

assets=""
while [ $# -gt 0 ]; do
    case $1 in
        --assets) assets=$(cd "$2" && pwd); shift 2 ;;
        *) echo "usage: scripts/web.sh [--assets DIR]" >&2; exit 64 ;;
    esac
done

scripts/deps.sh
scripts/deps.sh web
scripts/web-libs.sh

# emscripten 3.1.6 finds its JavaScript parser (acorn) through NODE_PATH.
export NODE_PATH=/usr/share/nodejs

if [ -z "$assets" ]; then
    # The asset generator runs on this machine: a small desktop build of it alone.
    cmake -S . -B "$WORK/host" -DCMAKE_BUILD_TYPE=Release -DBLOODSPIRE_TESTS=OFF \
        -DBLOODSPIRE_BENCH=OFF -DBLOODSPIRE_SDL=OFF >/dev/null
    cmake --build "$WORK/host" --target assets -j "$JOBS"
    assets=$WORK/host/assets
fi

# The page's assets: pictures and short sounds as they are, the music (the long WAV files) as
# Ogg Vorbis at about a tenth of the size. Only what changed is copied or encoded again.
page_assets=$WORK/assets
(cd "$assets" && find . -type f) | while read -r file; do
    source=$assets/$file
    target=$page_assets/$file
    mkdir -p "$(dirname "$target")"
    if [ "${file%.wav}" != "$file" ] && [ "$(stat -c %s "$source")" -gt 1048576 ]; then
        target=$page_assets/${file%.wav}.ogg
        if [ ! -f "$target" ] || [ "$source" -nt "$target" ]; then
            oggenc --quiet --quality 3 --output "$target" "$source"
        fi
    elif [ ! -f "$target" ] || [ "$source" -nt "$target" ]; then
        cp -p "$source" "$target"
    fi
done

fonts=$WORK/fonts
if [ ! -f "$fonts/ja.otf" ] || [ -n "$(find content src scripts/web-fonts.py -type f -newer "$fonts/ja.otf" | head -n 1)" ]; then
    /usr/bin/python3 scripts/web-fonts.py "$fonts" content src
fi

emcmake cmake -S . -B "$WORK/page" -DCMAKE_BUILD_TYPE=Release \
    -DBLOODSPIRE_WEB_PREFIX="$WORK/libs/prefix" -DBLOODSPIRE_WEB_ASSETS="$page_assets" \
    -DBLOODSPIRE_WEB_FONTS="$fonts" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$OUT" >/dev/null
cmake --build "$WORK/page" --target bloodspire -j "$JOBS"

# The folder is served as it stands: the page and its three files, and the fonts' licences.
mkdir -p "$OUT/licences"
cp "$fonts"/*.copyright "$OUT/licences/"
echo "web: built $OUT ($(du -sh "$OUT" | cut -f1)); serve it with, for example:"
echo "  python3 -m http.server -d build/web 8000   # then open http://127.0.0.1:8000/"
