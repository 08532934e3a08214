#!/usr/bin/env bash
# Installs the Debian packages that a build needs, and nothing when all are present.
# Usage: install-deps.sh [base|test|bench|fuzz|package|pictures|windows]
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease); qt6-translations-l10n
# holds Qt's own, for the standard buttons and the file dialog, which the build puts in the program.
packages=(make cmake ninja-build g++ pkg-config qt6-base-dev qt6-serialport-dev
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          googletest libgtest-dev libgmock-dev fonts-dejavu-core librsvg2-bin)
case "${1:-base}" in
  base) ;;
  # The package check runs among the tests: it needs the package tools and the validators; the
  # completion tests need bash-completion and zsh, the network ports' tests a real ser2net.
  # locales: the definitions from which a test builds a comma-decimal locale (localedef).
  test) packages+=(dpkg-dev file appstream appstream-compose desktop-file-utils shared-mime-info
                   python3-debian bash-completion zsh locales ser2net) ;;
  # The command-line benchmark measures itself against a Python script with pyserial.
  bench) packages+=(libbenchmark-dev python3 python3-serial) ;;
  # nlohmann-json checks that the reading's JSON parses, as JSON and as UTF-8.
  fuzz) packages+=(clang libclang-rt-14-dev nlohmann-json3-dev) ;;
  package) packages+=(dpkg-dev file lintian appstream appstream-compose desktop-file-utils
                      shared-mime-info python3-debian) ;;
  pictures) packages+=(xvfb xauth x11-apps imagemagick xdotool) ;;
  # The program cross-built with MinGW-w64 against Qt built here from Debian's source package
  # (unpacked with dpkg-source), the installer made with NSIS, and the tests run under Wine on
  # pseudo-terminal pairs (socat), the window's under Xvfb driven by xdotool, with Wine's own
  # fonts (fonts-wine) in place of a Windows PC's.
  windows) packages+=(dpkg-dev xz-utils mingw-w64 g++-mingw-w64-x86-64-posix wine64 fonts-wine
                      nsis socat xvfb xauth xdotool imagemagick) ;;
  *) echo "install-deps.sh: unknown set '$1'" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
