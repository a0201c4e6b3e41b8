#!/usr/bin/env bash
# clang-format over our hand-written C++: the .cpp and .h files below src/ and tests/.
# Left out, because their bytes are data or belong to the firmware side: the stored items
# (templates/, templates-src/), the golden files, the firmware sources the simulator builds for
# the host (src/simulator/firmware/) and the firmware tests' stand-in libraries, runner and
# test programs (tests/firmware/libs, runner, fw).
#   scripts/format.sh          formats the files in place
#   scripts/format.sh --check  lists the files that differ and exits 1 when there is one
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
clang_format=${CLANG_FORMAT:-$(command -v clang-format || command -v clang-format-14 || true)}
if [ -z "$clang_format" ]; then
    echo "format.sh: clang-format not found" >&2
    exit 2
fi

mapfile -d '' files < <(find src tests \
    \( -path src/simulator/firmware -o -path tests/firmware/libs -o -path tests/firmware/runner \
       -o -path tests/firmware/fw -o -name golden \) -prune \
    -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)

if [ "${1:-}" != "--check" ]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi
status=0
for f in "${files[@]}"; do
    if ! "$clang_format" --dry-run -Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (run scripts/format.sh or the format target)" >&2
        status=1
    fi
done
exit $status
