#!/bin/sh
# Installs the Debian packages the build, the tests and the program need, plus any
# named on the command line, and does nothing when they are all present already.
set -eu

packages="
cmake
g++
make
qt6-base-dev
qt6-qpa-plugins
qt6-l10n-tools
qt6-translations-l10n
gettext
po4a
fonts-liberation2
desktop-file-utils
appstream
man-db
groff-base
poppler-utils
$*
"

missing=""
for package in $packages; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing="$missing $package"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "    sudo apt-get update && sudo apt-get install -y$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# A new machine's daily apt run, or another install, may hold dpkg's lock for a while.
apt-get update -qq
apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=900 $missing
