#!/bin/sh
# Builds one fuzz target with clang and runs it for a fixed time over its seed corpus.
# Usage: run_fuzz.sh <source dir> <work dir> <seconds> [save|content]
#   save     the save file's parser and every list decoder (seeds in tests/fuzz/seeds)
#   content  the CSV reader, the master tables' loading and the scene settings (content_seeds)
#   load     the whole load: bytes as the save, the main scene started, saved and started again
#            (seeds in tests/fuzz/seeds); builds the game's libraries with clang in the work
#            folder first, which takes a minute or two the first time
# Exits 77 (skipped) when clang++ or its libFuzzer runtime is missing.
set -eu
src=$1
work=$2
seconds=$3
target=${4:-save}
cxx=${BLOODSPIRE_FUZZ_CXX:-clang++}

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "${target}_fuzz: $cxx not found, skipped"
  exit 77
fi
mkdir -p "$work/corpus"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
  >"$work/probe.cpp"
if ! "$cxx" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" >/dev/null 2>&1; then
  echo "${target}_fuzz: $cxx has no libFuzzer runtime (Debian libclang-rt-14-dev), skipped"
  exit 77
fi

case "$target" in
  save)
    sources="$src/tests/fuzz/save_fuzz.cpp $src/src/run/prefs_format.cpp $src/src/run/save_codec.cpp"
    seeds="$src/tests/fuzz/seeds"
    max_len=16384
    ;;
  content)
    # The data loaders without the data manager, which needs the engine.
    sources="$src/tests/fuzz/content_fuzz.cpp $(ls "$src"/src/data/*.cpp | grep -v /data_manager.cpp)"
    seeds="$src/tests/fuzz/content_seeds"
    max_len=65536
    ;;
  load)
    # The game's own code built with clang beside the main build (kept for the next run). Clang 14
    # cannot build the coroutines with UBSan on, so the game code has ASan and coverage only.
    game="$work/game"
    CC=clang CXX="$cxx" cmake -S "$src" -B "$game" -DCMAKE_BUILD_TYPE=Release \
      -DBLOODSPIRE_TESTS=OFF -DBLOODSPIRE_SDL=OFF -DBLOODSPIRE_BENCH=OFF \
      "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address -fconstexpr-steps=100000000" \
      "-DCMAKE_CXX_FLAGS_RELEASE=-O1" \
      >/dev/null
    cmake --build "$game" -j "${BLOODSPIRE_FUZZ_JOBS:-8}" --target bs_game >/dev/null
    # shellcheck disable=SC2046
    "$cxx" -std=c++20 -O1 -fsanitize=fuzzer,address -I"$src/src" -I"$src/tests" \
      -DBLOODSPIRE_CONTENT_DIR="\"$src/content\"" -DBLOODSPIRE_ASSET_DIR="\"$game/assets\"" \
      "$src/tests/fuzz/load_fuzz.cpp" "$src/tests/support/headless_world.cpp" \
      "$game/libbs_game.a" "$game/libbs_platform.a" $(pkg-config --libs libpcre2-8) \
      -o "$work/load_fuzz"
    cp "$src"/tests/fuzz/seeds/* "$work/corpus/"
    cd "$work"
    exec ./load_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=16384 -timeout=30 \
      -print_final_stats=1 corpus
    ;;
  *)
    echo "run_fuzz.sh: unknown target $target" >&2
    exit 2
    ;;
esac

# One compiler a source, side by side (one compiler for them all took minutes on a busy machine),
# then one link.
rm -rf "$work/obj"
mkdir -p "$work/obj"
i=0
pids=""
for source in $sources "$src/src/platform/log.cpp" "$src/src/platform/safe_file.cpp" \
  "$src/src/platform/float_text.cpp"; do
  i=$((i + 1))
  "$cxx" -std=c++20 -O1 -g -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow \
    -fno-sanitize-recover=undefined,float-cast-overflow -I"$src/src" \
    -c "$source" -o "$work/obj/$i.o" &
  pids="$pids $!"
done
for pid in $pids; do
  wait "$pid"
done
"$cxx" -fsanitize=fuzzer,address,undefined,float-cast-overflow "$work"/obj/*.o \
  -o "$work/${target}_fuzz"

cp "$seeds"/* "$work/corpus/"
cd "$work"
exec "./${target}_fuzz" -max_total_time="$seconds" -rss_limit_mb=1024 -max_len="$max_len" \
  -timeout=10 -print_final_stats=1 corpus
