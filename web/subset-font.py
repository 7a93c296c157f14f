"""Makes the page's font from Liberation Sans: only the characters the page shows, as
WOFF2, and named "Distancia Tiempo Sans", since the SIL Open Font License reserves the
name Liberation for the unmodified font.

Usage: subset-font.py SOURCE.ttf OUTPUT.woff2
"""
import logging
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Basic Latin, Latin-1 (Spanish accents, ¿, ¡, º), the capital delta of the worked
# solution's Δt and Δd, dashes, quotes, bullet, ellipsis, euro and minus.
UNICODES = "U+0020-007E,U+00A0-00FF,U+0394,U+2013-2014,U+2018-201E,U+2022,U+2026,U+20AC,U+2212"
FAMILY = "Distancia Tiempo Sans"


def main(source, output):
    # Tables it drops, such as FontForge's time stamps, are no loss.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern"]
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    # The source's own time stamp, so that the same font comes out of every build.
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=subset.parse_unicodes(UNICODES))
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID == 4:
            record.string = FAMILY + " Regular"
        elif record.nameID in (3, 6):
            record.string = FAMILY.replace(" ", "") + "-Regular"
    font.flavor = "woff2"
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
