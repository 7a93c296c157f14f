#!/bin/sh
# Installs the built package into a fresh Debian 12 chroot with apt, checks that it pulls
# in only what it declares, runs it (--version, a worksheet, the window), purges it and
# checks that none of its files is left.
# Run as root.
set -eu
cd "$(dirname "$0")/.."
packages=$(realpath "$1")
deb=$(ls "$packages"/distancia-tiempo_*.deb | grep -v dbgsym)
. ./scripts/fresh-debian.sh

root=$(mktemp -d /var/tmp/package-check.XXXXXX)
trap 'rm -rf "$root"' EXIT
new_debian "$root"
cp "$deb" "$root/tmp/package.deb"

in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"
}
installed() {
    in_root dpkg-query -W -f='${Package}\n' | sort
}

in_root apt-get update -qq
installed >"$root/tmp/before"
in_root apt-get install -y -qq --no-install-recommends /tmp/package.deb >/dev/null
installed >"$root/tmp/after"

# Everything new is the package or something its declared dependencies need.
declared=$(in_root dpkg-query -W -f='${Depends}' distancia-tiempo | sed 's/([^)]*)//g; s/|/,/g; s/,/ /g')
in_root apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $declared | sed -n 's/^ *[A-Za-z]*Depends: <*\([^>]*\)>*$/\1/p; s/^\([a-z0-9][^ ]*\)$/\1/p' \
    | sed 's/:any$//' | sort -u >"$root/tmp/needed"
unexpected=$(comm -23 "$root/tmp/after" "$root/tmp/before" | grep -vx distancia-tiempo | comm -23 - "$root/tmp/needed" || true)
if [ -n "$unexpected" ]; then
    echo "installed without being declared or needed:" $unexpected >&2
    exit 1
fi
echo "installed $(comm -23 "$root/tmp/after" "$root/tmp/before" | wc -l) packages, all declared or needed"

version=$(in_root distancia-tiempo --version)
echo "$version"
[ "$version" = "distancia-tiempo $(dpkg-deb -f "$deb" Version)" ]
in_root distancia-tiempo --worksheet 4 --seed 7 --output /tmp/hoja.pdf
[ "$(head -c 5 "$root/tmp/hoja.pdf")" = "%PDF-" ] || { echo "no worksheet written" >&2; exit 1; }
rm -f "$root/tmp/hoja.pdf"
status=0
in_root env QT_QPA_PLATFORM=offscreen timeout 3 distancia-tiempo || status=$?
[ "$status" -eq 124 ] || { echo "the window did not stay open (exit $status)" >&2; exit 1; }
echo "the window stayed open until stopped"

files=$(in_root dpkg-query -L distancia-tiempo)
in_root apt-get purge -y -qq distancia-tiempo >/dev/null
left=""
for file in $files; do
    [ -d "$root$file" ] || [ ! -e "$root$file" ] || left="$left $file"
done
if [ -n "$left" ]; then
    echo "left behind after purge:$left" >&2
    exit 1
fi
in_root dpkg-query -W distancia-tiempo >/dev/null 2>&1 && { echo "still known to dpkg" >&2; exit 1; }
echo "purged, nothing of the package left"
