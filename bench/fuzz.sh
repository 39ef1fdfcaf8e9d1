#!/usr/bin/env bash
# Builds the decoder's libFuzzer target with clang (ASan and UBSan, separate
# build folder) and runs it for SECONDS (default 60). Findings are written to
# build-fuzz/findings/, the growing corpus to build-fuzz/corpus/ (seeded with
# the shared EDID corpus).
# Usage: bench/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=$root/build-fuzz
shared=$(cd "$root/../shared" && pwd)

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFUZZ=ON -DVELQUIN_SANITIZE=ON -DVELQUIN_BUILD_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
fi
cmake --build "$build" -j2 --target decoderfuzz >/dev/null

mkdir -p "$build/corpus" "$build/findings"
if [ -z "$(ls -A "$build/corpus")" ]; then
  cp "$shared"/corpus/real/*.bin "$shared"/corpus/peers/*.bin "$build/corpus/"
  chmod u+w "$build"/corpus/*
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp:print_suppressions=0}
cd "$build"
exec ./decoderfuzz -max_total_time="$seconds" -max_len=256 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/findings/" -print_final_stats=1 "$build/corpus"
