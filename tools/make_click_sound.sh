#!/usr/bin/env bash
# Makes the gallery's click sound (assets/audio/click.ogg and click.wav) with sox: 60 ms of a
# 1.8 kHz tone with a fast attack and decay. Run again only to change the sound.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/audio
mkdir -p "$out"
effect=(synth 0.06 sine 1800 fade q 0.002 0.06 0.054 gain -4)
sox -n -r 44100 -c 1 -b 16 "$out/click.wav" "${effect[@]}"
sox -n -r 44100 -c 1 -C 3 "$out/click.ogg" "${effect[@]}"
