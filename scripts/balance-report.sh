#!/bin/sh
# The balance report: every policy climbs from a new game on many seeds in the real game (the
# release build of tools/balance), then docs/balance.md and its plot are written from the CSV.
#   scripts/balance-report.sh                 # 200 seeds x 3 policies, 150000 commands each
#   scripts/balance-report.sh 20 30000        # fewer seeds, a shorter budget
#   JOBS=8 scripts/balance-report.sh          # processes side by side (default: all cores)
set -eu
cd "$(dirname "$0")/.."
seeds=${1:-200}
commands=${2:-150000}
jobs=${JOBS:-$(nproc)}
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build build/release -j "$jobs" --target bloodspire_balance
out=build/release/balance
mkdir -p "$out"
start=$(date +%s)
build/release/tools/balance/bloodspire_balance --policy all --seeds "$seeds" \
    --commands "$commands" --jobs "$jobs" --out "$out/balance.csv" --work "$out/runs" \
    > "$out/summary.txt" || true
echo "simulated in $(( $(date +%s) - start )) s on $jobs processes" | tee -a "$out/summary.txt"
# Debian's python3 carries the plotting library (python3-matplotlib).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" tools/balance/balance_report.py "$out/balance.csv" --doc docs/balance.md \
    --plot docs/balance_climb.png --summary content/README.md --content content
echo "docs/balance.md and docs/balance_climb.png written from $out/balance.csv"
