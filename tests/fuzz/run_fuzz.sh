#!/bin/sh
# Builds the save fuzzer with clang and runs it for a fixed time.
# Usage: run_fuzz.sh <source dir> <work dir> <seconds>
# Exits 77 (skipped) when clang++ or its libFuzzer runtime is missing.
set -eu
src=$1
work=$2
seconds=$3
cxx=${BLOODSPIRE_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "save_fuzz: $cxx not found, skipped"
  exit 77
fi
mkdir -p "$work/corpus"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$work/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "save_fuzz: $cxx has no libFuzzer runtime (Debian libclang-rt-14-dev), skipped"
  exit 77
fi

"$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$src/src" \
  "$src/tests/fuzz/save_fuzz.cpp" "$src/src/run/prefs_format.cpp" \
  "$src/src/run/save_codec.cpp" "$src/src/platform/log.cpp" "$src/src/platform/safe_file.cpp" \
  -o "$work/save_fuzz"

cp "$src"/tests/fuzz/seeds/* "$work/corpus/"
cd "$work"
exec ./save_fuzz -max_total_time="$seconds" -rss_limit_mb=1024 -max_len=16384 -timeout=10 \
  -print_final_stats=1 corpus
