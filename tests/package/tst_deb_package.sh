#!/usr/bin/env bash
# Builds the .deb with CPack, unpacks it into a temporary root and checks what a user who
# installs it gets. Arguments: <cpack> <build dir> <application id> <expected --version line>
set -uo pipefail
cpack=$1
build=$2
app_id=$3
expected_version=$4

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pass() {
    echo "PASS: $*"
}

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli man python3; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: no single .deb made"; exit 1; }
deb=${debs[0]}
pass "cpack made $(basename "$deb")"

# Control data: name, architecture, and the Qt libraries and plugins the programs need.
[ "$(dpkg-deb -f "$deb" Package)" = zelmora ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
dep_names=$(sed -e 's/([^)]*)//g' -e 's/ //g' <<<"$depends" | tr ',|' '\n\n')
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 \
    qt6-qpa-plugins libc6 libstdc++6; do
    grep -Fxq "$dep" <<<"$dep_names" || fail "Depends lacks $dep"
done
# The pictures are PNG rendered at build time: the programs need neither Qt SVG nor Core5Compat.
for dep in libqt6svg6 libqt6core5compat6; do
    ! grep -Fxq "$dep" <<<"$dep_names" || fail "Depends names $dep"
done
dups=$(sort <<<"$dep_names" | uniq -d)
[ -z "$dups" ] || fail "Depends names twice: $dups"
# A version floor on Qt, as dpkg-shlibdeps gives it.
grep -Eq 'libqt6core6 \(>= 6\.' <<<"$depends" || fail "Depends has no Qt version floor"

root=$work/root
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }

# Nothing of the build or the tests goes into the package; everything lives below /usr.
extra=$(cd "$root" && find . -type f | grep -v '^\./usr/' || true)
[ -z "$extra" ] || fail "files outside /usr: $extra"
tests_in=$(cd "$root" && find . -name 'tst_*' -o -name 'bench_*' -o -name 'zelmora-render-icon')
[ -z "$tests_in" ] || fail "build tools or tests in the package: $tests_in"

expect_file() {
    if [ -f "$root/$1" ]; then pass "$1"; else fail "missing $1"; fi
}
expect_file usr/bin/zelmora
expect_file usr/bin/zelmora-cli
expect_file "usr/share/applications/$app_id.desktop"
expect_file "usr/share/metainfo/$app_id.metainfo.xml"
expect_file "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
expect_file usr/share/man/man1/zelmora-cli.1.gz
for f in usr/bin/zelmora usr/bin/zelmora-cli; do
    [ -x "$root/$f" ] || fail "$f is not executable"
done

# Icons: each PNG is a real picture of the size its folder names.
for size in 16 22 24 32 48 64 128 256 512; do
    png=usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    if [ ! -f "$root/$png" ]; then
        fail "missing $png"
        continue
    fi
    got=$(python3 - "$root/$png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
if data[:8] != b'\x89PNG\r\n\x1a\n' or data[12:16] != b'IHDR':
    print('not a PNG')
else:
    w, h = struct.unpack('>II', data[16:24])
    # Colour type 6: RGBA, so the corners can stay transparent.
    print('%dx%d type %d' % (w, h, data[25]))
PY
)
    [ "$got" = "${size}x${size} type 6" ] || fail "$png is $got"
done

# The desktop entry starts the installed program and names the installed icon.
desktop=$root/usr/share/applications/$app_id.desktop
if desktop-file-validate "$desktop"; then pass "desktop-file-validate"; else fail "desktop-file-validate"; fi
exec_line=$(grep -m1 '^Exec=' "$desktop" | cut -d= -f2 | cut -d' ' -f1)
[ -x "$root/usr/bin/$exec_line" ] || fail "Exec=$exec_line is not an installed program"
grep -qx "Icon=$app_id" "$desktop" || fail "Icon is not $app_id"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
if appstreamcli validate --no-net --explain "$metainfo"; then
    pass "appstreamcli validate"
else
    fail "appstreamcli validate"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $app_id.desktop"
grep -q '@' "$metainfo" && fail "metainfo has an unfilled @ placeholder"

# The manual page renders without warnings.
man_err=$(LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$root/usr/share/man/man1/zelmora-cli.1.gz" \
    2>&1 >"$work/man.txt")
[ -z "$man_err" ] || fail "man page warnings: $man_err"
grep -q 'generate AVR menu engine sources from an indented menu text' "$work/man.txt" || fail "man page NAME"

# The installed programs find every library, and none points back into the build tree.
for f in usr/bin/zelmora usr/bin/zelmora-cli; do
    missing=$(ldd "$root/$f" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$f: $missing"
    if readelf -d "$root/$f" | grep -E 'R(UN)?PATH' | grep -q "$build"; then
        fail "$f keeps a run path into the build tree"
    fi
done

# zelmora-cli runs from the installed place.
version=$(cd "$work" && "$root/usr/bin/zelmora-cli" --version 2>&1)
if [ "$version" = "$expected_version" ]; then
    pass "installed zelmora-cli --version: $version"
else
    fail "installed zelmora-cli --version gave '$version', not '$expected_version'"
fi
sample=$(cd "$work" && "$root/usr/bin/zelmora-cli" sample 1 | "$root/usr/bin/zelmora-cli" check -)
[ -n "$sample" ] || fail "installed zelmora-cli could not check a sample menu"

echo "$failures failed"
[ $failures -eq 0 ]
