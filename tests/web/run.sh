#!/bin/sh
# The browser test as ctest runs it: builds the page (scripts/web.sh, with this build's assets)
# and plays it in headless Chromium (browser_test.py). Exits 77, which ctest reports as a skip,
# with a one-line reason when the machine lacks the packages and this user cannot install them.
#   run.sh DESKTOP_BINARY ASSET_DIR OUT_DIR
set -eu
desktop=$1
assets=$2
out=$3
root=$(cd "$(dirname "$0")/../.." && pwd)

if ! reason=$("$root/scripts/deps.sh" web 2>&1); then
    echo "SKIP: the browser build is missing Debian packages (as root: scripts/deps.sh web):" \
        "$(echo "$reason" | tail -n 1 | sed 's/.*install -y//')"
    exit 77
fi
if [ "$(id -u)" != "0" ] && ! ls "$root"/build/web-work/libs/sdl2-mixer-*.done >/dev/null 2>&1 &&
    ! apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
    echo "SKIP: no deb-src entry to build SDL2 for the browser from (run scripts/web.sh as root once)"
    exit 77
fi

rm -rf "$out"
mkdir -p "$out"
start=$(date +%s)
"$root/scripts/web.sh" --assets "$assets" >"$out/web-build.log" 2>&1 || {
    tail -n 40 "$out/web-build.log"
    echo "the browser build failed (the whole log: $out/web-build.log)"
    exit 1
}
echo "web build: $(($(date +%s) - start)) s; $(tail -n 2 "$out/web-build.log" | head -n 1)"
exec /usr/bin/python3 "$root/tests/web/browser_test.py" --site "$root/build/web" \
    --desktop "$desktop" --out "$out"
