#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, unpacks it into a scratch root and
# checks it: its name and control fields, exactly the files of package-files.txt, the desktop
# entry, and that the installed program starts headless and paints its main window.
#
# Usage: check-package.sh [--cpack CPACK] [--version VERSION] [--lintian] BUILD_DIR OUT_DIR
#   OUT_DIR is emptied first; the package is left there, the unpacked root in OUT_DIR/root and
#   the first picture the program painted in OUT_DIR/run.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cpack=cpack
version=
lintian=no
while [ $# -gt 0 ]; do
    case "$1" in
    --cpack) cpack=$2; shift 2 ;;
    --version) version=$2; shift 2 ;;
    --lintian) lintian=yes; shift ;;
    -*) echo "check-package.sh: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -eq 2 ] || { sed -n 6,8p "$0" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$2

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# 1. Build the package.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb in $out, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"

# 2. Name and control fields.
field() { dpkg-deb -f "$deb" "$1"; }
arch=$(dpkg --print-architecture)
[ -n "$version" ] || version=$(field Version)
expected_name="pelorin_${version}_${arch}.deb"
[ "$(basename "$deb")" = "$expected_name" ] && pass "file name $expected_name" ||
    fail "file name is $(basename "$deb"), expected $expected_name"
[ "$(field Package)" = pelorin ] && pass "Package: pelorin" || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] && pass "Version: $version" || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] && pass "Architecture: $arch" ||
    fail "Architecture: $(field Architecture)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]] && pass "Maintainer: $(field Maintainer)" ||
    fail "Maintainer is not \"Name <address>\": $(field Maintainer)"
description=$(field Description)
summary=$(head -n 1 <<<"$description")
long_lines=$(tail -n +2 <<<"$description" | grep -c . || true)
[ -n "$summary" ] && [ "$long_lines" -ge 1 ] && pass "Description: $summary (+$long_lines lines)" ||
    fail "Description needs a summary and a long description"
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6widgets6 libqt6serialport6; do
    # Computed from the binaries, so each library the program links shows up.
    [[ ", $depends" == *", $lib "* || ", $depends," == *", $lib,"* ]] && pass "Depends on $lib" ||
        fail "Depends lacks $lib: $depends"
done

# 3. Exactly the expected files.
root="$out/root"
dpkg-deb -x "$deb" "$root"
expected=$(grep -v '^#' "$here/package-files.txt" | sed '/^$/d' | LC_ALL=C sort)
actual=$(cd "$root" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$expected" = "$actual" ]; then
    pass "files: $(wc -l <<<"$actual") as listed in package-files.txt"
else
    fail "files differ from package-files.txt (- expected, + in the package):"
    diff <(echo "$expected") <(echo "$actual") | grep '^[<>]' | sed 's/^</-/; s/^>/+/' >&2 || true
fi
for program in pelorin mv481-virtual-display; do
    [ -x "$root/usr/bin/$program" ] && pass "usr/bin/$program is executable" ||
        fail "usr/bin/$program is not executable"
done

# 4. Icons: PNG images of their folder's size (width and height from the IHDR chunk).
for size in 16 32; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/pelorin.png"
    [ -f "$icon" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print ($1*16777216 + $2*65536 + $3*256 + $4), ($5*16777216 + $6*65536 + $7*256 + $8) }')
    [ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] && [ "$w" = "$size" ] &&
        [ "$h" = "$size" ] && pass "icon ${size}x${size}" || fail "icon ${size}x${size} is ${w}x${h}"
done

# 5. Desktop entry.
entry="$root/usr/share/applications/pelorin.desktop"
if [ -f "$entry" ]; then
    key() { sed -n "s/^$1=//p" "$entry"; }
    [ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] && pass "desktop entry group" ||
        fail "desktop entry does not start with [Desktop Entry]"
    [ "$(key Type)" = Application ] && pass "Type=Application" || fail "Type=$(key Type)"
    [ "$(key Name)" = "MV481 Smart Configuration" ] && pass "Name=$(key Name)" || fail "Name=$(key Name)"
    [ "$(key Comment | wc -l)" = 1 ] && [ -n "$(key Comment)" ] && pass "one Comment" ||
        fail "Comment must be one non-empty line"
    [ "$(key Categories)" = "Utility;" ] && pass "Categories=Utility;" ||
        fail "Categories=$(key Categories)"
    [ -x "$root/usr/bin/$(key Exec)" ] && pass "Exec=$(key Exec) is installed" ||
        fail "Exec=$(key Exec) is not an installed program without arguments"
    [ -f "$root/usr/share/icons/hicolor/32x32/apps/$(key Icon).png" ] && pass "Icon=$(key Icon)" ||
        fail "Icon=$(key Icon) is not in the hicolor theme"
    # The program takes no command line, so it opens no files and claims no types.
    grep -q '^MimeType=' "$entry" && fail "desktop entry has a MimeType" || pass "no MimeType"
    grep -q '%[fFuU]' "$entry" && fail "desktop entry passes files or URLs" || pass "no %f/%u"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" && pass "desktop-file-validate" || fail "desktop-file-validate"
    fi
fi

# 6. The installed programs run. Qt's minimal platform is headless and, with
# QT_DEBUG_BACKINGSTORE, saves every window it paints as outputNNNN.png in the working folder:
# a picture there means the main window came up. LD_LIBRARY_PATH is cleared so only the system's
# libraries, those the package depends on, are used.
help=$(env -u LD_LIBRARY_PATH "$root/usr/bin/mv481-virtual-display" --help) &&
    [[ "$help" == "Usage: mv481-virtual-display"* ]] && pass "mv481-virtual-display --help" ||
    fail "mv481-virtual-display --help did not print its usage"

run="$out/run"
mkdir -p "$run"
(cd "$run" && exec env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1 \
    "$root/usr/bin/pelorin" >program.log 2>&1) &
pid=$!
painted=no
for _ in $(seq 600); do
    [ -f "$run/output0000.png" ] && { painted=yes; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if [ "$painted" = yes ]; then
    # Still up a second later: the window is the program's modal main window, not a last gasp.
    sleep 1
    if kill -0 "$pid" 2>/dev/null; then
        pass "the installed program painted its window ($run/output0000.png) and stays up"
    else
        fail "the installed program painted a window and then ended"
    fi
else
    fail "the installed program painted no window within 60 s"
    cat "$run/program.log" >&2
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true

# 7. Debian's package checker, when asked for.
if [ "$lintian" = yes ]; then
    if lintian --fail-on error --display-info "$deb"; then
        pass "lintian: no error"
    else
        fail "lintian reports errors"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
