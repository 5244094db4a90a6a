#!/usr/bin/env bash
# Start-up of the programs against an empty Qt window of the same size, side by side under Xvfb.
#
#   scripts/startup_bench.sh [-n RUNS] [-d DISPLAY] [PROGRAM [BASELINE]]
#
# PROGRAM is one of the programs by name (quandrel, wistrane, pemberlux, sabrevin, trellimar,
# zolbery, hestovar, ondravel), the path of a program, or "all" (the default): every program of the
# Release tree build/ (SUITE_BENCHMARKS=ON). BASELINE defaults to build/benchmarks/empty_window.
# Given build/benchmarks/text_window as PROGRAM, it measures what one line of text costs any window
# against the empty one.
# Each program and the baseline run alternately, RUNS times each (default 15), on DISPLAY (default
# :99; an Xvfb is started there when none answers), under a session bus as on a desktop (a private
# one when none is there); the baseline takes the program's window size.
# A run measures the time from launch to the map of the first window (a MapNotify seen by xev on
# the root window), the peak resident memory (/usr/bin/time) and the threads once the window is
# up, then ends the program. Prints each run on stderr and a table of the medians with their
# ratios to the baseline on stdout.
#
# Each program runs from a scratch copy of its folder, made inside the build tree and removed at
# the end, so build/bin stays as a player left it. The copy is started once first and every
# first-start question is closed with Escape, or answered with Enter where Escape does not close
# it (the notices of a missing configuration or score file), which leaves the files that let it
# open straight to its main window.
set -euo pipefail

runs=15
display=:99
while getopts "n:d:" opt; do
  case $opt in
    n) runs=$OPTARG ;;
    d) display=$OPTARG ;;
    *) sed -n '2,20p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "$0")/.." && pwd)
all_programs=(quandrel wistrane pemberlux sabrevin trellimar zolbery hestovar ondravel)
target=${1:-all}
baseline=$(realpath -m "${2:-$root/build/benchmarks/empty_window}")
programs=()
if [ "$target" = all ]; then
  for p in "${all_programs[@]}"; do programs+=("$root/build/bin/$p/$p"); done
