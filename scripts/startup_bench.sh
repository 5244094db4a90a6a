#!/usr/bin/env bash
# Start-up of a program against an empty Qt window of the same size, side by side under Xvfb.
#
#   scripts/startup_bench.sh [-n RUNS] [-d DISPLAY] [PROGRAM [BASELINE]]
#
# PROGRAM defaults to build/bin/quandrel/quandrel and BASELINE to build/benchmarks/empty_window
# (Release tree with SUITE_BENCHMARKS=ON). The two run alternately, RUNS times each (default 15), on
# DISPLAY (default :99; an Xvfb is started there when none answers). Each run measures the time from
# launch to the map of the first window (a MapNotify seen by xev on the root window), the peak
# resident memory (/usr/bin/time) and the threads once the window is up, then closes the program.
# Prints each run and the medians with their ratios.
#
# The program must open straight to its main window: start it once by hand first, so that its
# folder holds its configuration (quandrel asks about a missing one on its first start).
set -euo pipefail

runs=15
display=:99
while getopts "n:d:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    d) display=$OPTARG ;;
    *) sed -n '2,14p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath -m "${1:-$root/build/bin/quandrel/quandrel}")
baseline=$(realpath -m "${2:-$root/build/benchmarks/empty_window}")
for exe in "$program" "$baseline"; do
  [ -x "$exe" ] || { echo "not built: $exe" >&2; exit 1; }
done
source "$root/scripts/packages.sh"
suite_install_packages xvfb x11-utils xdotool time

export DISPLAY=$display
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if ! xwininfo -root >/dev/null 2>&1; then
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
fi

# Every window mapped on the display, with the moment it was seen.
maps=$work/maps
: >"$maps"
mkfifo "$work/events"
stdbuf -oL xev -root -event substructure >"$work/events" &
started+=($!)
while IFS= read -r line; do
  if [[ $line == MapNotify* ]]; then echo "$EPOCHREALTIME" >>"$maps"; fi
done <"$work/events" >/dev/null 2>&1 &
started+=($!)
sleep 0.5

# One run: prints "milliseconds-to-map peak-KiB threads window-size".
measure() {
  local before t0 tpid pid map kib threads size
  before=$(wc -l <"$maps")
  t0=$EPOCHREALTIME
  (cd "$(dirname "$1")" && exec /usr/bin/time -f "%M" -o "$work/mem" "$@" >/dev/null 2>&1) &
  tpid=$!
  for _ in $(seq 1000); do
    [ "$(wc -l <"$maps")" -gt "$before" ] && break
    sleep 0.005
  done
  map=$(sed -n "$((before + 1))p" "$maps")
  [ -n "$map" ] || { echo "no window from $1" >&2; kill "$tpid"; exit 1; }
  # Let the first frame paint before the memory and threads are read.
  sleep 0.7
  pid=$(pgrep -P "$tpid" | head -n 1)
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
  size=$(xwininfo -id "$(xdotool search --onlyvisible --pid "$pid" | head -n 1)" \
    | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  kill "$pid"
  wait "$tpid" 2>/dev/null || true
  kib=$(grep -E '^[0-9]+$' "$work/mem" | tail -n 1)
  awk -v m="$map" -v t="$t0" -v k="$kib" -v n="$threads" -v s="$size" 'BEGIN {printf "%.1f %s %s %s\n", (m - t) * 1000, k, n, s}'
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# A first run of each warms the caches and gives the program's window size to the baseline.
read -r _ _ _ size < <(measure "$program")
measure "$baseline" "$size" >/dev/null
echo "program:  $program"
echo "baseline: $baseline $size"
printf '%4s  %10s %10s %4s   %10s %10s %4s\n' run prog_ms prog_MiB thr base_ms base_MiB thr
: >"$work/p"
: >"$work/b"
for i in $(seq "$runs"); do
  # Alternate which goes first, so neither always runs on a cache the other warmed.
  if ((i % 2)); then
    read -r pm pk pt _ < <(measure "$program")
    read -r bm bk bt _ < <(measure "$baseline" "$size")
  else
    read -r bm bk bt _ < <(measure "$baseline" "$size")
    read -r pm pk pt _ < <(measure "$program")
  fi
  echo "$pm $pk $pt" >>"$work/p"
  echo "$bm $bk $bt" >>"$work/b"
  awk -v i="$i" -v pm="$pm" -v pk="$pk" -v pt="$pt" -v bm="$bm" -v bk="$bk" -v bt="$bt" \
    'BEGIN {printf "%4d  %10s %10.1f %4s   %10s %10.1f %4s\n", i, pm, pk / 1024, pt, bm, bk / 1024, bt}'
done

pm=$(cut -d' ' -f1 "$work/p" | median)
bm=$(cut -d' ' -f1 "$work/b" | median)
pk=$(cut -d' ' -f2 "$work/p" | median)
bk=$(cut -d' ' -f2 "$work/b" | median)
pt=$(cut -d' ' -f3 "$work/p" | median)
bt=$(cut -d' ' -f3 "$work/b" | median)
echo
awk -v pm="$pm" -v bm="$bm" -v pk="$pk" -v bk="$bk" 'BEGIN {
  printf "median time to first window: %.1f ms against %.1f ms = %.2f x\n", pm, bm, pm / bm
  printf "median peak memory:          %.1f MiB against %.1f MiB = %.2f x\n", pk / 1024, bk / 1024, pk / bk
}'
echo "median threads:              $pt against $bt"
