#!/usr/bin/env bash
# Compares the report tool of this tree with that of an earlier commit, side
# by side in one run, so that the figures are ratios that do not depend on
# the machine's speed:
#   1. `edidreport --lines --packed` over the whole packed linuxhw data set,
#   2. the text report of the same,
#   3. one `edidreport FILE` process per file (as scripts call it) over FILES
#      files of the corpus, also against edid-decode when it is installed,
#   4. the output over all records, lines and text, English and German
#      (--language de), in the classic decoding (and in the CTA-861-H one
#      when the reference has it): it must be byte-identical to the
#      reference's,
#   5. callgrind: instructions per EDID over 2,000 records sampled evenly
#      across the set (the run over an empty set subtracted), when valgrind
#      is installed,
#   6. the window's start-up with the 4 sample displays and with 255
#      simulated displays (offscreen; the 256th would end the start-up in
#      the box "Maximal unterstützte Monitoranzahl erreicht"): CPU time,
#      which leaves out the splash pauses, and peak memory (RSS) of a start
#      that is stopped after 5 s, each in a runtime folder of its own, so
#      that a running copy never takes the start over. The switch between
#      sources is bench/switch.sh's.
# Runs are pinned to one core and interleaved, ROUNDS of each (default 5),
# the order of the programs turning from round to round; medians of CPU time
# (user + sys) and wall time are printed. The per-file row times the
# processes themselves: bench/spawnrun.c starts each with posix_spawn, so no
# shell's fork is in the figures.
#
# Usage: bench/compare.sh [-o DIR] REF [ROUNDS] [FILES]
#   REF    a commit, e.g. 3c7e688; it is built in a temporary worktree
#   DIR    where the builds go (default /tmp/velquin-bench): this tree in
#          DIR/build-bench (Release, without tests), REF in DIR/build-ref-REF,
#          kept for the next run; never into the checkout
set -euo pipefail
out=${TMPDIR:-/tmp}/velquin-bench
if [ "${1:-}" = -o ]; then
  [ $# -ge 2 ] || { echo "-o needs a folder" >&2; exit 2; }
  out=$2
  shift 2
fi
if [ $# -lt 1 ]; then
  sed -n '2,33p' "$0" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
ref=$(git -C "$root" rev-parse --short "$1^{commit}")
rounds=${2:-5}
files=${3:-1000}
shared=$(cd "$root/../shared" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build() { # SOURCE BUILD
  if [ ! -f "$2/CMakeCache.txt" ]; then
    cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DVELQUIN_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
  fi
  cmake --build "$2" -j2 >/dev/null
}

work=$(mktemp -d)
cleanup() {
  rm -rf "$work"
  git -C "$root" worktree prune
}
trap cleanup EXIT

new=$out/build-bench
old=$out/build-ref-$ref
build "$root" "$new"
if [ ! -x "$old/edidreport" ]; then
  rm -rf "$old"
  git -C "$root" worktree add --detach "$work/source" "$ref" >/dev/null 2>&1
  build "$work/source" "$old"
  git -C "$root" worktree remove --force "$work/source"
fi

packed=$new/linuxhw-edid-256.bin
if [ ! -f "$packed" ]; then
  xz -dc "$shared/bench/linuxhw-edid-256.bin.xz" > "$packed.part"
  mv "$packed.part" "$packed"
fi
records=$(( $(stat -c %s "$packed") / 256 ))

pin=()
command -v taskset >/dev/null && pin=(taskset -c 1)

# Prints "CPU WALL" in seconds for one run of the command.
measure() {
  local times start end
  TIMEFORMAT="%U %S"
  start=$(date +%s.%N)
  times=$( { time "${pin[@]}" "$@" >/dev/null; } 2>&1 )
  end=$(date +%s.%N)
  awk -v t="$times" -v start="$start" -v end="$end" 'BEGIN { split(t, u, " "); printf "%.4f %.4f\n", u[1] + u[2], end - start }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# ROW SCALE UNIT LABEL...: medians of the collected times, scaled (e.g. to ms per item), and ratios to the first.
report() {
  local row=$1 scale=$2 unit=$3 first=""
  shift 3
  printf '%s\n' "$row"
  for label in "$@"; do
    local cpu wall
    cpu=$(awk '{ print $1 }' "$work/$label" | median)
    wall=$(awk '{ print $2 }' "$work/$label" | median)
    if [ -z "$first" ]; then first=$cpu; fi
    awk -v l="$label" -v c="$cpu" -v w="$wall" -v s="$scale" -v u="$unit" -v f="$first" 'BEGIN {
      printf "  %-14s CPU %9.3f %s  wall %9.3f %s  (%.2f x the first CPU time)\n", l, c * s, u, w * s, u, c / f }'
  done
}

echo "reference $ref ($old) against this tree ($new); $records EDIDs; $rounds interleaved rounds, pinned"
echo

# 1 and 2: the whole set.
perrecord=$(awk -v n="$records" 'BEGIN { print 1000000 / n }')
for mode in lines text; do
  args=(--packed "$packed")
  [ "$mode" = lines ] && args=(--lines --packed "$packed")
  for round in $(seq "$rounds"); do
    # Each build goes first in every other round.
    if ((round % 2)); then
      measure "$old/edidreport" "${args[@]}" >> "$work/ref-$mode"
      measure "$new/edidreport" "${args[@]}" >> "$work/new-$mode"
    else
      measure "$new/edidreport" "${args[@]}" >> "$work/new-$mode"
      measure "$old/edidreport" "${args[@]}" >> "$work/ref-$mode"
    fi
  done
  report "$mode: edidreport over the set (µs per EDID)" "$perrecord" "µs" "ref-$mode" "new-$mode"
done

# 3: one process per file.
mapfile -t corpus < <(find "$shared/corpus" "$root/tests/fixtures" -name '*.bin' 2>/dev/null | sort)
if [ ${#corpus[@]} -eq 0 ]; then
  echo "no .bin files in $shared/corpus or tests/fixtures" >&2
  exit 1
fi
list=$work/files
for i in $(seq 0 $((files - 1))); do printf '%s\n' "${corpus[i % ${#corpus[@]}]}"; done > "$list"
spawnrun=$out/spawnrun
cc -O2 -Wall -Wextra -o "$spawnrun" "$root/bench/spawnrun.c"
tools=(ref new)
command -v edid-decode >/dev/null && tools+=(edid-decode)
# An empty process (/bin/true): what starting any program costs here.
tools+=(empty)
for round in $(seq "$rounds"); do
  # The order turns each round, so no program always meets a warm or a cold machine.
  count=${#tools[@]}
  for ((k = 0; k < count; k++)); do
    t=${tools[(k + round) % count]}
    case $t in
      ref) "${pin[@]}" "$spawnrun" "$list" "$old/edidreport" ;;
      new) "${pin[@]}" "$spawnrun" "$list" "$new/edidreport" ;;
      edid-decode) "${pin[@]}" "$spawnrun" "$list" edid-decode ;;
      empty) "${pin[@]}" "$spawnrun" "$list" /bin/true ;;
    esac >> "$work/proc-$t"
  done
done
report "one process per file, $files files (ms per process, started by posix_spawn)" \
  "$(awk -v n="$files" 'BEGIN { print 1000 / n }')" "ms" "${tools[@]/#/proc-}"
if [ -s "$work/proc-edid-decode" ]; then
  awk -v n="$(awk '{ print $1 }' "$work/proc-new" | median)" -v d="$(awk '{ print $1 }' "$work/proc-edid-decode" | median)" \
    'BEGIN { printf "  this tree / edid-decode, CPU: %.2f\n", n / d }'
fi

# 4: byte-identical output.
echo
echo "output against the reference, all $records records:"
identical=0
# The classic decoding is compared always: a reference from before the
# CTA-861-H decoding knows no --classic and decodes that way by default. The
# CTA-861-H decoding is compared only with a reference that has it.
oldclassic=()
if "$old/edidreport" --help 2>&1 | grep -q -- --classic; then
  oldclassic=(--classic)
fi
for decoding in classic cta861h; do
  if [ "$decoding" = cta861h ] && [ ${#oldclassic[@]} -eq 0 ]; then
    echo "  (the reference has no CTA-861-H decoding: only the classic one compared)"
    continue
  fi
  oldflags=() newflags=()
  [ "$decoding" = classic ] && oldflags=("${oldclassic[@]}") newflags=(--classic)
  for language in "" de; do
    for mode in lines text; do
      args=(--packed "$packed")
      [ "$mode" = lines ] && args=(--lines --packed "$packed")
      [ -n "$language" ] && args=(--language "$language" "${args[@]}")
      a=$("$old/edidreport" ${oldflags[@]+"${oldflags[@]}"} "${args[@]}" | md5sum)
      b=$("$new/edidreport" ${newflags[@]+"${newflags[@]}"} "${args[@]}" | md5sum)
      if [ "$a" = "$b" ]; then verdict=identical; else verdict=DIFFERENT; identical=1; fi
      printf '  %-8s %-8s %-5s %s\n' "$decoding" "${language:-en}" "$mode" "$verdict"
    done
  done
done

# 5: instructions per EDID.
if command -v valgrind >/dev/null; then
  echo
  sample=$work/sample.bin
  python3 - "$packed" "$sample" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
n = len(data) // 256
step = n // 2000
open(sys.argv[2], 'wb').write(b''.join(data[i * 256:(i + 1) * 256] for i in range(0, step * 2000, step)))
EOF
  : > "$work/empty.bin"
  instructions() { # BUILD FILE MODE...
    local build=$1 file=$2
    shift 2
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$build/edidreport" "$@" --packed "$file" 2>&1 >/dev/null |
      sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
  }
  echo "callgrind, instructions per EDID over 2,000 sampled records:"
  for mode in lines text; do
    flag=()
    [ "$mode" = lines ] && flag=(--lines)
    for side in ref new; do
      build=$old
      [ "$side" = new ] && build=$new
      full=$(instructions "$build" "$sample" "${flag[@]}")
      none=$(instructions "$build" "$work/empty.bin" "${flag[@]}")
      printf '  %-5s %-4s %8d\n' "$mode" "$side" $(( (full - none) / 2000 ))
    done
  done
fi
# 6: the window's start-up.
echo
echo "window start-up (CPU ms of a start stopped after 5 s, the splash pauses left out; peak RSS):"
mkdir -p "$work/config" "$work/many"
for i in $(seq 0 254); do cp "${corpus[i % ${#corpus[@]}]}" "$(printf '%s/many/%03d.bin' "$work" "$i")"; done
startup() { # BUILD FOLDER: prints "CPU RSS"
  local runtime
  runtime=$(mktemp -d "$work/runtime.XXXXXX")
  XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen LUMBRA_SIMULATION=$2 \
    /usr/bin/time -o "$work/time" -f '%U %S %M' "${pin[@]}" timeout -s TERM 5 "$1/Velquin" >/dev/null 2>&1 || true
  rm -rf "$runtime"
  awk '{ v = $0 } END { split(v, u, " "); printf "%.4f %d\n", u[1] + u[2], u[3] }' "$work/time"
}
for displays in "$root/samples/displays" "$work/many"; do
  label=$(basename "$displays")
  for _ in $(seq "$rounds"); do
    startup "$old" "$displays" >> "$work/start-ref-$label"
    startup "$new" "$displays" >> "$work/start-new-$label"
  done
  for side in ref new; do
    cpu=$(awk '{ print $1 }' "$work/start-$side-$label" | median)
    rss=$(awk '{ print $2 }' "$work/start-$side-$label" | median)
    printf '  %-8s %-4s CPU %7.1f ms  RSS %6.1f MB\n' "$label" "$side" "$(awk -v c="$cpu" 'BEGIN { print c * 1000 }')" \
      "$(awk -v r="$rss" 'BEGIN { print r / 1024 }')"
  done
done
exit $identical
