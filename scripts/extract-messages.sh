#!/bin/sh
# Writes the template of the program's texts (po/distancia-tiempo.pot) to the file named,
# extracted by xgettext from the C++ sources, the web page's JavaScript modules, then from
# the desktop entry and the AppStream metadata. In C++ and JavaScript a text is marked by
# the call that looks it up (text, translated) or, where it is defined away from that, by
# translatable(), or translatablePlural() for a text whose words follow a count (its
# singular and plural msgids, %n the count); "// TRANSLATORS:" comments right above the
# line where the string starts go to the translators (xgettext 0.21 drops them above a
# string of several lines that holds a \n, so such a text is one raw string). In
# JavaScript a text with numbered placeholders (%1) has "// xgettext:qt-format" above it,
# so that msgfmt checks them as it does the C++ ones. Locations name the file only, so the
# template changes with the texts, not with every edit above them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
output=$1

cd "$root"
version=$(sed -n 's/^project(.* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
header="--package-name=distancia-tiempo --package-version=$version --msgid-bugs-address=distancia-tiempo@cinematica.es"

find app platform presentation exercise -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --output="$output" --from-code=UTF-8 --language=C++ --qt \
        --keyword --keyword=text --keyword=translatable --keyword=translated \
        --keyword=translatablePlural:1,2 \
        --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
        --copyright-holder="Equipo Distancia/Tiempo" $header
xgettext --join-existing --output="$output" --from-code=UTF-8 --language=JavaScript \
    --keyword --keyword=translatable --keyword=translated \
    --add-comments=TRANSLATORS: --add-location=file --sort-by-file $header web/*.js
xgettext --join-existing --output="$output" --from-code=UTF-8 --add-location=file --sort-by-file \
    $header app/data/*.desktop.in app/data/*.metainfo.xml.in
