#!/usr/bin/env bash
# Compares the CTA-861-H decoding of edidreport with edid-decode (Debian package
# edid-decode, see scripts/deps) over the packed linuxhw data set, EDID by EDID:
# the kinds and order of the data blocks, every short video descriptor (VIC,
# and with it resolution, rate and interlace), the HDR transfer functions and
# luminance values, the HDMI physical address and maximum TMDS clock, and the
# HDMI Forum maximum TMDS character rate. Prints one agreement figure per item
# and the first disagreements of each.
# Usage: bench/crosscheck.sh [BUILD_DIR] [STEP] [all]
#        bench/crosscheck.sh displayid [BUILD_DIR] [all]
#   STEP: check every STEP-th record only (default 1: all 141,883; edid-decode
#   runs once per record, on every core, which takes a while).
#   all:  list every disagreement instead of the first five of each item.
# displayid: the blocks behind block 0 instead (bench/displayidcheck.py): over
#   every EDID of the set of longer EDIDs at its full length and every packed
#   record with a DisplayID block 1, the kinds of the blocks, the kinds and
#   order of the DisplayID data blocks, the Type I / VII timings and the tiled
#   display topology, decoded by blockreport.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = displayid ]; then
  build=${2:-$root/build}
  shared=$(cd "$root/../shared" && pwd)
  command -v edid-decode >/dev/null || { echo "edid-decode not found: apt-get install edid-decode" >&2; exit 1; }
  cmake --build "$build" -j2 --target blockreport >/dev/null
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$work/all.bin"
  xz -dc "$shared/bench/linuxhw-edid-long.bin.xz" > "$work/long.bin"
  python3 "$root/bench/displayidcheck.py" "$build/blockreport" "$work/long.bin" "$shared/bench/linuxhw-edid-long.tsv" \
    "$work/all.bin" "${3:-first}"
  exit
fi
build=${1:-$root/build}
step=${2:-1}
listing=${3:-first}
shared=$(cd "$root/../shared" && pwd)
command -v edid-decode >/dev/null || { echo "edid-decode not found: apt-get install edid-decode" >&2; exit 1; }
[ -x "$build/edidreport" ] || cmake --build "$build" -j2 --target edidreport >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$work/all.bin"
exec python3 "$root/bench/crosscheck.py" "$build/edidreport" "$work/all.bin" "$step" "$listing"
