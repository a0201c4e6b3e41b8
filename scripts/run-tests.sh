#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, then the sanitizer run
# and the fuzz targets.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
build=${BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer, leaks checked; then
# each fuzz target for a minute from its corpus.
"$root/scripts/run-sanitizers.sh"
"$root/scripts/run-fuzzers.sh"
