#!/bin/sh
# Fails when a committed template misses a text of the sources or holds one they no longer
# have: the program's (po/distancia-tiempo.pot, compared whole, comments included) and
# the manual page's (po/man/distancia-tiempo.1.pot, compared by its texts). `make pot`
# renews both.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$root/scripts/extract-messages.sh" "$work/program.pot"
diff -u -I '^"POT-Creation-Date:' "$root/po/distancia-tiempo.pot" "$work/program.pot"

mkdir -p "$work/po" "$work/docs"
cp -r "$root/po/man" "$work/po/"
cp "$root/docs/distancia-tiempo.1" "$work/docs/"
(cd "$work" && po4a --force --no-translations --quiet po/man/po4a.cfg)
committed="$root/po/man/distancia-tiempo.1.pot"
fresh="$work/po/man/distancia-tiempo.1.pot"
msgcmp --use-untranslated "$committed" "$fresh" && msgcmp --use-untranslated "$fresh" "$committed"
