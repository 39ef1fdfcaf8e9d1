#!/usr/bin/env bash
# Compares the timing formulas and tables (edid/timings) with edid-decode
# (Debian package edid-decode, see scripts/deps): --cvt (normal blanking,
# reduced blanking v1, v2 with and without video-optimized, v3 with its
# horizontal blanking and early vsync options), --gtf (primary and secondary
# curve), over a grid of every width 640-7680 in steps of 16 with the heights
# of 4:3, 16:9, 16:10 and 21:9 at 24-240 Hz, interlaced at 50-120 Hz (GTF
# every 64 pixels: edid-decode computes one GTF timing a run); and
# --dmt and --vic over every ID. Prints the agreement per method and the
# first disagreements of each; docs/timings.md explains the differences.
# Usage: bench/timingcross.sh [BUILD_DIR] [all]
#   all: list every disagreement instead of the first five per method.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
listing=${2:-first}
command -v edid-decode >/dev/null || { echo "edid-decode not found: apt-get install edid-decode" >&2; exit 1; }
cmake --build "$build" -j2 --target timinggrid >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One request a line: "LABEL<TAB>METHOD SPEC<TAB>edid-decode option and argument".
rates="24 25 30 48 50 60 75 85 100 120 144 165 200 240"
interlacedrates="50 60 100 120"
sizes() {
  for w in $(seq 640 "$1" 7680); do
    for h in $((w * 3 / 4)) $((w * 9 / 16)) $((w * 10 / 16)) $((w * 9 / 21)); do echo "$w $h"; done
  done
}
# edid-decode takes many --cvt, --dmt and --vic requests in one run, but only
# one --gtf: those run one by one, in files of their own, over every fourth
# width to keep the run short.
sizes 16 | while read -r w h; do
  for r in $rates; do
    s="${w}x${h}@${r}"; e="w=$w,h=$h,fps=$r"
    printf 'cvt\tcvt %s\t--cvt %s\n' "$s" "$e"
    printf 'cvt-rb\tcvt-rb %s\t--cvt %s,rb=1\n' "$s" "$e"
    printf 'cvt-rb2\tcvt-rb2 %s\t--cvt %s,rb=2\n' "$s" "$e"
    printf 'cvt-rb2 video-optimized\tcvt-rb2 %s,video-optimized\t--cvt %s,rb=2,alt\n' "$s" "$e"
    printf 'cvt-rb3\tcvt-rb3 %s\t--cvt %s,rb=3\n' "$s" "$e"
    printf 'cvt-rb3 hblank=160\tcvt-rb3 %s,hblank=160\t--cvt %s,rb=3,hblank=160\n' "$s" "$e"
    printf 'cvt-rb3 early-vsync\tcvt-rb3 %s,early-vsync\t--cvt %s,rb=3,early-vsync\n' "$s" "$e"
  done
  for r in $interlacedrates; do
    s="${w}x${h}@${r}i"; e="w=$w,h=$h,fps=$r,interlaced"
    printf 'cvt interlaced\tcvt %s\t--cvt %s\n' "$s" "$e"
    printf 'cvt-rb interlaced\tcvt-rb %s\t--cvt %s,rb=1\n' "$s" "$e"
  done
done > "$work/batched"
edid-decode --list-dmts | awk '{ id = $2; sub(":", "", id); printf "dmt\tdmt %s\t--dmt %s\n", id, id }' >> "$work/batched"
edid-decode --list-vics | awk '{ id = $2; sub(":", "", id); printf "vic\tvic %s\t--vic %s\n", id, id }' >> "$work/batched"
sizes 64 | while read -r w h; do
  for r in $rates; do
    s="${w}x${h}@${r}"; e="w=$w,h=$h,fps=$r"
    printf 'gtf\tgtf %s\t--gtf %s\n' "$s" "$e"
    printf 'gtf secondary\tgtf %s,secondary,C=30,M=300,K=128,J=10\t--gtf %s,secondary,C=30,M=300,K=128,J=10\n' "$s" "$e"
  done
  for r in $interlacedrates; do
    printf 'gtf interlaced\tgtf %sx%s@%si\t--gtf w=%s,h=%s,fps=%s,interlaced\n' "$w" "$h" "$r" "$w" "$h" "$r"
  done
