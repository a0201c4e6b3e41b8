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
# The sanitizer build, then its tests and the fuzz targets side by side: the window tests
# spend much of their time waiting, which leaves room for the fuzzers.
"$root/scripts/sanitized-build.sh"
export ZELMORA_SANITIZED_BUILT=1
fuzz_log=$(mktemp)
"$root/scripts/run-fuzzers.sh" >"$fuzz_log" 2>&1 &
fuzzers=$!
status=0
"$root/scripts/run-sanitizers.sh" || status=1
wait "$fuzzers" || status=1
cat "$fuzz_log"
rm -f "$fuzz_log"
exit $status
