#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in the sanitizer build (scripts/sanitized-build.sh,
# build-asan/) and runs each for FUZZ_SECONDS (default 60) from its committed corpus, all at
# the same time. New inputs go to a scratch folder, never into the corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASAN_BUILD_DIR:-$root/build-asan}
seconds=${FUZZ_SECONDS:-60}
# The targets of the build preset "fuzz" (CMakePresets.json), built here in ASAN_BUILD_DIR.
targets=(fuzz_menu fuzz_settings fuzz_update fuzz_simulator)
"$root/scripts/sanitized-build.sh" "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_one() {
    local name=$1 scratch
    scratch=$(mktemp -d)
    if "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/$name-" \
        "$scratch" "$root/tests/fuzz/corpus/${name#fuzz_}" >"$build/$name.log" 2>&1; then
        echo "$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$name.log" | grep -o '[0-9]*$') runs, no failure"
        rm -rf "$scratch"
        return 0
    fi
    echo "$name FAILED:"; tail -n 60 "$build/$name.log"
    rm -rf "$scratch"
    return 1
}
status=0
pids=()
for name in "${targets[@]}"; do
    run_one "$name" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
