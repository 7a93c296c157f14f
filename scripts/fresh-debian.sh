# Sourced by the checks that try the program on a fresh Debian 12: new_debian ROOT
# [PACKAGE,...] debootstraps bookworm's minimal system, plus the packages named, into the
# folder ROOT, from the mirror this machine's apt uses, with the sources a new Debian 12
# has. Run as root.
./scripts/install-deps.sh debootstrap

new_debian() {
    mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
    [ -n "$mirror" ] || mirror=$(sed -n 's/^deb \(http[^ ]*\/debian\) .*/\1/p' /etc/apt/sources.list | head -n 1)
    echo "debootstrap bookworm into $1 from $mirror"
    debootstrap --variant=minbase ${2:+--include=$2} bookworm "$1" "$mirror" >"$1.log" 2>&1 || {
        cat "$1.log" >&2
        exit 1
    }
    rm -f "$1.log"
    # As Debian's installer leaves a new system: the release with its updates and its
    # security updates, which bring what a school PC's Debian 12 has (Firefox ESR among them).
    cat >"$1/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian}/debian-security bookworm-security main
SOURCES
    # mktemp's folder is root's alone, which as the chroot's / would lock every other user out.
    chmod 755 "$1"
}
