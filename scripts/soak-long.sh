#!/bin/sh
# The long soak, spread over the machine's cores: builds the game and the soak under the
# sanitizers, then plays SHARDS soaks side by side (seeds SEED, SEED+1, ...), each with its share of
# the presses and kills and its own data folder, and prints every shard's figures and their sums.
#
#   scripts/soak-long.sh [PRESSES [KILLS [SHARDS [SEED]]]]     (default 200000 2000 nproc 1)
#
# Each shard is an ordinary soak: a failure it reports names the shard's seed and the command that
# repeats it alone. The program is copied first, so a rebuild during the run does not end it.
set -eu
cd "$(dirname "$0")/.."
presses=${1:-200000}
kills=${2:-2000}
shards=${3:-$(nproc)}
seed=${4:-1}
[ "$shards" -ge 1 ] || { echo "soak-long: SHARDS must be at least 1" >&2; exit 2; }

scripts/deps.sh
cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$(nproc)" --target bloodspire bloodspire_soak
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0"

run=build/sanitize/soak-long
mkdir -p "$run"
cp build/sanitize/bloodspire "$run/bloodspire"
echo "soak-long: $presses presses, $kills kills in $shards shards from seed $seed; logs in $run/"

i=0
pids=""
while [ "$i" -lt "$shards" ]; do
    # The first shards take the remainders, so the shares add up exactly.
    p=$((presses / shards + (i < presses % shards ? 1 : 0)))
    k=$((kills / shards + (i < kills % shards ? 1 : 0)))
    s=$((seed + i))
    build/sanitize/tools/soak/bloodspire_soak --game "$run/bloodspire" \
        --data-dir "$run/data-$s" --seed "$s" --presses "$p" --kills "$k" --keep-going \
        >"$run/shard-$s.log" 2>&1 &
    pids="$pids $!"
    i=$((i + 1))
done

status=0
for pid in $pids; do
    wait "$pid" || status=1
done

for log in "$run"/shard-*.log; do
    echo "== $log"
    sed -n '/^soak figures:/,$p' "$log"
    grep '^FAILURE' "$log" || true
done
# The sums of the shards' figures.
cat "$run"/shard-*.log | awk '
    $1 == "presses" { presses += $2 }
    $1 == "kills" { kills += $2 }
    $1 == "restarts" { restarts += $2 }
    $1 == "virtual" && $2 == "hours" { hours += $3 }
    $1 == "failures" { failures += $2 }
    END {
        printf "soak-long total:\n  presses        %d\n  kills          %d\n", presses, kills
        printf "  restarts       %d\n  virtual hours  %.2f\n  failures       %d\n", restarts, hours, failures
    }'
exit "$status"
