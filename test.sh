#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and runs them headless.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
suite_install_packages

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_TESTS=ON
cmake --build build-test -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a fresh one keeps its warning out of the test output.
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 300
