#!/bin/sh
# README's two commands where README promises they work: a fresh Debian 12 chroot with
# only a compiler, CMake, make and git, and a clone of this repository's last commit
# (what is not committed is not tried). There `make test` must pass, and `make run` must
# keep its window open until stopped. Everything comes from the network, as on a new
# machine: a quarter of an hour or more. Run as root; nothing stays mounted or behind.
set -eu
cd "$(dirname "$0")/.."
. ./scripts/fresh-debian.sh

commit=$(git rev-parse HEAD)
echo "trying commit $commit"
[ -z "$(git status --porcelain --untracked-files=no)" ] || echo "(uncommitted changes are left out)"

root=$(mktemp -d /var/tmp/fresh-check.XXXXXX)
clean_up() {
    # Whatever still runs in the chroot would keep its mounts busy.
    for link in /proc/[0-9]*/root; do
        [ "$(readlink "$link" 2>/dev/null)" != "$root" ] ||
            kill -KILL "$(basename "$(dirname "$link")")" 2>/dev/null || true
    done
    for mount in dev/shm dev sys proc; do
        ! mountpoint -q "$root/$mount" || umount "$root/$mount" || umount --lazy "$root/$mount"
    done
    rm -rf --one-file-system "$root"
}
trap clean_up EXIT
trap 'exit 130' INT TERM HUP

new_debian "$root" g++,cmake,make,git,ca-certificates
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/dev/shm"
# The network's certificate authorities are this machine's (a proxy's or a company's
# besides Debian's), for apt, git and npm alike, and node is pointed to them too.
mkdir -p "$root/usr/local/share/ca-certificates"
cp /etc/ssl/certs/ca-certificates.crt "$root/usr/local/share/ca-certificates/this-machine.crt"
chroot "$root" update-ca-certificates >/dev/null
git clone --quiet --no-checkout "$PWD" "$root/root/distancia-tiempo"
git -C "$root/root/distancia-tiempo" checkout --quiet "$commit"

# A root shell's plain environment, no locale and no display, but for node's authorities.
in_clone() {
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
        sh -c "cd /root/distancia-tiempo && $1"
}
timed() {
    start=$(date +%s)
    status=0
    in_clone "$1" || status=$?
    seconds=$(($(date +%s) - start))
    echo "$1: exit $status after $((seconds / 60)) min $((seconds % 60)) s"
}

timed "make test"
[ "$status" -eq 0 ] || { echo "make test failed" >&2; exit 1; }
timed "QT_QPA_PLATFORM=offscreen timeout 20 make run"
[ "$status" -eq 124 ] || { echo "make run did not keep the window open (exit $status)" >&2; exit 1; }
echo "make test passed, and make run kept the window open until stopped"
