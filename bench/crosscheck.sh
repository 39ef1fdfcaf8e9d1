#!/usr/bin/env bash
# Compares the CTA-861-H decoding of edidreport with edid-decode (Debian package
# edid-decode, see scripts/deps) over the packed linuxhw data set, EDID by EDID:
# the kinds and order of the data blocks, every short video descriptor (VIC,
# and with it resolution, rate and interlace), the HDR transfer functions and
# luminance values, the HDMI physical address and maximum TMDS clock, and the
# HDMI Forum maximum TMDS character rate. Prints one agreement figure per item
# and the first disagreements of each.
# Usage: bench/crosscheck.sh [BUILD_DIR] [STEP] [all]
#   STEP: check every STEP-th record only (default 1: all 141,883; edid-decode
#   runs once per record, on every core, which takes a while).
#   all:  list every disagreement instead of the first five of each item.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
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
