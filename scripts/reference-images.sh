#!/bin/sh
# Takes the reference pictures of the main screens anew, in all six languages, after an intended
# change of what a screen shows: renders them with the game of the given build folder (the test
# build by default) into tests/reference/LANG/. Look at them before committing.
#   scripts/reference-images.sh [BUILD_FOLDER]
set -eu
cd "$(dirname "$0")/.."
build="${1:-build/sanitize}"
cmake --build "$build" -j4 --target bloodspire
for lang in ja en zh fr pt ko; do
    cmake -DGAME="$(pwd)/$build/bloodspire" -DCONTENT="$(pwd)/content" -DLANG="$lang" \
          -DOUT="$(pwd)/$build/reference-update/$lang" -DREFERENCE="$(pwd)/tests/reference/$lang" \
          -DUPDATE=1 -P tests/reference/run_reference.cmake.in
done
du -sh tests/reference
