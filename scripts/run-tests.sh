#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the hand-written C++, builds everything with
# warnings as errors and runs every test; then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for FUZZ_SECONDS (default 60).
# ZELMORA_QUICK=1 stops after the plain tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh" -DZELMORA_WERROR=ON
build=${BUILD_DIR:-$root/build}
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
if [ "${ZELMORA_QUICK:-0}" = 1 ]; then
    exit 0
fi
# The firmware tests spend their time in avr-gcc and simavr, which the sanitizers do not
# instrument, and the package test in dpkg; the host code they drive is covered by the other
# tests, so the sanitizer run leaves them out (./scripts/run-sanitizers.sh alone runs all).
"$root/scripts/run-sanitizers.sh" --label-exclude 'firmware|package'
"$root/scripts/run-fuzzers.sh"
