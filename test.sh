#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer, warnings as errors, and runs
# them headless; runs them again in a Release build; then builds them once more with clang, beside
# the fuzz targets of the file readers, so that code that either compiler refuses fails here, runs
# them there, and runs each fuzz target a few seconds over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
suite_install_packages "${suite_fuzz_packages[@]}"

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_TESTS=ON -DSUITE_WERROR=ON
cmake --build build-test -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a fresh one keeps its warning out of the test output.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300

# The same tests once more in a Release build, so that no check the programs rely on lives only in
# the test build.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_TESTS=ON
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs" --timeout 300

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON -DSUITE_TESTS=ON
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure -j "$jobs" --timeout 300
scripts/fuzz.sh -b build-fuzz -max_total_time=3
