#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in a build folder of their own
# (FUZZ_BUILD_DIR, default build-fuzz) and runs each for FUZZ_SECONDS (default 60) from its
# committed corpus, two at a time. New inputs go to a scratch folder, never into the corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DZELMORA_BUILD_TESTS=OFF -DZELMORA_BUILD_FUZZERS=ON >/dev/null
targets=(fuzz_menu fuzz_settings fuzz_update)
cmake --build "$build" --parallel --target "${targets[@]}"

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
    if [ ${#pids[@]} -ge 2 ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
