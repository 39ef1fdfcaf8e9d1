#!/usr/bin/env bash
# Instructions per EDID (callgrind) of the CTA-861-H decoding of two builds,
# over the 2,000 records of the packed linuxhw set that bench/ctacost.sh
# samples, report lines and text report; the run over an empty set is
# subtracted. Measures what decoding the blocks behind block 1 costs EDIDs
# that mostly have none: goal at most 1.1 times the build before.
# Usage: bench/blockcost.sh BEFORE_BUILD [BUILD]   (BUILD default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
before=${1:?"the build folder to compare with"}
build=${2:-$root/build}
shared=$(cd "$root/../shared" && pwd)
command -v valgrind >/dev/null || { echo "valgrind not found (apt-get install valgrind)" >&2; exit 1; }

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

instructions() { # BINARY FILE OPTIONS...
  local binary=$1 file=$2
  shift 2
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$binary" "$@" --packed "$file" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
echo "callgrind, instructions per EDID over 2,000 sampled records (CTA-861-H decoding):"
for mode in lines text; do
  flag=()
  [ "$mode" = lines ] && flag=(--lines)
  old=$(( ($(instructions "$before/edidreport" "$work/sample.bin" "${flag[@]}") - $(instructions "$before/edidreport" "$work/empty.bin" "${flag[@]}")) / 2000 ))
  new=$(( ($(instructions "$build/edidreport" "$work/sample.bin" "${flag[@]}") - $(instructions "$build/edidreport" "$work/empty.bin" "${flag[@]}")) / 2000 ))
  awk -v m="$mode" -v o="$old" -v n="$new" 'BEGIN { printf "  %-5s before %8d  now %8d  %.3fx\n", m, o, n, n / o }'
done
