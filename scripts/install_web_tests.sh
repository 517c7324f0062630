#!/usr/bin/env bash
# Installs what the browser tests drive Debian's Chromium with: the npm package puppeteer-core
# (and what it depends on) at the versions and checksums that tests/web/package-lock.json
# records (npm ci refuses a tarball whose sha512 differs), into tests/web/node_modules (not
# committed). The lock file's own entry for puppeteer-core is checked against the pin below, so
# a changed lock file cannot bring another version unnoticed. No package script is run, and no
# browser is downloaded: the tests use /usr/bin/chromium.
set -euo pipefail
cd "$(dirname "$0")/../tests/web"

PUPPETEER_VERSION=24.43.1
PUPPETEER_SHA512=sha512-T5ScUMAsmhdNbgDR41AGESYeS6V9MSgetkSnVhhW+gXvzC42VesKCn5ld87gAZDJ6vLHL9GkRvY9WtQWSnwFbw==

pinned() {
  node -e '
    const lock = require("./package-lock.json").packages["node_modules/puppeteer-core"] || {};
    process.exit(lock.version === process.argv[1] && lock.integrity === process.argv[2] ? 0 : 1);
  ' "$PUPPETEER_VERSION" "$PUPPETEER_SHA512"
}
installed() {
  [ -f node_modules/puppeteer-core/package.json ] &&
    node -e 'process.exit(require("./node_modules/puppeteer-core/package.json").version === process.argv[1] ? 0 : 1)' \
      "$PUPPETEER_VERSION"
}

if ! pinned; then
  echo "install_web_tests: tests/web/package-lock.json does not pin puppeteer-core $PUPPETEER_VERSION with the recorded checksum" >&2
  exit 1
fi
installed && exit 0
if ! command -v npm >/dev/null 2>&1; then
  echo "install_web_tests: no npm (scripts/deps.sh installs Debian's nodejs and npm)" >&2
  exit 1
fi
echo "Installing the browser driver (puppeteer-core $PUPPETEER_VERSION, pinned) with npm"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
installed || { echo "install_web_tests: puppeteer-core $PUPPETEER_VERSION did not install" >&2; exit 1; }
