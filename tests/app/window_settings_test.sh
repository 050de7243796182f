#!/usr/bin/env bash
# The remembered window, end to end: a windowed run (on SDL's offscreen video driver) writes
# window.json beside the save, the next run opens with it, --size replaces its size, and a damaged
# file is ignored with a message and replaced at the end of the run.
# usage: window_settings_test.sh LOCKBOX
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail() { echo "window settings test: $*" >&2; exit 1; }
run() { "$game" --data-dir "$data" --frames 3 "$@" >"$data/out.log" 2>&1 || { cat "$data/out.log"; fail "the game failed"; }; }
field() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$data/window.json" "$1"; }

run
[ -f "$data/window.json" ] || fail "no window.json after a windowed run"
[ "$(field width)x$(field height)" = "540x960" ] || fail "first window: $(cat "$data/window.json")"
[ "$(field fullscreen)" = "False" ] || fail "first window full screen"
[ "$(stat -c %s "$data/window.json")" -lt 200 ] || fail "window.json is not small"

run --size 600x800
[ "$(field width)x$(field height)" = "600x800" ] || fail "--size not remembered: $(cat "$data/window.json")"
run
[ "$(field width)x$(field height)" = "600x800" ] || fail "the remembered size was not used: $(cat "$data/window.json")"

# Remembered full screen comes back full screen; the plain window's size is kept for later.
python3 -c 'import json,sys; json.dump({"width": 640, "height": 900, "fullscreen": True}, open(sys.argv[1], "w"))' "$data/window.json"
run
[ "$(field fullscreen)" = "True" ] || fail "full screen was not remembered: $(cat "$data/window.json")"
[ "$(field width)x$(field height)" = "640x900" ] || fail "the plain window's size was lost: $(cat "$data/window.json")"

printf '{"width": "wide", "height": 900' >"$data/window.json"
run
grep -q "window settings $data/window.json ignored" "$data/out.log" || { cat "$data/out.log"; fail "no message about the damaged file"; }
[ "$(field width)x$(field height)" = "540x960" ] || fail "the damaged file was not replaced: $(cat "$data/window.json")"
# The save record never holds any of it.
[ ! -e "$data/save.bin" ] || [ "$(stat -c %s "$data/save.bin")" -eq 37 ] || fail "save.bin changed size"
echo "window settings test: passed"
