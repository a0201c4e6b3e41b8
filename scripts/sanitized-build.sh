#!/usr/bin/env bash
# Configures and builds the sanitizer build (the preset "sanitize" of CMakePresets.json): clang
# with AddressSanitizer and UndefinedBehaviorSanitizer, the tests and the libFuzzer targets, in a
# build folder of its own (ASAN_BUILD_DIR, default build-asan). The tests that drive avr-gcc,
# simavr or dpkg are left out. Arguments name the targets to build (default: all).
# ZELMORA_SANITIZED_BUILT=1 skips the step, for runs that share a build made just before.
set -euo pipefail
if [ "${ZELMORA_SANITIZED_BUILT:-0}" = 1 ]; then
    exit 0
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
cmake -S "$root" --preset sanitize -B "$build" >/dev/null
if [ $# -gt 0 ]; then
    cmake --build "$build" --parallel --target "$@"
else
    cmake --build "$build" --parallel
fi
