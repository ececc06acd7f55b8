#!/bin/sh
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# whole suite through ctest.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"
cd build/sanitize
exec ctest --output-on-failure -j "$(nproc)"
