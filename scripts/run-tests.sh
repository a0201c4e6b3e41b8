#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the hand-written C++, builds everything with
# warnings as errors and runs every test; then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and each fuzz target for FUZZ_SECONDS (default 30 here, to keep
# the whole run short; run-fuzzers.sh on its own takes 60).
# ZELMORA_QUICK=1 stops after the plain tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/format.sh" --check
"$root/scripts/build.sh" -DZELMORA_WERROR=ON
build=${BUILD_DIR:-$root/build}
if [ "${ZELMORA_QUICK:-0}" = 1 ]; then
    exec ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
fi

# The plain tests wait much of their time (window timers, simavr, avr-gcc start-up), so the
# sanitizer build runs beside them; its output is shown when it is done.
status=0
asan_log=$(mktemp)
"$root/scripts/sanitized-build.sh" >"$asan_log" 2>&1 &
asan_build=$!
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=1
asan_built=0
wait "$asan_build" && asan_built=1
tail -n 40 "$asan_log"
rm -f "$asan_log"
if [ $asan_built = 0 ]; then
    echo "The sanitizer build failed."
    exit 1
fi

# The sanitizer tests and the fuzz targets side by side, for the same reason.
export ZELMORA_SANITIZED_BUILT=1
export FUZZ_SECONDS=${FUZZ_SECONDS:-30}
fuzz_log=$(mktemp)
"$root/scripts/run-fuzzers.sh" >"$fuzz_log" 2>&1 &
fuzzers=$!
"$root/scripts/run-sanitizers.sh" || status=1
wait "$fuzzers" || status=1
cat "$fuzz_log"
rm -f "$fuzz_log"
exit $status
