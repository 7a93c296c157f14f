#!/bin/sh
# Refreshes docs/quiz-question.png: the first question of a quiz as a student sees it in
# the virtual classroom, its graph from the real program and its blanks as empty boxes
# (a page laid out like a Moodle question), drawn by headless Chromium.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh chromium python3
make --no-print-directory build

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LC_ALL=es_ES.UTF-8 ./build/app/distancia-tiempo --quiz 1 --seed 2026 --output "$work/quiz.xml"

python3 - "$work" <<'PYTHON'
import base64, html, pathlib, re, sys
work = pathlib.Path(sys.argv[1])
xml = (work / "quiz.xml").read_text(encoding="utf-8")
name = html.unescape(re.findall(r"<name>\s*<text>(.*?)</text>", xml)[0])
text = re.search(r"<questiontext format=\"html\">\s*<text><!\[CDATA\[(.*?)\]\]></text>", xml, re.S)[1]
for file, data in re.findall(r'<file name="([^"]*)" path="/" encoding="base64">([^<]*)</file>', xml):
    (work / file).write_bytes(base64.b64decode(data))
    text = text.replace("@@PLUGINFILE@@/" + file, file)
# Moodle shows each numerical blank as a short text box.
text = re.sub(r"\{1:NUMERICAL:[^}]*\}", '<input type="text" size="7">', text)
(work / "question.html").write_text(f"""<!DOCTYPE html>
<html lang="es"><head><meta charset="utf-8"><style>
body {{ font: 15px "Liberation Sans", sans-serif; margin: 12px; background: #fff; color: #1d2125; }}
.que {{ display: flex; gap: 12px; width: 760px; }}
.info {{ width: 110px; padding: 8px; background: #f8f9fa; border: 1px solid #dee2e6; font-size: 13px; }}
.info h3 {{ margin: 0 0 6px; font-size: 15px; }}
.formulation {{ flex: 1; padding: 4px 14px; background: #e7f3f5; border: 1px solid #b8dce2; border-radius: 4px; }}
input {{ font: inherit; padding: 2px 4px; border: 1px solid #8f959e; border-radius: 3px; }}
</style></head><body><div class="que">
<div class="info"><h3>Pregunta 1</h3>Sin responder aún<br>Puntúa como 10,00</div>
<div class="formulation">{text}</div></div></body></html>
""", encoding="utf-8")
print(name)
PYTHON

chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=800,640 \
    --screenshot="$work/shot.png" "file://$work/question.html" 2>/dev/null
mkdir -p docs
cp "$work/shot.png" docs/quiz-question.png
echo "docs/quiz-question.png"
