#!/usr/bin/env bash
# Installs the Debian packages that building, testing and playing need.
# Does nothing (and asks nothing of the network) when they are all present.
set -euo pipefail

PACKAGES=(
  "$@"
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libpugixml-dev libutf8proc-dev libcurl4-openssl-dev libcpp-httplib-dev
  # The command lines of the game and the content tool.
  libcli11-dev
  # A profile's export: a JSON document with a SHA-256 checksum.
  nlohmann-json3-dev libssl-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libopenal-dev libsndfile1-dev
  # A family's own recordings are levelled to the shipped voices' loudness (EBU R128).
  libebur128-dev
  # The grown-ups' texts in Arabic and French: msgfmt compiles their catalogues.
  gettext
  fonts-noto-core
  xvfb xdotool xauth x11-utils
  clang-format
  # The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
  clang libclang-rt-dev python3
  # The shaper's joining is checked against an independent one over the words of a dictionary.
  libfribidi-bin hunspell-ar
  # The icon's pixel sizes and the art scripts' contact sheets (tools/art/memory.py --sheet), the checks
  # of the desktop entry and the metainfo, and the Debian package.
  librsvg2-bin desktop-file-utils appstream dpkg-dev file
  # The manual pages are read through once by the install check.
  man-db
  # The voices check reads the phonemes of the fallback synthesiser (the content tools' own packages:
  # tools/deps.sh).
  espeak-ng
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt (an upgrade in the background, a second build) may hold the lock: wait for it a while
# rather than fail.
lock=(-o DPkg::Lock::Timeout=300)
$SUDO apt-get "${lock[@]}" update -qq
$SUDO apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
