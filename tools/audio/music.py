"""Recipes for the music tracks (TRACKS), in music number order. Each track is written as notes
on a beat grid and rendered as an exact loop: whatever rings past the last bar is folded onto
the start, so the jump back is seamless."""
import math
import random
from functools import lru_cache

from synth import (SR, add, additive, count, curve, decay, echo, env, highpass, karplus, loop_fold,
                   lowpass, mix, modal, mul, noise, osc, reverb, scale)


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# --- instruments: (midi, seconds held) -> samples at unit level, release included -----------

@lru_cache(maxsize=None)
def pad(midi, dur):
    """Two slightly detuned soft voices with a slow swell."""
    f = hz(midi)
    total = dur + 1.2
    parts = ((1, 1.0), (2, 0.3), (3, 0.1))
    x = mix(additive(f * 0.998, total, parts), additive(f * 1.0025, total, parts, phase=0.3))
    return tuple(mul(x, env([(0, 0), (0.9, 0.5), (dur, 0.42), (total, 0)], total)))


@lru_cache(maxsize=None)
def musicbox(midi, dur):
    """A plucked comb tooth: near-harmonic partials dying away, the higher ones faster."""
    f = hz(midi)
    ring = 3.0
    x = modal([(f, 1.0, 0.7), (f * 2.0, 0.3, 0.35), (f * 3.01, 0.12, 0.2), (f * 5.43, 0.05, 0.08)], ring)
    return tuple(x)


@lru_cache(maxsize=None)
def bell(midi, dur):
    f = hz(midi)
    x = modal([(f, 1.0, 0.5), (f * 2.0, 0.35, 0.3), (f * 3.0, 0.15, 0.15), (f * 4.2, 0.1, 0.08)], 1.6)
    return tuple(x)


@lru_cache(maxsize=None)
def epiano(midi, dur):
    """Two-operator FM tine: bright at the strike, mellow as it sustains."""
    f = hz(midi)
    total = dur + 0.5
    n = count(total)
    w = 2 * math.pi * f / SR
    s = math.sin
    idx = decay(total, 0.25)
    x = [s(w * i + (0.15 + 1.3 * k) * s(w * i)) for i, k in zip(range(n), idx)]
    e = mul(decay(total, 1.2, 0.004), env([(0, 1), (dur, 1), (total, 0)], total))
    return tuple(mul(x, e))


@lru_cache(maxsize=None)
def flute(midi, dur):
    """Breathy sine lead with delayed vibrato."""
    f = hz(midi)
    total = dur + 0.2
    n = count(total)
    vib = [f * (1.0 + 0.006 * math.sin(2 * math.pi * 5.0 * i / SR) * min(1.0, i / (0.35 * SR)))
           for i in range(n)]
    x = additive(vib, total, ((1, 1.0), (2, 0.22), (3, 0.07)))
    breath = scale(highpass(lowpass(noise(total, midi), 3000), 900), 0.06)
    x = mix(x, breath)
    return tuple(mul(x, env([(0, 0), (0.07, 1.0), (dur, 0.8), (total, 0)], total)))


@lru_cache(maxsize=None)
def bass(midi, dur):
    f = hz(midi)
    total = dur + 0.15
    x = additive(f, total, ((1, 1.0), (2, 0.45), (3, 0.15)))
    return tuple(mul(x, env([(0, 0), (0.012, 1.0), (0.3, 0.7), (dur, 0.6), (total, 0)], total)))


@lru_cache(maxsize=None)
def pulse(midi, dur):
    """A short, slightly gritty low pulse for the suspense ostinato."""
    f = hz(midi)
    total = dur + 0.05
    x = additive(f, total, ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.25), (5, 0.15)))
    x = [math.tanh(1.8 * v) for v in x]
    return tuple(mul(x, mul(decay(total, 0.12, 0.005), env([(0, 1), (dur, 1), (total, 0)], total))))


@lru_cache(maxsize=None)
def strings(midi, dur, tremolo=0.0):
    """Bowed ensemble: a soft saw stack, vibrato, optional tremolo bowing."""
    f = hz(midi)
    total = dur + 0.6
    n = count(total)
    vib = [f * (1.0 + 0.004 * math.sin(2 * math.pi * 5.5 * i / SR)) for i in range(n)]
    x = additive(vib, total, tuple((k, 1.0 / k) for k in range(1, 9)))
    if tremolo:
        x = [v * (0.55 + 0.45 * math.sin(2 * math.pi * tremolo * i / SR)) for i, v in enumerate(x)]
    return tuple(mul(x, env([(0, 0), (0.5, 1.0), (dur, 0.9), (total, 0)], total)))


