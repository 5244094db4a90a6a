#!/usr/bin/env bash
# Builds the programs (Release) and starts the one named: ./play.sh quandrel
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
suite_install_packages

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=OFF -DSUITE_BENCHMARKS=ON
cmake --build build -j "$(nproc)"

built=()
for d in build/bin/*/; do
  [ -d "$d" ] || continue
  name=$(basename "$d")
  [ -x "$d/$name" ] && built+=("$name")
done

program=${1:-}
if [ -z "$program" ] || [ ! -x "build/bin/$program/$program" ]; then
  [ -n "$program" ] && echo "No program named '$program' is built."
  if [ ${#built[@]} -eq 0 ]; then
    echo "No program is built yet."
  else
    echo "Programs built so far: ${built[*]}"
    echo "Start one with: ./play.sh <program>"
  fi
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show $program on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
  echo "Start it from a desktop session, or under Xvfb: xvfb-run ./play.sh $program"
  exit 1
fi
cd "build/bin/$program"
exec "./$program"
