#!/usr/bin/env bash
# Times "EDID anpassen" over the whole packed linuxhw data set on one core:
# `edidreport --customize=both --bin --packed` against the plain
# `edidreport --bin --packed`, output to /dev/null. The two runs alternate,
# ROUNDS times each (default 7); the medians of their CPU times (user + sys)
# and of their wall times are printed with the ratio adjusted / plain, which
# should stay at or below 1.5.
# Usage: bench/customize.sh [BUILD_DIR] [ROUNDS]   (default: /tmp/velquin-bench/build-bench, a
# Release build, the one bench/compare.sh makes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-${TMPDIR:-/tmp}/velquin-bench/build-bench}
rounds=${2:-7}
shared=$(cd "$root/../shared" && pwd)

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELQUIN_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target edidreport >/dev/null

packed=$build/linuxhw-edid-256.bin
if [ ! -f "$packed" ]; then
  xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$packed.part"
  mv "$packed.part" "$packed"
fi
records=$(( $(stat -c %s "$packed") / 256 ))

# One core, so that the figure does not depend on what else the machine runs in parallel.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)

# Prints "CPU WALL" in seconds for one run of edidreport with these arguments.
measure() {
  local times start end
  TIMEFORMAT="%U %S"
  start=$(date +%s.%N)
  times=$( { time "${pin[@]}" "$build/edidreport" "$@" >/dev/null; } 2>&1 )
  end=$(date +%s.%N)
  awk -v t="$times" -v start="$start" -v end="$end" 'BEGIN { split(t, u, " "); printf "%.3f %.3f\n", u[1] + u[2], end - start }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

plain=()
adjusted=()
"$build/edidreport" --bin --packed "$packed" >/dev/null # warm the file cache
for ((i = 1; i <= rounds; i++)); do
  plain+=("$(measure --bin --packed "$packed")")
  adjusted+=("$(measure --customize=both --bin --packed "$packed")")
done

field() { printf '%s\n' "$@" | awk -v c="$1" 'NR > 1 { print $c }'; }
plaincpu=$(field 1 "${plain[@]}" | median)
plainwall=$(field 2 "${plain[@]}" | median)
adjustedcpu=$(field 1 "${adjusted[@]}" | median)
adjustedwall=$(field 2 "${adjusted[@]}" | median)

echo "$records EDIDs, $rounds alternating runs each, medians:"
awk -v pc="$plaincpu" -v pw="$plainwall" -v ac="$adjustedcpu" -v aw="$adjustedwall" -v n="$records" 'BEGIN {
  printf "  --bin --packed                   %6.3f s CPU  %6.3f s wall  %8.0f EDIDs/s (CPU)\n", pc, pw, n / pc
  printf "  --customize=both --bin --packed  %6.3f s CPU  %6.3f s wall  %8.0f EDIDs/s (CPU)\n", ac, aw, n / ac
  printf "  ratio adjusted / plain: %.2f (CPU), %.2f (wall); goal at most 1.50\n", ac / pc, aw / pw
}'