@lru_cache(maxsize=None)
def guitar(midi, dur):
    x = karplus(hz(midi), 1.4, seed=midi, damp=0.55, decay_gain=0.997)
    return tuple(mul(lowpass(x, 3500), env([(0, 1), (1.2, 0.8), (1.4, 0)], 1.4)))


@lru_cache(maxsize=None)
def tick(high):
    """A clock tick (high) or tock."""
    f = 3200 if high else 2500
    x = modal([(f, 1.0, 0.006), (f * 1.5, 0.5, 0.004), (f * 0.5, 0.4, 0.01)], 0.05)
    return tuple(x)


@lru_cache(maxsize=None)
def boom():
    """A deep hit: falling sine and low rumble."""
    d = 2.0
    body = mul(osc([(0, 70), (0.4, 38), (2.0, 34)], d), decay(d, 0.45, 0.004))
    rumble = mul(lowpass(lowpass(noise(d, 7), 180), 180), decay(d, 0.5, 0.01))
    return tuple(mix(body, scale(rumble, 3.0)))


@lru_cache(maxsize=None)
def swell(beats_len):
    """Rising filtered noise that leads into the next section."""
    d = beats_len
    x = lowpass(noise(d, 11), [(0, 300), (d, 5000)])
    return tuple(mul(x, env([(0, 0), (d * 0.9, 1.0), (d, 0)], d)))


@lru_cache(maxsize=None)
def shaker():
    x = highpass(noise(0.06, 13), 5000)
    return tuple(mul(x, env([(0, 0), (0.01, 1.0), (0.06, 0)], 0.06)))


@lru_cache(maxsize=None)
def kick():
    x = mul(osc([(0, 130), (0.08, 50)], 0.25), decay(0.25, 0.07, 0.002))
    return tuple(x)


# --- the sequencer --------------------------------------------------------------------------

