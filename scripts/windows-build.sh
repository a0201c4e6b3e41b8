#!/usr/bin/env bash
# Cross-builds Zelmora for 64-bit Windows on Debian 12 and makes the portable zip.
#
#   scripts/windows-build.sh [deps|sources|qt|program|package|all]   (default: all)
#
# The MinGW-w64 compilers come from Debian's packages. Qt for Windows is built from Debian's
# own source packages (qt6-base, qt6-svg, qt6-5compat) of the same version as the installed
# Debian Qt, whose moc, rcc and uic serve as the host tools. The Qt build is cached outside
# the source tree (ZELMORA_WIN_CACHE, default ~/.cache/zelmora-windows) and reused as long as
# its version and configuration stay the same; only the first run builds it.
#
# Output: build-windows/ (or WIN_BUILD_DIR) with Zelmora.exe, zelmora-cli.exe and the tests,
# and dist/Zelmora-<version>-windows-x64.zip. Every step prints how long it took.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZELMORA_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmora-windows}
build=${WIN_BUILD_DIR:-$root/build-windows}
dist=${WIN_DIST_DIR:-$root/dist}
jobs=${JOBS:-$(nproc)}
triple=x86_64-w64-mingw32
host_cmake_dir=/usr/lib/x86_64-linux-gnu/cmake

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

