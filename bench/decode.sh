#!/usr/bin/env bash
# Times the decoder over the whole packed linuxhw data set on one core:
# `edidreport --lines --packed` and `edidreport --packed` (text report), output
# to /dev/null, and prints EDIDs per second; then runs the micro-benchmarks.
# Usage: bench/decode.sh [BUILD_DIR]   (default: /tmp/velquin-bench/build-bench, a Release build,
# the one bench/compare.sh makes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/velquin-bench/build-bench}
shared=$(cd "$root/../shared" && pwd)

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELQUIN_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target edidreport decoderbench >/dev/null

packed=$build/linuxhw-edid-256.bin
if [ ! -f "$packed" ]; then
  xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$packed.part"
  mv "$packed.part" "$packed"
fi
records=$(( $(stat -c %s "$packed") / 256 ))

# One core, so that the figure does not depend on what else the machine runs in parallel.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

measure() {
  local label=$1; shift
  local start end user
  TIMEFORMAT="%U"
  start=$(date +%s.%N)
  user=$( { time "${pin[@]}" "$build/edidreport" "$@" >/dev/null; } 2>&1 )
  end=$(date +%s.%N)
  awk -v label="$label" -v n="$records" -v start="$start" -v end="$end" -v user="$user" 'BEGIN {
    wall = end - start
    printf "%-22s %7d EDIDs  %6.2f s wall  %6.2f s user  %8.0f EDIDs/s (wall)  %8.0f EDIDs/s (user)\n",
      label, n, wall, user, n / wall, n / user }'
}

measure "report lines (--lines)" --lines --packed "$packed"
measure "text report" --packed "$packed"

echo
"${pin[@]}" "$build/decoderbench" --benchmark_min_time=0.5
