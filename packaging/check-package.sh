#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, unpacks it into a scratch root and
# checks it: that a second build gives the same bytes, its name and control fields, exactly the
# files of package-files.txt, the icons, the desktop entry and the type of format files, the
# software-centre data (also as a software centre composes it), the manual pages, the copyright
# file, the shell completion, and that the installed program starts headless and paints its main
# window.
#
# Usage: check-package.sh [--cpack CPACK] [--version VERSION] [--lintian] BUILD_DIR OUT_DIR
#   OUT_DIR is emptied first; the package is left there, the unpacked root in OUT_DIR/root and
#   the first picture the program painted in OUT_DIR/run. Every time stamp in the package is
#   SOURCE_DATE_EPOCH, from the last commit of the sources when it is not set.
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
[ $# -eq 2 ] || { sed -n 9,12p "$0" >&2; exit 2; }
build=$(cd "$1" && pwd)
out=$2

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# check WHAT COMMAND...: passes when the command succeeds.
check() {
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}
# expect WHAT ACTUAL EXPECTED
expect() {
    if [ "$2" = "$3" ]; then pass "$1: $2"; else fail "$1 is \"$2\", expected \"$3\""; fi
}

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# 1. Build the package, twice: the same tree gives the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    # Outside a checkout, the time of the top-level build file stands in for the commit's.
    SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct 2>/dev/null ||
        date -r "$here/../CMakeLists.txt" +%s)
fi
export SOURCE_DATE_EPOCH
pack() {
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$1" >"$1.log" 2>&1 ||
        { cat "$1.log" >&2; echo "FAIL: cpack could not build the package" >&2; exit 1; }
}
pack "$out"
shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb in $out, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"
pack "$out/again"
check "a second build of the package is byte for byte the same" \
    cmp -s "$deb" "$out/again/$(basename "$deb")"
rm -rf "$out/again" "$out/again.log"

# 2. Name and control fields.
field() { dpkg-deb -f "$deb" "$1"; }
arch=$(dpkg --print-architecture)
[ -n "$version" ] || version=$(field Version)
expected_name="pelorin_${version}_${arch}.deb"
expect "file name" "$(basename "$deb")" "$expected_name"
expect Package "$(field Package)" pelorin
expect Version "$(field Version)" "$version"
expect Architecture "$(field Architecture)" "$arch"
maintainer_form='^[^<]+ <[^>]+@[^>]+>$'
check "Maintainer \"Name <address>\": $(field Maintainer)" \
    grep -Eq "$maintainer_form" <<<"$(field Maintainer)"
description=$(field Description)
summary=$(head -n 1 <<<"$description")
long_lines=$(tail -n +2 <<<"$description" | grep -c . || true)
check "Description: \"$summary\" and $long_lines more lines" test -n "$summary" -a "$long_lines" -ge 1
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6widgets6 libqt6serialport6; do
    # Computed from the binaries, so each library the program links shows up.
    check "Depends on $lib" grep -Eq "(^|, )$lib( |,|$)" <<<"$depends"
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
for program in pelorin pelorin-cli mv481-virtual-display pelorin-virtual-scale; do
    check "usr/bin/$program is executable" test -x "$root/usr/bin/$program"
done

# 4. Icons: PNG images of their folder's size (width and height from the IHDR chunk), and the
# scalable drawing they come from.
icons="$root/usr/share/icons/hicolor"
for size in 16 32 48 64 128 256; do
    icon="$icons/${size}x${size}/apps/pelorin.png"
    [ -f "$icon" ] || continue
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print ($1*16777216 + $2*65536 + $3*256 + $4), ($5*16777216 + $6*65536 + $7*256 + $8) }')
    expect "signature of the ${size}x${size} icon" "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' ')" \
        89504e470d0a1a0a
    expect "size of the ${size}x${size} icon" "${w}x${h}" "${size}x${size}"
done
check "the scalable icon is an SVG drawing" grep -q '<svg ' "$icons/scalable/apps/pelorin.svg"

# 5. Desktop entry, and the type of the files it opens.
entry="$root/usr/share/applications/pelorin.desktop"
format_type=application/x-mv481-format
if [ -f "$entry" ]; then
    key() { sed -n "s/^$1=//p" "$entry"; }
    expect "first line of the desktop entry" "$(head -n 1 "$entry")" "[Desktop Entry]"
    expect Type "$(key Type)" Application
    expect Name "$(key Name)" "MV481 Smart Configuration"
    expect "number of Comment lines" "$(key Comment | grep -c .)" 1
    expect Categories "$(key Categories)" "Utility;"
    read -r exec_program exec_rest <<<"$(key Exec)"
    check "Exec=$(key Exec) starts an installed program" test -x "$root/usr/bin/$exec_program"
    # The program opens the one format file it is given.
    expect "Exec's argument" "$exec_rest" "%f"
    expect MimeType "$(key MimeType)" "$format_type;"
    check "Icon=$(key Icon) is in the hicolor theme" \
        test -f "$root/usr/share/icons/hicolor/32x32/apps/$(key Icon).png"
    for language in de es; do
        check "the desktop entry's Comment in $language" grep -q "^Comment\[$language\]=." "$entry"
    done
    if command -v desktop-file-validate >/dev/null; then
        check desktop-file-validate desktop-file-validate "$entry"
    fi
