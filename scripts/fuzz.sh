#!/usr/bin/env bash
# Runs every fuzz target of a tree built with -DSUITE_FUZZ=ON over its seed corpus.
#
#   scripts/fuzz.sh [-b BUILD_DIR] [-k] [LIBFUZZER_OPTION...]
#
# BUILD_DIR defaults to build-fuzz; the options default to -max_total_time=3 (a few seconds each),
# for example -runs=1000000 for a long run. Every target runs with one seed, printed first: without
# a -seed=N among the options one is picked, so that a run can be made again the same way (input
# for input when it is bounded by -runs rather than by time). New inputs go to a temporary corpus
# beside the seed corpus in fuzz/corpus/<target>/, which is never written; -k keeps the temporary
# corpora and says where. A finding stops the script with the target's report; the input that shows it is kept in
# BUILD_DIR/fuzz-findings/<target>/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
keep=0
# Our own options come first; the rest go to libFuzzer, whose options also begin with "-".
while [ $# -gt 0 ]; do
  case $1 in
    -b) build=$(realpath -m "$2"); shift 2 ;;
    -k) keep=1; shift ;;
    -h | --help) sed -n '2,12p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
options=("$@")
[ ${#options[@]} -eq 0 ] && options=(-max_total_time=3)
seed=
for o in "${options[@]}"; do
  case $o in -seed=*) seed=${o#-seed=} ;; esac
done
if [ -z "$seed" ]; then
  seed=$(( (RANDOM << 15 | RANDOM) + 1 ))
  options+=(-seed="$seed")
fi
echo "fuzz seed $seed; to run again: scripts/fuzz.sh -b $build ${options[*]}"

targets=("$build"/bin/fuzz/*_fuzz)
if [ ! -x "${targets[0]}" ]; then
  echo "No fuzz targets in $build/bin/fuzz: configure with CXX=clang++ -DSUITE_FUZZ=ON and build suite_fuzz." >&2
  exit 1
fi

work=$(mktemp -d)
[ $keep -eq 1 ] || trap 'rm -rf "$work"' EXIT
# The readers' scratch files go to a folder of the run too.
export TMPDIR=$work
for target in "${targets[@]}"; do
  name=$(basename "$target")
  mkdir -p "$work/$name/corpus" "$work/$name/findings"
  start=$SECONDS
  if ! "$target" "${options[@]}" -print_final_stats=1 -artifact_prefix="$work/$name/findings/" \
      "$work/$name/corpus" "$root/fuzz/corpus/$name" > "$work/$name/log.txt" 2>&1; then
    tail -n 40 "$work/$name/log.txt" >&2
    mkdir -p "$build/fuzz-findings"
    cp -r "$work/$name/findings" "$build/fuzz-findings/$name"
    echo "$name found a fault; the input is in $build/fuzz-findings/$name/" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log.txt")
  echo "$name: ${runs:-?} runs in $((SECONDS - start)) s"
done
[ $keep -eq 1 ] && echo "Corpora kept in $work"
exit 0
