#!/bin/sh
# Installs what the web page's build, tests and benchmarks need on top of the desktop's:
# Debian's emscripten, esbuild, node, Chromium, Firefox ESR and WebKitGTK's WebDriver (with an X
# server without a screen to draw into, and the locales' sources its Spanish is compiled
# from), the font and icon tools, gettext, and the npm packages pinned in
# tests/web/package-lock.json. Does nothing when all of it is there already.
set -eu
cd "$(dirname "$0")/.."

packages="emscripten esbuild nodejs chromium firefox-esr webkit2gtk-driver xvfb locales fonts-liberation2 python3-fonttools python3-brotli librsvg2-bin gettext"
# Debian's nodejs leaves npm to a package of its own; other builds of node bring it along.
command -v npm >/dev/null 2>&1 || packages="$packages npm"
./scripts/install-deps.sh $packages

# npm ci starts node_modules afresh, so it runs only when the lock file is newer.
if [ ! tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ]; then
    (cd tests/web && npm ci --no-audit --no-fund --prefer-offline)
fi
