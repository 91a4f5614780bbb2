#!/usr/bin/env bash
# The long runs of kickvolt-stress under the sanitizers, of which ./check makes only a slice.
#
#   tools/stress.sh             all of them
#   tools/stress.sh TRIAL RUNS  seeds 1 to RUNS of one: monkey, junk, files, kill or memory
#
# Build the debug preset first. JOBS sets the number of processes. They work on a copy, so you can build meanwhile.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# Shorter stacks of allocations make a run cheaper. Replay a failed seed for the full ones.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=6:quarantine_size_mb=64}

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir "$copy/bin"
cp -r build/assets "$copy"
cp build/debug/kickvolt-{stress,web} "$copy/bin"

# One process for each seed, so that a sanitizer's report ends only that run and the seed can be named.
trial() {
    echo "== $1"
    seq "$2" | xargs -P "${JOBS:-$(nproc)}" -I SEED \
        sh -c 'nice "$@" || { echo "FAILED: kickvolt-stress $2 $3 $4" >&2; exit 1; }' - \
        "$copy/bin/kickvolt-stress" "$1" --seed SEED |
        awk -F '\t' '{ total[$2] += $1 } END { for (what in total) printf "%9d %s\n", total[what], what }' | sort -k 2
}

if (($#)); then
    trial "$1" "$2"
else
    trial memory 3
    trial junk 300
    trial files 100
    trial kill 100   # 1,000 kills
    trial monkey 500 # 1,000,000 inputs
fi