fi
# The shared MIME database built from the installed type, in a copy, as the system's trigger
# builds it: *.mv4 files are format files, and have their comment.
if command -v update-mime-database >/dev/null; then
    mime="$out/mime"
    mkdir -p "$mime"
    cp -r "$root/usr/share/mime/packages" "$mime/"
    if update-mime-database "$mime" >"$out/mime.log" 2>&1; then
        expect "type of *.mv4 in the MIME database" \
            "$(grep ':\*\.mv4$' "$mime/globs2" | cut -d: -f2)" "$format_type"
        check "the type's comment is \"MV481 format\"" \
            grep -q '<comment>MV481 format</comment>' "$mime/$format_type.xml"
        for language in de es; do
            check "the type's comment in $language" \
                grep -q "<comment xml:lang=\"$language\">" "$mime/$format_type.xml"
        done
    else
        fail "update-mime-database refuses the type: $(cat "$out/mime.log")"
    fi
fi

# 6. Software-centre data: names the desktop entry it launches and validates without a warning.
metainfo="$root/usr/share/metainfo/org.example.pelorin.metainfo.xml"
if [ -f "$metainfo" ]; then
    launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
    check "metainfo launches $launchable, an installed desktop entry" \
        test -f "$root/usr/share/applications/$launchable"
    for program in "$root"/usr/bin/*; do
        check "metainfo provides the binary $(basename "$program")" \
            grep -q "<binary>$(basename "$program")</binary>" "$metainfo"
    done
    check "metainfo provides the type $format_type" \
        grep -q "<mediatype>$format_type</mediatype>" "$metainfo"
    for language in de es; do
        for element in summary p li; do
            check "metainfo's $element in $language" \
                grep -q "<$element xml:lang=\"$language\">" "$metainfo"
        done
    done
    if command -v appstreamcli >/dev/null; then
        # --pedantic so that a warning or a hint fails the check too.
        check "appstreamcli validate" appstreamcli validate --no-net --pedantic "$metainfo"
        # What a software centre's catalogue makes of the installed tree: the application must
        # come out of it, with its icon (a missing or too small icon drops it).
        catalog="$out/catalog"
        appstreamcli compose --no-net --origin=pelorin --result-root="$catalog" \
            --print-report=full "$root" >"$out/compose.log" 2>&1 || true
        composed=$(zcat "$catalog"/usr/share/swcatalog/xml/pelorin.xml.gz 2>/dev/null || true)
        if grep -q '<id>org.example.pelorin</id>' <<<"$composed" &&
            grep -q '<icon type="cached"' <<<"$composed"; then
            pass "appstreamcli compose gives the application with its icon"
        else
            fail "appstreamcli compose drops the application:"
            cat "$out/compose.log" >&2
        fi
    fi
fi

# 7. Manual pages: each carries a date and names every other page under SEE ALSO.
pages=(pelorin pelorin-cli mv481-virtual-display pelorin-virtual-scale)
for page in "${pages[@]}"; do
    text=$(zcat "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null || true)
    date=$(sed -n 's/^\.TH [^ ]* 1 "\([^"]*\)".*/\1/p' <<<"$text")
    check "$page(1) is dated ($date)" grep -Eq '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' <<<"$date"
    see_also=$(sed -n '/^\.SH SEE ALSO/,/^\.SH/p' <<<"$text")
    # A command line of an example is shown as typed: unfilled, its blanks kept, never justified.
    filled=$(awk '/^\.EX/ { ex = 1 } /^\.EE/ { ex = 0 }
        /^\.SH/ { examples = ($2 == "EXAMPLES") }
        examples && !ex && /^(pelorin|mv481)[a-z-]* / { print }' <<<"$text")
    check "$page(1)'s example commands are unfilled (.EX)" test -z "$filled"
    for other in "${pages[@]}"; do
        [ "$other" = "$page" ] && continue
        check "$page(1) names $other(1) under SEE ALSO" grep -q "^\.BR $other (1)" <<<"$see_also"
    done
done

# No placeholder address is installed: a software centre or a reader would show it.
placeholders=$(grep -rl 'example\.org' "$root" || true)
check "no example.org in what is installed${placeholders:+: $placeholders}" test -z "$placeholders"

# 8. The copyright file in Debian's machine-readable form, read by Debian's own parser.
copyright="$root/usr/share/doc/pelorin/copyright"
if /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null; then
    check "copyright is machine-readable, every licence with its text" /usr/bin/python3 -c '
import sys, debian.copyright as c
parsed = c.Copyright(open(sys.argv[1]), strict=True)
texts = {p.license.synopsis for p in parsed.all_license_paragraphs() if p.license.text}
files = list(parsed.all_files_paragraphs())
sys.exit(0 if files and all(p.license.text or p.license.synopsis in texts for p in files) else 1)
' "$copyright"
else
    fail "python3-debian is needed to read the copyright file"
fi

# 9. The shell completions are where bash-completion and zsh load them from, and parse.
check "bash completion of pelorin-cli" \
    bash -n "$root/usr/share/bash-completion/completions/pelorin-cli"
if command -v zsh >/dev/null; then
    check "zsh completion of pelorin-cli" zsh -n "$root/usr/share/zsh/vendor-completions/_pelorin-cli"
fi

# 10. The installed programs run. Qt's minimal platform is headless and, with
# QT_DEBUG_BACKINGSTORE, saves every window it paints as outputNNNN.png in the working folder:
# a picture there means the main window came up. LD_LIBRARY_PATH is cleared so only the system's
# libraries, those the package depends on, are used.
for tool in mv481-virtual-display pelorin-virtual-scale; do
    help=$(env -u LD_LIBRARY_PATH "$root/usr/bin/$tool" --help || true)
    expect "first line of $tool --help" "$(head -n 1 <<<"$help")" "Usage: $tool [options]"
done
for program in pelorin pelorin-cli mv481-virtual-display pelorin-virtual-scale; do
    # Also with no display: nothing of the window starts for the version.
    expect "$program --version" \
        "$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
            "$root/usr/bin/$program" --version || true)" "$program $version"
done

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

# 11. Debian's package checker, when asked for.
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
