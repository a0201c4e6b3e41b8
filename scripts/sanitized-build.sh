#!/usr/bin/env bash
# Configures and builds the sanitizer build: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, the tests and the libFuzzer targets, in a build folder of its own
# (ASAN_BUILD_DIR, default build-asan). The tests that drive avr-gcc, simavr or dpkg are left
# out. Arguments name the targets to build (default: all). ZELMORA_SANITIZED_BUILT=1 skips
# the step, for runs that share a build made just before.
set -euo pipefail
if [ "${ZELMORA_SANITIZED_BUILT:-0}" = 1 ]; then
    exit 0
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
# -O1 with line tables only: readable stack traces at a fraction of the compile and link time
# of full debug information; assertions stay on. The benchmarks are left out.
flags="-O1 -gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=undefined"
flags+=" -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DZELMORA_BUILD_TESTS=ON -DZELMORA_BUILD_BENCHMARKS=OFF \
    -DZELMORA_BUILD_TOOLCHAIN_TESTS=OFF -DZELMORA_BUILD_FUZZERS=ON >/dev/null
if [ $# -gt 0 ]; then
    cmake --build "$build" --parallel --target "$@"
else
    cmake --build "$build" --parallel
fi