# Runs one step and says how long it took.
step() {
    local name=$1
    shift
    local start=$SECONDS
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

install_deps() {
    local packages=(
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        mingw-w64-x86-64-dev cmake ninja-build perl python3 dpkg-dev zip
        qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-5compat-dev qt6-svg-dev
    )
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    # apt-get source needs a deb-src entry for the suite the binary packages come from.
    local src_list=/etc/apt/sources.list.d/zelmora-deb-src.sources
    local need_update=0
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        local uri
        uri=$(grep -hm1 '^URIs:.*/debian$' /etc/apt/sources.list.d/*.sources 2>/dev/null \
            | awk '{print $2}') || true
        uri=${uri:-http://deb.debian.org/debian}
        local suite
        suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
        printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: %s\n' \
            "$uri" "$suite" /usr/share/keyrings/debian-archive-keyring.gpg \
            | $SUDO tee "$src_list" >/dev/null
        need_update=1
    fi
    if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
        export DEBIAN_FRONTEND=noninteractive
        $SUDO apt-get update -qq
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The Debian version of the installed host Qt, e.g. 6.4.2+dfsg-10, its upstream part, and the
# folders of the cache that depend on it.
qt_paths() {
    deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
    if [ -z "$deb_version" ]; then
        echo "qt6-base-dev is not installed: run $0 deps first" >&2
        exit 1
    fi
    qt_version=${deb_version%%+*}
    qt_version=${qt_version%%-*}
    src_dir=$cache/src-$deb_version
    qt_prefix=$cache/qt-$qt_version-mingw64
    toolchain=$cache/mingw64-toolchain.cmake
}

# The source of each Qt module in the version of its installed Debian package, so that the
# host tools and headers match.
fetch_sources() {
    mkdir -p "$src_dir"
    cd "$src_dir"
    local pkg version
    for pkg in qt6-base qt6-svg qt6-5compat; do
        if ls -d "$pkg"-*/ >/dev/null 2>&1; then
            continue
        fi
        version=$(dpkg-query -W -f='${Version}' "$pkg-dev")
        if ! apt-get source -qq "$pkg=$version"; then
            echo "Cannot fetch the source of $pkg $version: apt-get source needs a deb-src" \
                "entry and a mirror that carries the source files." >&2
            exit 1
        fi
    done
    cd "$root"
}

write_toolchain() {
    mkdir -p "$cache"
    cat >"$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

# Only what the program and its tests use: Core, Gui, Widgets, Network, Test, the Windows and
# offscreen platforms, Svg and Core5Compat. No examples, tests, SQL, D-Bus or OpenGL. The
# bundled FreeType stays: the offscreen platform of the window tests is built only with it.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_openssl=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_androiddeployqt=OFF
    # No link time in the DLL headers: the same sources give the same bytes.
    -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp
    -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp
)

# Builds and installs one Qt module into the cache, unless the same version and options are
# there already.
build_qt_module() {
    local pkg=$1
    local module_src
    module_src=$(ls -d "$src_dir/$pkg"-*/ | head -n1)
    local stamp=$qt_prefix/.built-$pkg
    local wanted="$deb_version ${qt_options[*]}"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
        echo "$pkg: cached in $qt_prefix"
        return
    fi
    local module_build=$cache/build-$pkg
    local extra=()
    if [ "$pkg" != qt6-base ]; then
        extra=(-DCMAKE_PREFIX_PATH="$qt_prefix" -DQt6_DIR="$qt_prefix/lib/cmake/Qt6")
    fi
    cmake -S "$module_src" -B "$module_build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix;/usr/$triple" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        "${qt_options[@]}" "${extra[@]}"
    nice -n 19 cmake --build "$module_build" --parallel "$jobs"
    cmake --install "$module_build"
    echo "$wanted" >"$stamp"
}

build_qt() {
    write_toolchain
    step "Qt base" build_qt_module qt6-base
    step "Qt Svg" build_qt_module qt6-svg
    step "Qt 5 compatibility" build_qt_module qt6-5compat
}

build_program() {
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DCMAKE_FIND_ROOT_PATH="$qt_prefix;/usr/$triple" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" \
        -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
        -DZELMORA_HOST_RENDER_ICON="$(host_render_icon)"
    nice -n 10 cmake --build "$build" --parallel "$jobs"
}

# The icon renderer runs on this machine: it comes from a native build of the same sources.
host_render_icon() {
    local host_build=$cache/build-host-tools
    cmake -S "$root" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DZELMORA_BUILD_TESTS=OFF >/dev/null
    cmake --build "$host_build" --target zelmora-render-icon >/dev/null
    echo "$host_build/zelmora-render-icon"
}

# The Qt plugins the program loads at run time, beside the executables as Qt looks for them.
qt_plugins=(
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qsvg.dll
    iconengines/qsvgicon.dll
    tls/qschannelbackend.dll
)

# DLLs a PE file imports that are not part of Windows: Qt's from the Qt build, the C++ run
# time from the MinGW compiler. Followed recursively, like windeployqt does.
dll_dirs() {
    echo "$qt_prefix/bin"
    dirname "$($triple-g++-posix -print-file-name=libstdc++-6.dll)"
    dirname "$($triple-g++-posix -print-file-name=libwinpthread-1.dll)"
}

find_dll() {
    local dir
    while read -r dir; do
        if [ -f "$dir/$1" ]; then
            echo "$dir/$1"
            return
        fi
    done < <(dll_dirs)
}

collect_dlls() {
    local -A seen=()
    local queue=("$@") file dll found
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r dll; do
            [ -n "${seen[$dll]:-}" ] && continue
            seen[$dll]=1
            found=$(find_dll "$dll")
            if [ -n "$found" ]; then
                echo "$found"
                queue+=("$found")
            fi
        done < <($triple-objdump -p "$file" | awk '/DLL Name:/ {print $3}')
    done
}

make_package() {
    local version
    version=$(sed -n 's/^project(Zelmora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    local name=Zelmora-$version-windows-x64
    local stage=$build/package/$name
    rm -rf "$build/package"
    mkdir -p "$stage" "$dist"
    cp "$build/bin/Zelmora.exe" "$build/bin/zelmora-cli.exe" "$stage/"
    local plugin
    for plugin in "${qt_plugins[@]}"; do
        mkdir -p "$stage/$(dirname "$plugin")"
        cp "$qt_prefix/plugins/$plugin" "$stage/$plugin"
    done
    local binaries=("$stage"/*.exe)
    for plugin in "${qt_plugins[@]}"; do
        binaries+=("$stage/$plugin")
    done
    collect_dlls "${binaries[@]}" | sort -u | while read -r dll; do
        cp "$dll" "$stage/"
    done
    # Reproducible: one fixed time (the last commit's, or SOURCE_DATE_EPOCH) in the PE headers
    # that strip rewrites and on every file, sorted names, no extra attributes, UTC times.
    local epoch=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct)}
    find "$stage" -name '*.dll' -o -name '*.exe' \
        | SOURCE_DATE_EPOCH=$epoch xargs $triple-strip --strip-unneeded
    cp "$root/README.md" "$stage/README.md"
    find "$stage" -exec touch -h -d "@$epoch" {} +
    local zip_file=$dist/$name.zip
    rm -f "$zip_file"
    (cd "$build/package" && find "$name" -print | LC_ALL=C sort \
        | TZ=UTC zip -X -D -9 -q "$zip_file" -@)
    echo "$zip_file: $(stat -c %s "$zip_file") bytes, sha256 $(sha256sum "$zip_file" | cut -d' ' -f1)"
}

what=${1:-all}
if [ "$what" = all ] || [ "$what" = deps ]; then
    step "Packages" install_deps
fi
qt_paths
case $what in
deps) ;;
sources) step "Sources" fetch_sources ;;
qt) build_qt ;;
program) step "Program" build_program ;;
package) step "Package" make_package ;;
all)
    step "Sources" fetch_sources
    build_qt
    step "Program" build_program
    step "Package" make_package
    ;;
*)
    echo "usage: $0 [deps|sources|qt|program|package|all]" >&2
    exit 2
    ;;
esac