class Track:
    """Notes on a beat grid, gathered on named buses that get their own effects at the end."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.loop = count(bars * beats_per_bar * self.beat)
        self.buses = {}

    def play(self, bus, sound, at_beat, gain=1.0):
        add(self.buses.setdefault(bus, []), sound, at_beat * self.beat, gain)

    def note(self, bus, instrument, midi, at_beat, beats, gain=1.0, *extra):
        held = round(beats * self.beat, 3)
        self.play(bus, instrument(midi, held, *extra), at_beat, gain)

    def render(self, bus_effects, room=0.8, wet=0.3):
        out = []
        for name, x in self.buses.items():
            fx = bus_effects.get(name)
            add(out, fx(x) if fx else x)
        out = reverb(out, room=room, damp=0.5, wet=wet, tail=3.0)
        return loop_fold(out, self.loop)


def melody(track, bus, instrument, notes, gain, *extra):
    for at, midi, beats in notes:
        track.note(bus, instrument, midi, at, beats, gain, *extra)


# --- BGM 0: title -----------------------------------------------------------------------------

def bgm_title():
    """A minor, 76 bpm: pad chords, a music-box melody with echo, soft bass roots."""
    t = Track(76, 16)
    am, fmaj7, dm9 = [57, 60, 64], [53, 57, 60, 64], [50, 53, 57, 64]
    e7, cg, bm7b5, esus = [52, 56, 59, 62], [55, 60, 64], [50, 53, 57, 59], [52, 57, 59]
    chords = [(am, 45), (fmaj7, 41), (dm9, 38), (e7, 40), (am, 45), (cg, 43), (fmaj7, 41), (e7, 40),
              ([50, 53, 57], 38), ([57, 60, 64], 48), (bm7b5, 47), (e7, 40),
              ([53, 57, 60], 41), ([50, 53, 57, 62], 38), (esus, 40), (e7, 40)]
    for bar, (chord, root) in enumerate(chords):
        for m in chord:
            t.note("pad", pad, m, bar * 4, 4, 0.16)
        t.note("bass", bass, root, bar * 4, 3, 0.32)
        t.note("bass", bass, root, bar * 4 + 3, 1, 0.16)
        # a faint high arpeggio in the even bars keeps the room alive
        if bar % 2 == 0:
            for k, m in enumerate(chord[:3]):
                t.note("sparkle", musicbox, m + 24, bar * 4 + 0.5 + k * 0.75, 0.5, 0.07)
    tune = [(0, 76, 1.5), (1.5, 69, .5), (2, 72, 1), (3, 71, 1),
            (4, 69, 3), (7, 72, 1),
            (8, 74, 1.5), (9.5, 77, .5), (10, 76, 1), (11, 74, 1),
            (12, 71, 2), (14, 68, 2),
            (16, 76, 1.5), (17.5, 81, .5), (18, 79, 1), (19, 76, 1),
            (20, 79, 1.5), (21.5, 76, .5), (22, 72, 2),
            (24, 77, 1), (25, 76, 1), (26, 74, 1), (27, 72, 1),
            (28, 71, 3),
            (32, 77, 1.5), (33.5, 76, .5), (34, 74, 2),
            (36, 72, 1.5), (37.5, 71, .5), (38, 69, 2),
            (40, 74, 1), (41, 77, 1), (42, 81, 1.5), (43.5, 80, .5),
            (44, 76, 2), (46, 71, 2),
            (48, 81, 1.5), (49.5, 79, .5), (50, 77, 1), (51, 76, 1),
            (52, 74, 1), (53, 77, 1), (54, 76, 2),
            (56, 69, 2), (58, 71, 2),
            (60, 68, 3)]
    melody(t, "lead", musicbox, tune, 0.42)
    beat = t.beat
    return t.render({"lead": lambda x: echo(x, beat * 0.75, 0.35, 0.35, tail=4.0),
                     "sparkle": lambda x: echo(x, beat * 1.5, 0.4, 0.5, tail=4.0)},
                    room=0.85, wet=0.4)


# --- BGM 1: conversation ----------------------------------------------------------------------

def bgm_talk():
    """F major, 88 bpm: electric piano comping, walking bass, a flute tune."""
    t = Track(88, 16)
    F, Am7, Bb, C7 = [57, 60, 65], [55, 60, 64], [57, 62, 65], [58, 64, 67]
    Dm7, Gm7, C = [57, 60, 65], [58, 62, 65], [55, 60, 64]
    prog = [(F, 41, 48), (Am7, 45, 52), (Bb, 46, 53), (C7, 36, 43), (F, 41, 48), (Dm7, 38, 45),
            (Gm7, 43, 50), (C7, 36, 43), (Bb, 46, 53), (C, 36, 43), (Am7, 45, 52), (Dm7, 38, 45),
            (Gm7, 43, 50), (C, 36, 43), (F, 41, 48), (C7, 36, 43)]
    for bar, (chord, root, fifth) in enumerate(prog):
        b0 = bar * 4
        for m in chord:
            t.note("keys", epiano, m, b0, 2.3, 0.16)
            t.note("keys", epiano, m, b0 + 2.5, 1.4, 0.11)
        t.note("bass", bass, root, b0, 1.8, 0.34)
        t.note("bass", bass, fifth, b0 + 2, 1.3, 0.26)
        t.note("bass", bass, root + 12 if bar % 2 else fifth - 5, b0 + 3.5, 0.45, 0.2)
    tune = [(0, 69, 1), (1, 72, 1), (2, 77, 1.5), (3.5, 76, .5),
            (4, 76, 2), (6, 72, 1), (7, 69, 1),
            (8, 74, 1.5), (9.5, 72, .5), (10, 70, 1), (11, 69, 1),
            (12, 67, 3),
            (16, 69, 1), (17, 72, 1), (18, 77, 1), (19, 79, 1),
            (20, 81, 2), (22, 77, 2),
            (24, 79, 1), (25, 77, 1), (26, 74, 1), (27, 70, 1),
            (28, 72, 3),
            (32, 74, 1), (33, 77, 1), (34, 81, 1.5), (35.5, 79, .5),
            (36, 79, 2), (38, 76, 2),
            (40, 72, 1), (41, 76, 1), (42, 79, 1), (43, 76, 1),
            (44, 77, 2), (46, 74, 2),
            (48, 70, 1), (49, 74, 1), (50, 79, 1.5), (51.5, 77, .5),
            (52, 76, 2), (54, 72, 2),
            (56, 69, 1), (57, 72, 1), (58, 77, 2),
            (60, 76, 2)]
    melody(t, "lead", flute, tune, 0.3)
    for bar in range(16):
        for k in range(4):
            t.play("perc", shaker(), bar * 4 + k + 0.5, 0.05)
    return t.render({}, room=0.7, wet=0.3)


# --- BGM 2: suspense --------------------------------------------------------------------------

def bgm_tense():
    """D minor, 96 bpm: a low pulsing ostinato, a ticking clock, dissonant string tremolo,
    booms with a rising swell into each half."""
    t = Track(96, 16)
    sections = [(38, [50, 57], [74, 75]), (46, [46, 53], [77, 78]),
                (43, [43, 50], [74, 75]), (45, [45, 52], [73, 76])]
    for s, (root, low, high) in enumerate(sections):
        b0 = s * 16
        for m in low:
            t.note("strings", strings, m, b0, 16, 0.12)
        for m in high:
            t.note("strings", strings, m, b0, 16, 0.05, 9.0)
        for k in range(32):
            m = root + 1 if k % 8 == 6 else root
            t.note("pulse", pulse, m, b0 + k * 0.5, 0.4, 0.3 if k % 2 == 0 else 0.2)
    for k in range(64):
        t.play("perc", tick(k % 2 == 0), k, 0.22)
    for b in (0, 32):
        t.play("fx", boom(), b, 0.55)
    for b in (28, 60):
        t.play("fx", swell(round(4 * t.beat, 3)), b, 0.08)
    stabs = [(18, 69, 0.5), (18.5, 70, 1.5), (50, 69, 0.5), (50.5, 70, 1.5),
             (40, 62, 0.5), (40.75, 63, 1.0), (8, 74, 0.5), (8.75, 73, 1.0)]
    melody(t, "stab", musicbox, stabs, 0.25)
    beat = t.beat
    return t.render({"stab": lambda x: echo(x, beat * 0.75, 0.45, 0.45, tail=4.0)}, room=0.8, wet=0.35)


# --- BGM 3: happy ending ----------------------------------------------------------------------

def bgm_happy():
    """C major, 104 bpm: strummed guitar, bass, kick and shaker, a bell tune."""
    t = Track(104, 16)
    C, G, Am, F, Em, G7 = [60, 64, 67], [59, 62, 67], [60, 64, 69], [60, 65, 69], [59, 64, 67], [59, 65, 67]
    prog = [(C, 36), (G, 43), (Am, 45), (F, 41), (C, 36), (G, 43), (F, 41), (G, 43),
            (F, 41), (G, 43), (Em, 40), (Am, 45), (F, 41), (G, 43), (C, 36), (G7, 43)]
    rnd = random.Random(5)
    for bar, (chord, root) in enumerate(prog):
        b0 = bar * 4
        for k in range(8):
            if k in (1, 5) and bar % 2:
                continue
            for j, m in enumerate(chord):
                t.note("guitar", guitar, m - 12 if j == 0 else m, b0 + k * 0.5 + j * 0.012, 0.5,
                       (0.16 if k % 2 == 0 else 0.1) * rnd.uniform(0.85, 1.0))
        for k in range(4):
            t.note("bass", bass, root if k % 2 == 0 else root + 7, b0 + k, 0.8, 0.3)
        t.play("perc", kick(), b0, 0.35)
        t.play("perc", kick(), b0 + 2, 0.3)
        for k in range(8):
            t.play("perc", shaker(), b0 + k * 0.5, 0.07 if k % 2 else 0.035)
    tune = [(0, 76, 1), (1, 79, 1), (2, 84, 1.5), (3.5, 83, .5),
            (4, 83, 1), (5, 79, 1), (6, 74, 2),
            (8, 84, 1), (9, 81, 1), (10, 76, 1), (11, 81, 1),
            (12, 81, 1.5), (13.5, 79, .5), (14, 77, 2),
            (16, 76, 1), (17, 79, 1), (18, 84, 1), (19, 88, 1),
            (20, 86, 2), (22, 83, 2),
            (24, 84, 1), (25, 81, 1), (26, 77, 1), (27, 81, 1),
            (28, 79, 3),
            (32, 81, 1), (33, 84, 1), (34, 81, 1), (35, 77, 1),
            (36, 79, 1), (37, 83, 1), (38, 86, 2),
            (40, 88, 1.5), (41.5, 86, .5), (42, 83, 2),
            (44, 84, 1), (45, 83, 1), (46, 81, 2),
            (48, 77, 1), (49, 81, 1), (50, 84, 1), (51, 81, 1),
            (52, 83, 1), (53, 86, 1), (54, 83, 2),
            (56, 84, 3),
            (60, 83, 1), (61, 79, 1), (62, 77, 1), (63, 74, 1)]
    melody(t, "lead", bell, tune, 0.3)
    return t.render({}, room=0.6, wet=0.25)


# Number, file stem, recipe, description (kept in step with docs/audio.md).
TRACKS = [
    (0, "title", bgm_title, "calm and mysterious: A minor pad, music-box tune with echo, soft bass"),
    (1, "talk", bgm_talk, "gentle and warm: F major electric piano, bass, flute tune, light shaker"),
    (2, "tense", bgm_tense, "suspense: low pulsing ostinato, clock ticks, dissonant tremolo strings, booms"),
    (3, "happy", bgm_happy, "happy ending: C major strummed guitar, bass, kick and shaker, bell tune"),
]
