"""Writes a language's catalogue for the page as JSON, each msgid to its translation,
from the compiled catalogue (.mo) that msgfmt makes of the language's PO file, read
with Python's own gettext.

Usage: catalogue-json.py CATALOGUE.mo OUTPUT.json
"""
import gettext
import json
import sys


def main(compiled, output):
    with open(compiled, "rb") as source:
        catalogue = gettext.GNUTranslations(source)
    # The empty msgid is the catalogue's header, not a text of the page; texts with plural
    # forms, keyed by (msgid, form), are the command line's reports, which the page has none of.
    texts = {msgid: text for msgid, text in catalogue._catalog.items()
             if msgid and isinstance(msgid, str)}
    with open(output, "w", encoding="utf-8") as target:
        json.dump(texts, target, ensure_ascii=False, sort_keys=True, separators=(",", ":"))


if __name__ == "__main__":
    main(*sys.argv[1:])