elif [[ $target != */* ]]; then
  programs+=("$root/build/bin/$target/$target")
else
  programs+=("$(realpath -m "$target")")
fi
for exe in "${programs[@]}" "$baseline"; do
  [ -x "$exe" ] || { echo "not built: $exe" >&2; exit 1; }
done
source "$root/scripts/packages.sh"
suite_install_packages xvfb x11-utils xdotool time dbus-daemon

# A desktop session has a session bus, which Qt asks for as soon as a window sets a text (for its
# accessibility bridge). Without one, the library tries to start a bus first (dbus-launch, which
# fails), a cost no player meets; the empty window pays it only after its map, the programs before.
# So the runs share a private session bus when none is there, as on a desktop.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" -n "$runs" -d "$display" "$@"
fi

export DISPLAY=$display
# The scratch folders live in the build tree that holds the baseline (build/), never in a program
# folder.
work=$(mktemp -d "$(dirname "$(dirname "$baseline")")/startup_bench.XXXXXX")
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

is_dialog() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG; }

# The visible windows of a process: the dialogs on the first line, the others on the second.
windows_of() {
  local w dialogs=() others=()
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if is_dialog "$w"; then dialogs+=("$w"); else others+=("$w"); fi
  done
  echo "${dialogs[*]}"
  echo "${others[*]}"
}

# Copies the program's folder into the scratch folder and starts the copy once, closing each
# question it asks until its main window has stood alone for a second. Prints the copy's path.
prepare() {
  local exe=$1 name copy pid dialogs others calm=0
  name=$(basename "$exe")
  copy=$work/programs/$name
  mkdir -p "$work/programs"
  cp -a "$(dirname "$exe")" "$copy"
  (cd "$copy" && exec "./$name" >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 200); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "$name ended during its first start" >&2; return 1; }
    { read -r dialogs; read -r others; } < <(windows_of "$pid")
    if [ -n "$dialogs" ]; then
      calm=0
      for w in $dialogs; do
        # Escape closes most of the message boxes; the puzzles' one only answers Enter.
        xdotool windowfocus --sync "$w" key Escape 2>/dev/null || true
        sleep 0.3
        if xwininfo -id "$w" 2>/dev/null | grep -q IsViewable; then
          xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
        fi
      done
    elif [ -n "$others" ]; then
      ((++calm >= 10)) && break
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  ((calm >= 10)) || { echo "$name did not reach its main window at its first start" >&2; return 1; }
  echo "$copy/$name"
}

# One run: prints "milliseconds-to-map peak-KiB threads window-size".
measure() {
  local before t0 tpid pid map kib threads size dialogs others
  before=$(wc -l <"$maps")
  t0=$EPOCHREALTIME
  (cd "$(dirname "$1")" && exec /usr/bin/time -f "%M" -o "$work/mem" "$@" >/dev/null 2>&1) &
  tpid=$!
  for _ in $(seq 1000); do
    [ "$(wc -l <"$maps")" -gt "$before" ] && break
    sleep 0.005
  done
  map=$(sed -n "$((before + 1))p" "$maps")
  if [ -z "$map" ]; then
    echo "no window from $1" >&2
    kill $(pgrep -P "$tpid") 2>/dev/null || true
    wait "$tpid" 2>/dev/null || true
    return 1
  fi
  # Let the first frame paint before the memory and threads are read.
  sleep 0.7
  pid=$(pgrep -P "$tpid" | head -n 1)
  threads=$(awk '/^Threads:/ {print $2}' "/proc/$pid/status")
  { read -r dialogs; read -r others; } < <(windows_of "$pid")
  if [ -n "$dialogs" ]; then
    echo "$1 asks a question at start" >&2
    kill "$pid"
    wait "$tpid" 2>/dev/null || true
    return 1
  fi
  size=$(xwininfo -id "${others%% *}" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
  kill "$pid"
  wait "$tpid" 2>/dev/null || true
  kib=$(grep -E '^[0-9]+$' "$work/mem" | tail -n 1)
  awk -v m="$map" -v t="$t0" -v k="$kib" -v n="$threads" -v s="$size" 'BEGIN {printf "%.1f %s %s %s\n", (m - t) * 1000, k, n, s}'
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

# One program against the baseline: prints its row of the table.
bench() {
  local exe name size pm pk pt bm bk bt
  name=$(basename "$1")
  exe=$(prepare "$1") || return 1
  # A first run of each warms the caches and gives the program's window size to the baseline.
  read -r _ _ _ size < <(measure "$exe")
  [ -n "$size" ] || return 1
  measure "$baseline" "$size" >/dev/null || return 1
  : >"$work/p"
  : >"$work/b"
  for i in $(seq "$runs"); do
    # Alternate which goes first, so neither always runs on a cache the other warmed.
    if ((i % 2)); then
      read -r pm pk pt _ < <(measure "$exe")
      read -r bm bk bt _ < <(measure "$baseline" "$size")
    else
      read -r bm bk bt _ < <(measure "$baseline" "$size")
      read -r pm pk pt _ < <(measure "$exe")
    fi
    [ -n "$pm" ] && [ -n "$bm" ] || return 1
    echo "$pm $pk $pt" >>"$work/p"
    echo "$bm $bk $bt" >>"$work/b"
    awk -v n="$name" -v i="$i" -v r="$runs" -v pm="$pm" -v pk="$pk" -v pt="$pt" -v bm="$bm" -v bk="$bk" -v bt="$bt" \
      'BEGIN {printf "%-10s %2d/%-2d %8.1f ms %7.1f MiB %2d thr   empty %8.1f ms %7.1f MiB %2d thr\n",
              n, i, r, pm, pk / 1024, pt, bm, bk / 1024, bt}' >&2
  done
  awk -v n="$name" -v s="$size" \
    -v pm="$(cut -d' ' -f1 "$work/p" | median)" -v bm="$(cut -d' ' -f1 "$work/b" | median)" \
    -v pk="$(cut -d' ' -f2 "$work/p" | median)" -v bk="$(cut -d' ' -f2 "$work/b" | median)" \
    -v pt="$(cut -d' ' -f3 "$work/p" | median)" -v bt="$(cut -d' ' -f3 "$work/b" | median)" \
    'BEGIN {printf "%-10s %9s %8.1f %8.1f %6.2f %8.1f %8.1f %6.2f %4s %4s\n",
            n, s, pm, bm, pm / bm, pk / 1024, bk / 1024, pk / bk, pt, bt}' >>"$work/table"
}

: >"$work/table"
failed=()
for exe in "${programs[@]}"; do
  bench "$exe" || failed+=("$(basename "$exe")")
done

echo "baseline: $baseline; medians of $runs runs each, alternating"
printf '%-10s %9s %8s %8s %6s %8s %8s %6s %4s %4s\n' \
  program window ms empty_ms time_x MiB empty_MiB mem_x thr e_thr
cat "$work/table"
if ((${#failed[@]})); then
  echo "not measured: ${failed[*]}" >&2
  exit 1
fi
