#!/bin/sh
# The balance report: every policy climbs from a new game on many seeds in the real game (the
# release build of tools/balance), then docs/balance.md and its plot are written from the CSV.
#   scripts/balance-report.sh                 # 200 seeds x 3 policies, 150000 commands each
#   scripts/balance-report.sh 20 30000        # fewer seeds, a shorter budget
#   JOBS=8 scripts/balance-report.sh          # processes side by side (default: all cores)
#   CHUNK=50 scripts/balance-report.sh        # seeds per CSV file (default 25)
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
rm -f "$out"/balance_*.csv
: > "$out/summary.txt"
start=$(date +%s)
# In chunks of seeds, each its own CSV, so that a report interrupted keeps the chunks done.
chunk=${CHUNK:-25}
first=1
while [ "$first" -le "$seeds" ]; do
    count=$(( seeds - first + 1 < chunk ? seeds - first + 1 : chunk ))
    build/release/tools/balance/bloodspire_balance --policy all --seeds "$count" \
        --first-seed "$first" --commands "$commands" --jobs "$jobs" \
        --out "$out/balance_$first.csv" --work "$out/runs" >> "$out/summary.txt" || true
    echo "seeds $first-$(( first + count - 1 )) done after $(( $(date +%s) - start )) s"
    first=$(( first + count ))
done
echo "simulated in $(( $(date +%s) - start )) s on $jobs processes" | tee -a "$out/summary.txt"
# Debian's python3 carries the plotting library (python3-matplotlib).
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" tools/balance/balance_report.py "$out"/balance_*.csv --doc docs/balance.md \
    --plot docs/balance_climb.png --summary content/README.md --content content
echo "docs/balance.md and docs/balance_climb.png written from $out/balance_*.csv"
