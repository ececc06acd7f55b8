#!/bin/sh
# Builds the C libraries the browser version links (SDL2, FreeType, SDL2_ttf, SDL2_image,
# SDL2_mixer, PCRE2) from Debian's own source packages with emscripten, as static libraries, into
# build/web-work/libs/prefix. Each library is built once; a stamp file marks it done, so a second
# run costs nothing. Called by scripts/web.sh.
#
# emscripten's "ports" (-sUSE_SDL=2 and the like) would download their sources from elsewhere;
# these come from the Debian archive through apt-get source, whose signatures apt checks.
set -eu
cd "$(dirname "$0")/.."

WORK=$(pwd)/build/web-work/libs
SRC=$WORK/src
PREFIX=$WORK/prefix
JOBS=${BLOODSPIRE_WEB_JOBS:-8}
mkdir -p "$SRC" "$PREFIX" "$WORK/build"

# The deb-src entry lives in a file of our own; the machine's other entries stay as they are.
# Needed only while some library is still to be unpacked.
SOURCES_FILE=/etc/apt/sources.list.d/bloodspire-web-src.sources
ensure_sources() {
    if apt-get source --print-uris libsdl2 >/dev/null 2>&1; then
        return
    fi
    if [ "$(id -u)" != "0" ]; then
        echo "apt has no deb-src entry for Debian's sources; run scripts/web.sh once as root" >&2
        exit 1
    fi
    cat >"$SOURCES_FILE" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    apt-get update -q >/dev/null
}

# Unpacks a source package once; prints the folder it unpacked into.
unpack() {
    package=$1
    if ! ls -d "$SRC/$package"-[0-9]*/ >/dev/null 2>&1; then
        ensure_sources
        (cd "$SRC" && apt-get source -q "$package" >/dev/null 2>&1) || {
            echo "apt-get source $package failed" >&2
            exit 1
        }
    fi
    ls -d "$SRC/$package"-[0-9]*/ | head -n 1
}

# Configures, builds and installs one CMake project into the prefix, once.
build() {
    name=$1
    package=$2
    shift 2
    # The stamp names the options too: built with others, the library is built again.
    stamp="$WORK/$name-$(echo "$*" | cksum | cut -d ' ' -f 1).done"
    if [ -f "$stamp" ]; then
        return
    fi
    source=$(unpack "$package")
    echo "web: building $name"
    rm -rf "$WORK/build/$name"
    emcmake cmake -S "$source" -B "$WORK/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" \
        >"$WORK/$name.log" 2>&1 || { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
    emmake cmake --build "$WORK/build/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 ||
        { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
    cmake --install "$WORK/build/$name" >>"$WORK/$name.log" 2>&1 ||
        { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
    rm -f "$WORK/$name"-*.done
    touch "$stamp"
}

build sdl2 libsdl2 \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF

build freetype freetype \
    -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build sdl2-ttf libsdl2-ttf \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

# Only PNG is read (through the bundled stb_image) and written (for screenshots).
build sdl2-image libsdl2-image \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

# The game's sounds are WAV files, which SDL2_mixer reads by itself; the page's music is Ogg
# Vorbis (scripts/web.sh), read by the stb_vorbis decoder SDL2_mixer carries.
build sdl2-mixer libsdl2-mixer \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

# The script driver's patterns (8-bit code units only, no JIT: a page may not make code).
build pcre2 pcre2 \
    -DPCRE2_BUILD_PCRE2_8=ON -DPCRE2_BUILD_PCRE2_16=OFF -DPCRE2_BUILD_PCRE2_32=OFF \
    -DPCRE2_BUILD_PCRE2GREP=OFF -DPCRE2_BUILD_TESTS=OFF -DPCRE2_SUPPORT_JIT=OFF \
    -DPCRE2_SUPPORT_LIBZ=OFF -DPCRE2_SUPPORT_LIBBZ2=OFF -DPCRE2_SUPPORT_LIBREADLINE=OFF
