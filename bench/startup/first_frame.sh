#!/usr/bin/env bash
# Start-up side by side: the game's first full frame (the boot screen) against the engine's
# gallery scene, each a fresh headless process from an empty data folder, alternating, RUNS times.
# usage: bench/startup/first_frame.sh [BUILD_DIR] [RUNS]    (defaults: build, 9)
# Prints each scene's median time from the start of the process to its first full frame, and the
# ratio game / gallery (the target is at most 1.5).
set -euo pipefail
build=${1:-build}
runs=${2:-9}
game="$build/lockbox"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# One run: the milliseconds of its "first full frame" line.
first_frame() {
  rm -rf "$data/d"
  "$game" --headless --data-dir "$data/d" --frames 240 "$@" 2>/dev/null |
    sed -n 's/^first full frame: \([0-9.]*\) ms.*/\1/p'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

: >"$data/game"
: >"$data/gallery"
for ((i = 0; i < runs; i++)); do
  first_frame >>"$data/game"
  first_frame --scene Gallery >>"$data/gallery"
done
if [ "$(wc -l <"$data/game")" -ne "$runs" ] || [ "$(wc -l <"$data/gallery")" -ne "$runs" ]; then
  echo "a run did not reach its first full frame" >&2
  exit 1
fi
g=$(median <"$data/game")
s=$(median <"$data/gallery")
printf 'first full frame, median of %d runs each:\n' "$runs"
printf '  game (boot screen)  %7.1f ms\n' "$g"
printf '  gallery             %7.1f ms\n' "$s"
awk -v g="$g" -v s="$s" 'BEGIN { r = g / s; printf "  game / gallery      %7.2f (target at most 1.50: %s)\n", r, r <= 1.5 ? "met" : "NOT met" }'
