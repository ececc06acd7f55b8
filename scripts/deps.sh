#!/bin/sh
# Makes sure the Debian packages the game builds and runs with are installed.
# As root it installs what is missing; otherwise it prints the exact install line and fails.
#   scripts/deps.sh        # the desktop build and its tests
#   scripts/deps.sh web    # the browser build (scripts/web.sh) and its test in Chromium
set -eu

PACKAGES="cmake g++ make pkg-config git \
libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libfontconfig-dev libx11-dev xvfb \
libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev zlib1g-dev libpng-dev libpcre2-dev \
clang libclang-rt-14-dev python3 python3-matplotlib \
fonts-noto-cjk fonts-wqy-zenhei fonts-dejavu-core \
desktop-file-utils appstream dpkg-dev file binutils groff-base vorbis-tools"
if [ "${1:-}" = "web" ]; then
    # dpkg-dev unpacks the Debian sources of SDL2 and friends that emscripten compiles;
    # vorbis-tools compresses the music for the page.
    PACKAGES="cmake make python3 emscripten dpkg-dev xz-utils python3-fonttools python3-pil \
vorbis-tools chromium fonts-noto-cjk fonts-dejavu-core"
fi

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  exit 0
fi

if [ "$(id -u)" = "0" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install -y$missing" >&2
  exit 1
fi
