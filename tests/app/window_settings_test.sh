#!/usr/bin/env bash
# The remembered window, end to end: a windowed run (on SDL's dummy video driver, whose one
# display is 1024 x 768) writes window.json beside the save, the next run opens with it, --size
# replaces its size, and a damaged file is ignored with a message and replaced at the end of the
# run.
# usage: window_settings_test.sh LOCKBOX
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fail() { echo "window settings test: $*" >&2; exit 1; }
run() { "$game" --data-dir "$data" --frames 3 "$@" >"$data/out.log" 2>&1 || { cat "$data/out.log"; fail "the game failed"; }; }
field() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$data/window.json" "$1"; }

# The first window has the design's shape, shrunk to fit the display with room for a title bar.
run
[ -f "$data/window.json" ] || fail "no window.json after a windowed run"
[ "$(field width)x$(field height)" = "405x720" ] || fail "first window: $(cat "$data/window.json")"
[ "$(field fullscreen)" = "False" ] || fail "first window full screen"
[ "$(stat -c %s "$data/window.json")" -lt 200 ] || fail "window.json is not small"

run --size 500x700
[ "$(field width)x$(field height)" = "500x700" ] || fail "--size not remembered: $(cat "$data/window.json")"
run
[ "$(field width)x$(field height)" = "500x700" ] || fail "the remembered size was not used: $(cat "$data/window.json")"
# --size is taken as it is, even beyond the display; a remembered size is fitted.
run --size 900x1600
[ "$(field width)x$(field height)" = "900x1600" ] || fail "--size was fitted: $(cat "$data/window.json")"
run
[ "$(field width)x$(field height)" = "405x720" ] || fail "a size beyond the display was not fitted: $(cat "$data/window.json")"

# Remembered full screen comes back full screen; the plain window's size is kept for later.
python3 -c 'import json,sys; json.dump({"width": 400, "height": 700, "fullscreen": True}, open(sys.argv[1], "w"))' "$data/window.json"
run
[ "$(field fullscreen)" = "True" ] || fail "full screen was not remembered: $(cat "$data/window.json")"
[ "$(field width)x$(field height)" = "400x700" ] || fail "the plain window's size was lost: $(cat "$data/window.json")"

printf '{"width": "wide", "height": 900' >"$data/window.json"
run
grep -q "window settings $data/window.json ignored" "$data/out.log" || { cat "$data/out.log"; fail "no message about the damaged file"; }
[ "$(field width)x$(field height)" = "405x720" ] || fail "the damaged file was not replaced: $(cat "$data/window.json")"
# The save record never holds any of it.
[ ! -e "$data/save.bin" ] || [ "$(stat -c %s "$data/save.bin")" -eq 37 ] || fail "save.bin changed size"
echo "window settings test: passed"
