#!/usr/bin/env bash
# Times a switch of the source in the main window - the pick of another entry
# in the source list, the events it posts and a repaint of the whole window,
# on the offscreen platform - for this tree and for an earlier commit, side by
# side, and prints both medians (ms per switch) and their ratio.
#
# Usage: bench/switch.sh [-o DIR] REF [switchbench options...]
#   DIR      where this tree's build goes (default /tmp/velquin-bench), as
#            DIR/build-switchbench, kept for the next run; never the checkout
#   REF      the commit to compare with, e.g. 3c7e688
#   options  passed to both programs, e.g. --expanded or --advanced (the
#            "Liste erweitern" and "Erweiterte Einstellungen" settings)
#   RUNS     (environment) runs of each build, interleaved; default 7
#   SWITCHES (environment) switches per run; default 200
#
# How: the bench program bench/switchbench.cpp loads every EDID of
# tests/fixtures (real/ and peers/) as an entry, shows each once, then walks
# through them SWITCHES times and prints the median of one switch. It uses
# only the window's public face (loadfile, the source list, the actions by
# their shortcuts), so the same source builds in REF too: REF is checked out
# into a temporary git worktree, this tree's switchbench.cpp is copied into it
# and its bench/CMakeLists.txt gets the target when it lacks it. Both builds
# are RelWithDebInfo without the tests, through ccache when it is installed;
# this tree's lives in DIR, REF's is removed with its worktree at the end. The runs
# alternate between the builds, each pinned to CPU 1, with the user's
# settings out of reach (the defaults apply unless options say otherwise).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${TMPDIR:-/tmp}/velquin-bench
if [ "${1:-}" = -o ]; then
  [ $# -ge 2 ] || { echo "-o needs a folder" >&2; exit 2; }
  out=$2
  shift 2
fi
if [ $# -lt 1 ]; then
  sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
mkdir -p "$out"
out=$(cd "$out" && pwd)
ref=$1; shift
runs=${RUNS:-7}
switches=${SWITCHES:-200}
export CCACHE_NOHASHDIR=1

refhash=$(git -C "$root" rev-parse --verify "$ref^{commit}")
work=$(mktemp -d)
cleanup() {
  git -C "$root" worktree remove --force "$work/tree" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build() { # SOURCE BUILD
  local log=$work/build.log
  CCACHE_BASEDIR=$1 cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELQUIN_BUILD_TESTS=OFF \
    "${launcher[@]}" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
  CCACHE_BASEDIR=$1 cmake --build "$2" -j2 --target switchbench >>"$log" 2>&1 || { cat "$log" >&2; exit 1; }
}

echo "building this tree and ${ref} (${refhash:0:12}) ..." >&2
git -C "$root" worktree add --detach "$work/tree" "$refhash" >/dev/null 2>&1
cp "$root/bench/switchbench.cpp" "$work/tree/bench/"
if ! grep -q switchbench "$work/tree/bench/CMakeLists.txt"; then
  sed -n '/^# The source switch of the main window/,$p' "$root/bench/CMakeLists.txt" >>"$work/tree/bench/CMakeLists.txt"
fi
build "$root" "$out/build-switchbench"
build "$work/tree" "$work/build"

files=("$root"/tests/fixtures/real/*.bin "$root"/tests/fixtures/peers/*.bin)
pin=()
command -v taskset >/dev/null && pin=(taskset -c 1)
measure() { # PROGRAM [OPTIONS...]
  local program=$1; shift
  XDG_CONFIG_HOME=/dev/null/velquin-bench QT_QPA_PLATFORM=offscreen \
    "${pin[@]}" "$program" --switches "$switches" "$@" "${files[@]}" 2>/dev/null | tail -n 1
}

current=()
reference=()
for ((i = 1; i <= runs; i++)); do
  # Alternate which build goes first, so neither always meets a warm or a cold machine.
  if ((i % 2)); then
    current+=("$(measure "$out/build-switchbench/switchbench" "$@")")
    reference+=("$(measure "$work/build/switchbench" "$@")")
  else
    reference+=("$(measure "$work/build/switchbench" "$@")")
    current+=("$(measure "$out/build-switchbench/switchbench" "$@")")
  fi
  echo "run $i: this tree ${current[-1]} ms, ${ref} ${reference[-1]} ms" >&2
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mc=$(median "${current[@]}")
mr=$(median "${reference[@]}")
awk -v c="$mc" -v r="$mr" -v ref="$ref" -v n="${#files[@]}" -v m="$switches" -v runs="$runs" -v opts="$*" 'BEGIN {
  printf "source switch (%d EDIDs, %d switches per run, %d runs each, pinned%s)\n", n, m, runs, opts == "" ? "" : ", " opts
  printf "  this tree: %7.3f ms per switch (median)\n", c
  printf "  %-9s: %7.3f ms per switch (median)\n", ref, r
  printf "  ratio:     %7.2fx faster\n", r / c }'