done > "$work/single"
cat "$work/batched" "$work/single" > "$work/requests"
count=$(wc -l < "$work/requests")

# Ours, all at once.
cut -f2 "$work/requests" | "$build/timinggrid" | awk '{ $1 = ""; $2 = ""; sub(/^  /, ""); print }' > "$work/ours"

# edid-decode takes many requests of one kind per run; its timings come out
# in order, each a header line and its H and V lines (a second V line for
# the other field of an interlaced timing). Borders of old DMT entries count
# into the porches, as in a descriptor.
normalise='
  / Hz / { res = $0; sub(/^[^:]*: */, "", res); split(res, f, " "); size = f[1]; il = 0
           if (size ~ /i$/) { il = 1; sub(/i$/, "", size) }; split(size, wh, "x")
           for (i = 1; i <= NF; i++) if ($i == "MHz") clock = $(i - 1); v = 0; next }
  /Hfront/ { hfp = $2; hs = $4; hbp = $6; hp = $8; if ($9 == "Hborder") { hfp += $10; hbp += $10 }; next }
  /Vfront/ { if (v++) next; vfp = $2; vs = $4; vbp = $6; vp = $8; if ($9 == "Vborder") { vfp += $10; vbp += $10 }
             printf "%d %d %d %d %d %d %d %d %d %d %s %s\n", wh[1], wh[2], il, int(clock * 1000 + 0.5), hfp, hs, hbp, vfp, vs, vbp, hp, vp }'
cut -f3 "$work/batched" | split -l 2000 -d -a 4 - "$work/chunk.a"
cut -f3 "$work/single" | split -l 4000 -d -a 4 - "$work/chunk.b"
ls "$work"/chunk.* | xargs -P2 -I{} sh -c '
  case "${1##*/}" in
    chunk.a*) tr "\n" " " < "$1" | xargs edid-decode ;;
    *) while read -r option argument; do edid-decode "$option" "$argument"; done < "$1" ;;
  esac | awk "$2" > "$1.out"' _ {} "$normalise"
for chunk in $(ls "$work"/chunk.* | grep -v "\.out$"); do cat "$chunk.out"; done > "$work/theirs"
[ "$(wc -l < "$work/theirs")" -eq "$count" ] || { echo "edid-decode gave $(wc -l < "$work/theirs") timings for $count requests" >&2; exit 1; }

# Per method: agreement, and what differs (the clock alone, the vertical
# values, the horizontal values, the addressable size, the polarities).
paste -d'\t' <(cut -f1,2 "$work/requests") "$work/ours" "$work/theirs" | awk -F'\t' -v listing="$listing" '
  { label = $1; total[label]++
    if ($3 == $4) { same[label]++; next }
    split($3, a, " "); split($4, b, " "); kind = ""
    if ($3 == "none") {
      negative = 0; for (i = 5; i <= 10; i++) if (b[i] < 0) negative = 1
      kind = negative ? "refused here; edid-decode: a negative porch" : "refused here"
    } else {
    if (a[1] != b[1] || a[2] != b[2] || a[3] != b[3]) kind = kind "size "
    if (a[4] != b[4]) kind = kind "clock "
    if (a[5] != b[5] || a[6] != b[6] || a[7] != b[7]) kind = kind "horizontal "
    if (a[8] != b[8] || a[9] != b[9] || a[10] != b[10]) kind = kind "vertical "
    if (a[11] != b[11] || a[12] != b[12]) kind = kind "polarity "
    }
    kinds[label "\t" kind]++
    if (listing == "all" || shown[label]++ < 5) example[label] = example[label] sprintf("    %s\n      ours:       %s\n      edid-decode: %s\n", $2, $3, $4) }
  END {
    printf "%-26s %8s %8s %8s\n", "method", "requests", "same", "agree"
    for (label in total) printf "%-26s %8d %8d %7.2f%%\n", label, total[label], same[label], 100 * same[label] / total[label] | "sort"
    close("sort")
    print ""
    for (key in kinds) { split(key, k, "\t"); printf "%-26s differs in %-44s %8d\n", k[1], k[2], kinds[key] | "sort" }
    close("sort")
    for (label in example) printf "\n%s (first disagreements; W H I kHz HFP HS HBP VFP VS VBP HPOL VPOL):\n%s", label, example[label]
  }'
