#!/bin/sh
# Refreshes docs/screenshot.png: the real program in a virtual X display, after a press
# of "Nuevo Ejemplo" and one of "Calcula"; then docs/solution-step.png, the fifth step of
# "Cómo se resuelve" (F1) on the same example, its window below the program's.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh xvfb xauth xdotool imagemagick
make --no-print-directory build

display=:97
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY="$display"
sleep 1

./build/app/distancia-tiempo &
program=$!
window=$(xdotool search --sync --onlyvisible --name "Distancia/ Tiempo" | head -n 1)
xdotool mousemove --window "$window" 32 100 click 1   # Nuevo Ejemplo
xdotool mousemove --window "$window" 32 160 click 1   # Calcula
xdotool mousemove 700 550
sleep 1
mkdir -p docs
import -window "$window" docs/screenshot.png
echo "docs/screenshot.png"

xdotool key --window "$window" F1
steps=$(xdotool search --sync --onlyvisible --name "Cómo se resuelve" | head -n 1)
xdotool windowfocus --sync "$steps" key Right Right Right Right
sleep 1
import -window root -crop 600x560+0+0 docs/solution-step.png
echo "docs/solution-step.png"
