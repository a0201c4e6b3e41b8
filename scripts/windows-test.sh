#!/usr/bin/env bash
# Runs the test suite of the Windows build (scripts/windows-build.sh) under Wine from Debian's
# packages: core, settings with the real (Wine) registry, project writer, command line, update
# check against a loopback server, and the window tests on the offscreen platform.
#
#   scripts/windows-test.sh [extra ctest arguments, e.g. -R tst_settings]
#
# CTest starts every test through Wine (CMAKE_CROSSCOMPILING_EMULATOR). The Wine prefix is a
# fresh temporary folder, so the registry the tests write is thrown away afterwards and never
# the user's own. Left out: the firmware tests (avr-gcc and simavr are Linux programs) and the
# tests that need a real X server.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZELMORA_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora-windows}
build=${WIN_BUILD_DIR:-$root/build-windows}
triple=x86_64-w64-mingw32

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

start=$SECONDS
missing=()
for p in wine wine64 fonts-wine; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "== Wine packages: $((SECONDS - start)) s"

qt_prefix=$(ls -d "$cache"/qt-*-mingw64 2>/dev/null | head -n1)
if [ -z "$qt_prefix" ] || [ ! -f "$build/CMakeCache.txt" ]; then
    echo "No Windows build: run scripts/windows-build.sh first" >&2
    exit 1
fi

# Debian's wine starts 64-bit programs through its wine64 loader.
wine_bin=$(command -v wine)
# CTest puts this in front of every test command.
cmake -S "$root" -B "$build" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine_bin" >/dev/null

prefix=$(mktemp -d)
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$prefix"' EXIT
export WINEPREFIX=$prefix/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

# Windows paths of the Qt DLLs, the MinGW run-time DLLs and the Qt plugins (Z: is the root).
winpath() { echo "Z:${1//\//\\}"; }
gcc_dll_dir=$(dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)")
pthread_dll_dir=$(dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)")
export WINEPATH="$(winpath "$qt_prefix/bin");$(winpath "$gcc_dll_dir");$(winpath "$pthread_dll_dir")"
export QT_PLUGIN_PATH=$(winpath "$qt_prefix/plugins")

start=$SECONDS
"$wine_bin" wineboot --init >/dev/null 2>&1 || true
wineserver -w
echo "== Wine prefix: $((SECONDS - start)) s"

# The portable zip on its own: unpacked elsewhere, without the build's DLL path, its
# zelmora-cli.exe must start and report its version.
zip_file=$(ls "${WIN_DIST_DIR:-$root/dist}"/Zelmora-*-windows-x64.zip 2>/dev/null | head -n1)
if [ -n "$zip_file" ]; then
    start=$SECONDS
    mkdir -p "$prefix/unzipped"
    (cd "$prefix/unzipped" && unzip -q "$zip_file")
    cli=$(ls "$prefix"/unzipped/*/zelmora-cli.exe)
    if WINEPATH= "$wine_bin" "$cli" --version | tr -d '\r' | grep -q '^zelmora-cli '; then
        echo "== Portable zip: zelmora-cli.exe runs from the unpacked zip ($((SECONDS - start)) s)"
    else
        echo "== Portable zip: zelmora-cli.exe does not run from the unpacked zip" >&2
        exit 1
    fi
fi

start=$SECONDS
status=0
ctest --test-dir "$build" --output-on-failure --timeout 600 -LE 'firmware|xvfb' "$@" || status=$?
echo "== Tests under Wine: $((SECONDS - start)) s"
exit $status
