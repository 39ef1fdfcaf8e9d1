#!/usr/bin/env bash
# Instructions per EDID (callgrind) of the CTA-861-H decoding against the
# classic one (edidreport --classic), over 2,000 records sampled evenly across
# the packed linuxhw set, report lines and text report; the run over an empty
# set is subtracted. Goal: the CTA-861-H decoding at most 1.3 times the classic.
# Usage: bench/ctacost.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
shared=$(cd "$root/../shared" && pwd)
command -v valgrind >/dev/null || { echo "valgrind not found (apt-get install valgrind)" >&2; exit 1; }
cmake --build "$build" -j2 --target edidreport >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$work/all.bin"
python3 - "$work/all.bin" "$work/sample.bin" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
n = len(data) // 256
step = n // 2000
open(sys.argv[2], 'wb').write(b''.join(data[i * 256:(i + 1) * 256] for i in range(0, step * 2000, step)))
PY
: > "$work/empty.bin"

instructions() { # FILE OPTIONS...
  local file=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/edidreport" "$@" --packed "$file" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
echo "callgrind, instructions per EDID over 2,000 sampled records:"
for mode in lines text; do
  flag=()
  [ "$mode" = lines ] && flag=(--lines)
  classic=$(( ($(instructions "$work/sample.bin" --classic "${flag[@]}") - $(instructions "$work/empty.bin" --classic "${flag[@]}")) / 2000 ))
  current=$(( ($(instructions "$work/sample.bin" "${flag[@]}") - $(instructions "$work/empty.bin" "${flag[@]}")) / 2000 ))
  awk -v m="$mode" -v c="$classic" -v n="$current" \
    'BEGIN { printf "  %-5s classic %8d  CTA-861-H %8d  %.2fx\n", m, c, n, n / c }'
done
