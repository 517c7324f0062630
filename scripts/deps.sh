#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play (emscripten and chromium
# for the game in a web browser), then the pinned icon set its pictures are drawn from
# (scripts/install_art.sh).
# As root (or with password-less sudo) it installs them; otherwise it prints the
# exact apt-get line to run and fails.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev dpkg-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfreetype-dev libharfbuzz-dev libtinyxml2-dev
  openjdk-17-jdk-headless
  fonts-quicksand fonts-dejavu-core
  xvfb xauth xdotool libx11-dev
  librsvg2-bin
  # the natural voice scripts/make_sounds.sh speaks the praise with (docs/dependencies.md)
  festival festvox-us-slt-hts
  desktop-file-utils appstream
  emscripten chromium
)
# Node and npm install the icon set. A Node from elsewhere that brings its own npm (or corepack)
# is used as it is: Debian's npm cannot sit beside it.
if ! command -v node >/dev/null 2>&1; then
  PACKAGES+=(nodejs npm)
elif ! command -v npm >/dev/null 2>&1 && ! command -v corepack >/dev/null 2>&1 &&
     [ ! -f /usr/lib/node_modules/corepack/dist/corepack.js ]; then
  PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exec ./install_art.sh

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO="sudo -n"
else
  echo "Missing packages. Please run as root:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
exec ./install_art.sh
