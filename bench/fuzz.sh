#!/usr/bin/env bash
# Builds a libFuzzer target with clang (ASan and UBSan, separate build folder)
# and runs it for SECONDS (default 60). Targets:
#   decoder   256 EDID bytes through the decoder and the text report; its
#             corpus build-fuzz/corpus/ is seeded with the shared EDID corpus
#   long      EDIDs of up to 32 KiB (every block decoded) through both
#             decodings and the text report; its corpus build-fuzz/corpus-long/
#             is seeded with the longer EDIDs of the shared corpus and data set
#   edidtext  text through the reader of EDIDs in text; its corpus
#             build-fuzz/corpus-edidtext/ is seeded with tests/edid/text/
# Findings are written to build-fuzz/findings/.
# Usage: bench/fuzz.sh [decoder|long|edidtext] [SECONDS]   (bench/fuzz.sh SECONDS: decoder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
target=decoder
if [ $# -gt 0 ] && ! [[ $1 =~ ^[0-9]+$ ]]; then
  target=$1; shift
fi
seconds=${1:-60}
build=$root/build-fuzz

case $target in
  decoder)  binary=decoderfuzz;  corpus=$build/corpus;          maxlen=256 ;;
  long)     binary=longfuzz;     corpus=$build/corpus-long;     maxlen=32768 ;;
  edidtext) binary=edidtextfuzz; corpus=$build/corpus-edidtext; maxlen=8192 ;;
  *) echo "fuzz.sh: unknown target '$target' (decoder, long or edidtext)" >&2; exit 2 ;;
esac

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DVELQUIN_SANITIZE=ON -DVELQUIN_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
fi
cmake --build "$build" -j2 --target "$binary" >/dev/null

mkdir -p "$corpus" "$build/findings"
if [ -z "$(ls -A "$corpus")" ]; then
  shared=$(cd "$root/../shared" && pwd)
  if [ "$target" = decoder ]; then
    cp "$shared"/corpus/real/*.bin "$shared"/corpus/peers/*.bin "$corpus/"
  elif [ "$target" = long ]; then
    # The peers' longer EDIDs and every record of the set of longer EDIDs.
    find "$shared"/corpus/peers -name '*.bin' -size +256c -exec cp {} "$corpus/" \;
    xz -dc "$shared/bench/linuxhw-edid-long.bin.xz" | python3 -c '
import sys
data = sys.stdin.buffer.read()
rows = [l.split("\t") for l in open(sys.argv[1]).read().splitlines()[1:]]
for i, (offset, length) in enumerate((int(r[0]), int(r[1])) for r in rows):
    open("%s/long-%04d.bin" % (sys.argv[2], i), "wb").write(data[offset:offset + length])
' "$shared/bench/linuxhw-edid-long.tsv" "$corpus"
  else
    cp "$root"/tests/edid/text/*.txt "$corpus/"
  fi
  chmod u+w "$corpus"/*
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
cd "$build"
exec "./$binary" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/$target-" -print_final_stats=1 "$corpus"
