#!/bin/sh
# Builds the game (Release) and opens it in a window. Extra arguments go to the game.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$(nproc)"
exec build/release/bloodspire "$@"
