#!/usr/bin/env bash
# Installs the icon set the picture catalogue is drawn from: the npm package
# @iconify-json/fluent-emoji-flat, at the version and checksum that scripts/art/package-lock.json
# records (npm ci refuses a tarball whose sha512 differs), into scripts/art/node_modules (not
# committed). The icons' JSON file is checked once more against the sha256 below. No package
# script is run. Without it the game still runs, with labelled boxes for pictures.
set -euo pipefail
cd "$(dirname "$0")/art"

ICONS=node_modules/@iconify-json/fluent-emoji-flat/icons.json
ICONS_SHA256=f5f4cf457c0db2ad5a2e42e033e02e0c87d10e43d0164cfffb3bb84914970a63
# The npm that Node's own corepack fetches when no working npm is on the path.
NPM_VERSION=10.8.2

verified() { [ -f "$ICONS" ] && echo "$ICONS_SHA256  $ICONS" | sha256sum --check --status; }
verified && exit 0

npm_cmd=()
if command -v npm >/dev/null 2>&1 && npm --version >/dev/null 2>&1; then
  npm_cmd=(npm)
elif command -v corepack >/dev/null 2>&1 || [ -f /usr/lib/node_modules/corepack/dist/corepack.js ]; then
  # Some Node installs carry corepack but a broken or no npm; corepack fetches a pinned npm
  # from the npm registry and checks its signature.
  corepack_js=/usr/lib/node_modules/corepack/dist/corepack.js
  if command -v corepack >/dev/null 2>&1; then npm_cmd=(corepack "npm@$NPM_VERSION"); else npm_cmd=(node "$corepack_js" "npm@$NPM_VERSION"); fi
  export COREPACK_ENABLE_DOWNLOAD_PROMPT=0
  export COREPACK_HOME="${COREPACK_HOME:-$PWD/.corepack}"
else
  echo "install_art: no npm (scripts/deps.sh installs Debian's nodejs and npm)" >&2
  exit 1
fi

echo "Installing the icon set (@iconify-json/fluent-emoji-flat, pinned) with ${npm_cmd[*]}"
"${npm_cmd[@]}" ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
if ! verified; then
  echo "install_art: $ICONS does not match its recorded sha256; removed" >&2
  rm -rf node_modules/@iconify-json
  exit 1
fi
