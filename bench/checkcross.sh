#!/usr/bin/env bash
# Compares the findings of `edidreport --check` with those of
# `edid-decode --check` (Debian package edid-decode, see scripts/deps) over the
# packed linuxhw data set, record by record and per kind of finding: how often
# both find it, only ours, only edid-decode's. docs/check.md explains the
# differences.
# Usage: bench/checkcross.sh [BUILD_DIR] [STEP] [list]
#   STEP: check every STEP-th record only (default 1: all 141,883; edid-decode
#   runs once per record, on every core, which takes a while).
#   list: name the first three records where the two differ, per kind.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
step=${2:-1}
shared=$(cd "$root/../shared" && pwd)
command -v edid-decode >/dev/null || { echo "edid-decode not found: apt-get install edid-decode" >&2; exit 1; }
[ -x "$build/edidreport" ] || cmake --build "$build" -j2 --target edidreport >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$work/all.bin"
exec python3 "$root/bench/checkcross.py" "$build/edidreport" "$work/all.bin" "$step" "${3:-}"
