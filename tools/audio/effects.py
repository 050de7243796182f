"""Recipes for the 23 sound effects, in sound-effect number order (EFFECTS)."""
import random

from synth import (add, additive, bandpass, bubble, count, crackle, curve, decay, env, highpass,
                   lowpass, mix, modal, mul, noise, osc, resonate, reverb, scale, silence, SR)


# --- shared parts ---------------------------------------------------------------------------

def chime(freq, dur, tau, partials=((1, 1.0), (2, 0.25), (3, 0.08)), attack=0.003):
    """A soft struck tone for the interface sounds."""
    return mul(additive(freq, dur, partials), decay(dur, tau, attack))


def knock(f, seed, dur=0.3, bright=1.0, damp=1.0):
    """Wood hitting wood: a few inharmonic plate modes, a contact click and a low thump."""
    body = modal([(f, 1.0, 0.06 * damp), (f * 2.31, 0.55, 0.035 * damp),
                  (f * 3.87, 0.3 * bright, 0.02 * damp), (f * 5.9, 0.15 * bright, 0.012 * damp)], dur)
    click = mul(bandpass(noise(0.012, seed), 2500 * bright, 0.8), decay(0.012, 0.002))
    thump = mul(osc([(0, f * 0.8), (0.06, f * 0.45)], dur), decay(dur, 0.035, 0.001))
    return mix(body, scale(click, 0.7), scale(thump, 0.9))


def metal_click(f, seed, dur=0.08, ring=1.0):
    """A small metal part snapping: high inharmonic modes and a bright tick."""
    body = modal([(f, 1.0, 0.012 * ring), (f * 1.62, 0.7, 0.009 * ring),
                  (f * 2.41, 0.5, 0.007 * ring), (f * 3.3, 0.3, 0.005 * ring)], dur)
    tick = mul(highpass(noise(0.006, seed), 3000), decay(0.006, 0.0008))
    return mix(body, scale(tick, 0.8))


def friction(dur, seed, fc, q=0.9, grit=400):
    """Something rubbing: band-passed noise roughened by random grains."""
    y = bandpass(noise(dur, seed), fc, q)
    g = crackle(dur, grit, seed + 1, 0.002)
    return [v * (0.55 + 0.9 * k) for v, k in zip(y, g)]


def creak(dur, rate, seed, body, jitter=0.2):
    """Stick-slip: an irregular pulse train (rate in pulses per second, breakpoints) ringing
    the resonances of a wooden body."""
    rnd = random.Random(seed)
    n = count(dur)
    r = curve(rate, n)
    x = [0.0] * n
    i = 0.0
    while True:
        i += SR / max(5.0, r[min(n - 1, int(i))]) * (1.0 + rnd.uniform(-jitter, jitter))
        if i >= n:
            break
        x[int(i)] = rnd.uniform(0.4, 1.0)
    return lowpass(resonate(x, body), 5000)


def whoosh(dur, seed, fc, shape):
    """Air moved by a door: low-passed noise under an envelope."""
    return mul(lowpass(noise(dur, seed), fc), env(shape, dur))


def bubbles(dur, seed, rate, fmin, fmax, tau=(0.01, 0.04), rise=(1.5, 5.0), level=None):
    """Many bubbles at random times (rate per second, breakpoints allowed) and pitches."""
    rnd = random.Random(seed)
    out = silence(dur)
    n = count(dur)
    r = curve(rate, n)
    lv = curve(level if level is not None else 1.0, n)
    t = 0.0
    while t < dur:
        i = min(n - 1, count(t))
        t += rnd.expovariate(max(1.0, r[i]))
        if t >= dur:
            break
        f0 = fmin * (fmax / fmin) ** rnd.random()
        tk = rnd.uniform(*tau)
        b = bubble(f0, min(5 * tk, 0.25), rnd.uniform(*rise), tk)
        add(out, b, t, rnd.uniform(0.3, 1.0) * lv[min(n - 1, count(t))])
    return out[:n]


WOOD_DOOR = [(520, 1.0, 0.012), (1150, 0.8, 0.010), (1900, 0.5, 0.008), (2900, 0.3, 0.006)]
HINGE = [(880, 1.0, 0.010), (1650, 0.7, 0.008), (2600, 0.45, 0.006), (3800, 0.25, 0.004)]
DRAWER_BOX = [(240, 1.0, 0.02), (520, 0.7, 0.015), (830, 0.5, 0.012), (1400, 0.3, 0.008)]


# --- the recipes ----------------------------------------------------------------------------

def se_ok():
    out = []
    add(out, chime(1046.5, 0.3, 0.08), 0.0, 0.8)
    add(out, chime(1568.0, 0.35, 0.1), 0.07)
    return reverb(out, room=0.3, wet=0.15, tail=0.15)


def se_cancel():
    tri = ((1, 1.0), (3, 0.11), (5, 0.04))
    out = []
    add(out, chime(784.0, 0.25, 0.06, tri), 0.0)
    add(out, chime(523.3, 0.3, 0.08, tri), 0.08, 0.9)
    return reverb(out, room=0.3, wet=0.12, tail=0.12)


def se_cursor():
    return chime(1318.5, 0.12, 0.025, ((1, 1.0), (2, 0.2)), attack=0.002)


def se_page():
    dur = 0.5
    rustle = highpass(noise(dur, 31), 1500)
    rustle = bandpass(rustle, [(0, 2500), (0.25, 5000), (0.5, 3000)], 0.8)
    grit = crackle(dur, 260, 32, 0.003)
    rustle = [v * (0.3 + 1.2 * g) for v, g in zip(rustle, grit)]
    rustle = mul(rustle, env([(0, 0), (0.08, 0.5), (0.26, 1.0), (0.4, 0.4), (0.5, 0)], dur))
    swish = whoosh(dur, 33, 1200, [(0, 0), (0.2, 0.2), (0.32, 0.7), (0.45, 0)])
    flap = mul(lowpass(noise(0.08, 34), 900), decay(0.08, 0.015, 0.004))
    out = mix(rustle, scale(swish, 0.8))
    add(out, flap, 0.4, 0.6)
    return out


def se_balloon():
    # a short rubbery squeak, then the pop
    sq_dur = 0.22
    sq = osc([(0, 620), (0.1, 880), (0.22, 700)], sq_dur, "saw")
    sq = bandpass(sq, 1400, 1.5)
    rough = crackle(sq_dur, 90, 41, 0.006)
    sq = [v * (0.4 + 0.6 * g) for v, g in zip(sq, rough)]
    sq = mul(sq, env([(0, 0), (0.03, 1), (0.18, 0.8), (0.22, 0)], sq_dur))
    pop = mul(noise(0.15, 42), decay(0.15, 0.009, 0.0005))
    pop = mix(highpass(pop, 300), scale(lowpass(pop, 1200), 0.8))
    thump = mul(osc([(0, 140), (0.05, 60)], 0.15), decay(0.15, 0.03, 0.001))
    out = []
    add(out, sq, 0.0, 0.2)
    add(out, pop, 0.27)
    add(out, thump, 0.27, 0.6)
    return reverb(out, room=0.5, wet=0.3, tail=0.35)


def se_door_open():
    dur = 1.45
    out = []
    add(out, metal_click(2200, 51, 0.1), 0.0, 0.25)
    add(out, knock(150, 52, 0.2, bright=0.6, damp=0.6), 0.005, 0.15)
    cr = creak(1.25, [(0, 15), (0.3, 140), (0.6, 220), (0.95, 110), (1.25, 20)], 53, WOOD_DOOR)
    cr = mul(cr, env([(0, 0), (0.2, 0.7), (0.6, 1.0), (1.0, 0.7), (1.25, 0)], 1.25))
    add(out, cr, 0.12, 6.0)
    add(out, whoosh(1.2, 54, 400, [(0, 0), (0.6, 1.0), (1.2, 0)]), 0.2, 0.3)
    return reverb(out[:count(dur)], room=0.6, wet=0.3, tail=0.4)


def se_bath():
    dur = 1.7
    hit = mul(lowpass(noise(0.6, 61), [(0, 6000), (0.4, 700)]), decay(0.6, 0.12, 0.005))
    plunge = mul(osc([(0, 90), (0.15, 45)], 0.4), decay(0.4, 0.08, 0.003))
    bub = bubbles(1.5, 62, [(0, 120), (0.5, 40), (1.5, 6)], 300, 1500,
                  level=[(0, 1.0), (1.5, 0.3)])
    drips = bubbles(1.1, 63, 6, 1200, 2800, tau=(0.008, 0.02), rise=(4, 8))
    out = []
    add(out, hit)
    add(out, plunge, 0.0, 0.8)
    add(out, bub, 0.02, 0.5)
    add(out, drips, 0.5, 0.25)
    return reverb(out[:count(dur)], room=0.75, damp=0.3, wet=0.4, tail=0.6)


def _slide(dur, seed, fc, shape, grit=400):
    f = friction(dur, seed, fc, 0.9, grit)
    f = mix(scale(f, 0.6), resonate(f, DRAWER_BOX))
    return mul(f, env(shape, dur))


def se_drawer_close():
    out = []
    add(out, _slide(0.34, 71, [(0, 900), (0.34, 650)], [(0, 0), (0.05, 0.6), (0.3, 1.0), (0.34, 0)]))
    add(out, knock(110, 72, 0.35), 0.33, 1.4)
    add(out, knock(420, 73, 0.08, bright=1.5, damp=0.3), 0.355, 0.25)
    add(out, knock(510, 74, 0.08, bright=1.5, damp=0.3), 0.385, 0.15)
    return reverb(out, room=0.4, wet=0.2, tail=0.2)


def se_drawer_open():
    out = []
    add(out, knock(160, 81, 0.15, damp=0.6), 0.0, 0.5)
    add(out, _slide(0.48, 82, [(0, 600), (0.48, 950)], [(0, 0), (0.08, 1.0), (0.38, 0.8), (0.48, 0)]),
        0.03)
    add(out, knock(130, 83, 0.3, damp=0.8), 0.5, 0.9)
    add(out, knock(470, 84, 0.08, bright=1.5, damp=0.3), 0.52, 0.2)
    return reverb(out, room=0.4, wet=0.2, tail=0.2)


def _tap_stream(dur, seed):
    hiss = bandpass(noise(dur, seed), 2800, 0.7)
    wobble = lowpass(noise(dur, seed + 1), 12)
    hiss = [v * (0.6 + 6.0 * w) for v, w in zip(hiss, wobble)]
    hi = bubbles(dur, seed + 2, 160, 900, 3000, tau=(0.006, 0.02), rise=(2, 6))
    low = bubbles(dur, seed + 3, 40, 400, 900, tau=(0.01, 0.03))
    return mix(scale(hiss, 0.5), scale(hi, 0.35), scale(low, 0.3))


def se_jaguchi():
    dur = 1.5
    squeak = creak(0.2, [(0, 200), (0.2, 320)], 91, HINGE, jitter=0.1)
    squeak = mul(squeak, env([(0, 0), (0.05, 1), (0.17, 0.8), (0.2, 0)], 0.2))
    out = []
    add(out, squeak, 0.0, 0.6)
    stream = mul(_tap_stream(1.3, 92), env([(0, 0), (0.12, 1.0), (1.0, 0.9), (1.3, 0)], 1.3))
    add(out, stream, 0.18)
    return reverb(out[:count(dur)], room=0.5, wet=0.25, tail=0.3)


def se_key():
    out = []
    scrape = mul(friction(0.16, 101, 4200, 3.0, 200), env([(0, 0), (0.02, 1), (0.14, 0.7), (0.16, 0)], 0.16))
    add(out, scrape, 0.0, 0.5)
    for k, t in enumerate((0.03, 0.065, 0.1, 0.135)):
        add(out, metal_click(4800 + 300 * k, 102 + k, 0.05, 0.6), t, 0.35)
    add(out, metal_click(2600, 110, 0.1), 0.3, 0.8)
    bolt = mix(modal([(700, 1.0, 0.03), (1300, 0.6, 0.02), (2300, 0.4, 0.015), (3400, 0.2, 0.01)], 0.25),
               scale(knock(150, 111, 0.25, damp=0.5), 0.8))
    add(out, bolt, 0.42)
    add(out, metal_click(3100, 112, 0.08), 0.425, 0.5)
    return reverb(out, room=0.4, wet=0.15, tail=0.2)


def se_door_ng():
    out = []
    rnd = random.Random(111)
    for k, (t, a) in enumerate(((0.0, 1.0), (0.11, 0.85), (0.22, 0.95), (0.36, 0.6))):
        add(out, knock(95 * rnd.uniform(0.95, 1.05), 120 + k, 0.22, bright=0.8, damp=0.7), t, a)
        add(out, metal_click(1800 * rnd.uniform(0.95, 1.08), 130 + k, 0.08, 1.3), t + 0.004, 0.45 * a)
    return reverb(out, room=0.5, wet=0.25, tail=0.25)


def se_water():
    dur = 1.2
    pour = lowpass(noise(dur, 121), 1100)
    gurgle = lowpass(noise(dur, 122), 8)
    pour = [v * (0.5 + 8.0 * abs(g)) for v, g in zip(pour, gurgle)]
    bub = bubbles(dur, 123, 70, 350, 1200, tau=(0.012, 0.04), rise=(1.0, 3.5))
    shape = env([(0, 0), (0.08, 1.0), (0.9, 0.85), (1.2, 0)], dur)
    out = mul(mix(scale(pour, 0.6), scale(bub, 0.6)), shape)
    return reverb(out, room=0.5, wet=0.2, tail=0.3)


def se_reizouko_close():
    out = []
    add(out, whoosh(0.22, 131, 500, [(0, 0), (0.18, 1.0), (0.22, 0.3)]), 0.0, 0.5)
    thud = modal([(70, 1.0, 0.05), (140, 0.6, 0.03), (260, 0.4, 0.02), (430, 0.2, 0.012)], 0.3)
    add(out, lowpass(thud, 900), 0.2)
    seal = mul(lowpass(noise(0.05, 132), 2000), decay(0.05, 0.01, 0.002))
    add(out, seal, 0.2, 0.5)
    for k, (t, f) in enumerate(((0.24, 2800), (0.29, 3400), (0.33, 3100))):
        glass = modal([(f, 1.0, 0.08), (f * 1.53, 0.5, 0.05), (f * 2.17, 0.3, 0.03)], 0.3)
        add(out, glass, t, 0.12 - 0.02 * k)
    return reverb(out, room=0.4, wet=0.2, tail=0.2)


def se_reizouko_open():
    dur = 1.35
    out = []
    pop = mul(osc([(0, 80), (0.04, 260)], 0.12), decay(0.12, 0.03, 0.002))
    peel = mul(lowpass(noise(0.07, 141), 1500), crackle(0.07, 500, 142, 0.002))
    add(out, pop)
    add(out, peel, 0.0, 0.7)
    add(out, whoosh(0.35, 143, 450, [(0, 0), (0.12, 1.0), (0.35, 0)]), 0.04, 0.5)
    hum_dur = 1.25
    hum = additive(100, hum_dur, ((1, 1.0), (2, 0.6), (3, 0.4), (4, 0.2), (6, 0.1), (12, 0.06)))
    wob = osc(1.3, hum_dur)
    hum = [v * (0.9 + 0.1 * w) for v, w in zip(hum, wob)]
    hum = mul(hum, env([(0, 0), (0.2, 1.0), (1.0, 1.0), (1.25, 0)], hum_dur))
    add(out, hum, 0.1, 0.18)
    return out[:count(dur)]


def se_spana():
    def clank(seed, amp_hi):
        f = 620
        return mix(modal([(f, 1.0, 0.25), (f * 2.76, 0.7, 0.18), (f * 5.40, 0.45 * amp_hi, 0.12),
                          (f * 8.93, 0.3 * amp_hi, 0.08), (2430, 0.3, 0.05)], 0.9),
                   scale(mul(highpass(noise(0.006, seed), 2000), decay(0.006, 0.001)), 0.8))
    out = []
    add(out, clank(151, 1.0))
    add(out, clank(152, 0.6), 0.14, 0.45)
    add(out, clank(153, 0.4), 0.23, 0.2)
    return reverb(out, room=0.4, wet=0.15, tail=0.2)


def se_switch():
    def snap(f, seed):
        return mix(modal([(f, 1.0, 0.008), (f * 1.72, 0.6, 0.006), (f * 2.6, 0.4, 0.005)], 0.06),
                   scale(mul(bandpass(noise(0.006, seed), 3500, 1.0), decay(0.006, 0.0015)), 1.0),
                   scale(mul(osc(180, 0.06), decay(0.06, 0.015, 0.001)), 0.6))
    out = []
    add(out, snap(2200, 161), 0.0, 0.35)
    add(out, snap(1800, 162), 0.018)
    return out + silence(0.06)


def se_tana_close():
    out = []
    cr = creak(0.24, [(0, 60), (0.24, 150)], 171, HINGE)
    add(out, mul(cr, env([(0, 0), (0.06, 1), (0.2, 0.8), (0.24, 0)], 0.24)), 0.0, 0.5)
    add(out, knock(180, 172, 0.3, bright=1.2), 0.26)
    add(out, metal_click(3000, 173, 0.06), 0.265, 0.35)
    return reverb(out, room=0.4, wet=0.2, tail=0.2)


def se_tana_open():
    out = []
    add(out, metal_click(2800, 181, 0.06), 0.0, 0.4)
    add(out, knock(200, 182, 0.12, bright=1.2, damp=0.5), 0.0, 0.4)
    cr = creak(0.42, [(0, 40), (0.2, 180), (0.42, 100)], 183, HINGE)
    add(out, mul(cr, env([(0, 0), (0.08, 1), (0.33, 0.8), (0.42, 0)], 0.42)), 0.04, 0.8)
    add(out, whoosh(0.4, 184, 600, [(0, 0), (0.2, 1.0), (0.4, 0)]), 0.05, 0.3)
    return reverb(out, room=0.4, wet=0.2, tail=0.2)


def se_tv():
    dur = 1.2
    out = []
    add(out, metal_click(1500, 191, 0.08, 1.5), 0.0, 0.6)
    add(out, knock(140, 192, 0.15, damp=0.5), 0.0, 0.4)
    degauss = additive([(0, 100), (0.4, 96)], 0.5, ((1, 1.0), (2, 0.7), (3, 0.5), (5, 0.3), (7, 0.15)))
    add(out, mul(degauss, decay(0.5, 0.12, 0.01)), 0.03, 0.6)
    static = bandpass(noise(0.7, 193), 3000, 0.5)
    grit = crackle(0.7, 900, 194, 0.001)
    static = [v * (0.5 + 0.8 * g) for v, g in zip(static, grit)]
    static = mul(static, env([(0, 0), (0.03, 1.0), (0.3, 0.5), (0.7, 0)], 0.7))
    add(out, static, 0.05, 0.8)
    tone = mul(additive(1000, 0.8, ((1, 1.0), (2, 0.15))), env([(0, 0), (0.03, 1), (0.65, 1), (0.8, 0)], 0.8))
    add(out, tone, 0.35, 0.4)
    return out[:count(dur)]


VOWEL_A = [(800, 1.0, 0.004), (1200, 0.5, 0.0035), (2500, 0.25, 0.0027), (3500, 0.1, 0.002)]


def se_warai():
    bursts = ((0.0, 0.1, 330), (0.14, 0.095, 360), (0.27, 0.09, 345), (0.39, 0.09, 320),
              (0.5, 0.085, 300), (0.62, 0.12, 280))
    dur = 0.8
    voiced = silence(dur)
    breath = silence(dur)
    rnd = random.Random(201)
    for k, (t, d, f0) in enumerate(bursts):
        amp = 1.0 - 0.1 * k
        f = [(0, f0 * 1.04), (d * 0.3, f0), (d, f0 * 0.86)]
        partials = tuple((h, 1.0 / h) for h in range(1, 16))
        v = additive(f, d, partials, phase=rnd.random())
        v = mul(v, env([(0, 0), (0.015, 1.0), (d * 0.5, 0.7), (d * 0.8, 0)], d))
        add(voiced, v, t + 0.02, amp)
        h = mul(noise(0.05, 210 + k), env([(0, 0), (0.01, 1), (0.035, 0.6), (0.05, 0)], 0.05))
        add(breath, h, t, 0.6 * amp)
    src = lowpass(lowpass(mix(voiced, breath), 4500), 4500)
    out = resonate(src, VOWEL_A)
    return reverb(out, room=0.3, wet=0.08, tail=0.2)


def se_button_click():
    tick = mul(bandpass(noise(0.005, 211), 3000, 2.0), decay(0.005, 0.001))
    out = []
    add(out, tick, 0.0, 0.8)
    add(out, chime(2093.0, 0.1, 0.015, ((1, 1.0), (2, 0.15))), 0.002, 0.6)
    add(out, mul(osc(500, 0.05), decay(0.05, 0.008, 0.001)), 0.0, 0.4)
    return out


def se_clear():
    bell = ((1, 1.0), (2, 0.4), (3, 0.2), (4.2, 0.1))
    out = []
    for k, f in enumerate((523.3, 659.3, 784.0, 1046.5, 1318.5)):
        add(out, chime(f, 0.6, 0.25, bell, 0.004), 0.09 * k, 0.7)
    for f in (1046.5, 1318.5, 1568.0):
        add(out, chime(f, 1.3, 0.45, bell, 0.006), 0.5, 0.45)
    add(out, chime(2093.0, 0.5, 0.15, bell), 0.56, 0.25)
    add(out, chime(3136.0, 0.5, 0.12, bell), 0.63, 0.2)
    return reverb(out, room=0.6, wet=0.3, tail=0.3)[:count(2.0)]


# Number, file stem, recipe, what it is made of (kept in step with docs/audio.md).
EFFECTS = [
    (0, "ok", se_ok, "two rising chime notes C6-G6"),
    (1, "cancel", se_cancel, "two falling soft triangle notes G5-C5"),
    (2, "cursor", se_cursor, "one short E6 blip"),
    (3, "page", se_page, "band-passed paper rustle with crackle grains, an air swish, a soft flap"),
    (4, "balloon", se_balloon, "a short rubber squeak, then a noise pop with a low thump and room echo"),
    (5, "door_open", se_door_open, "latch click, stick-slip creak through wooden door modes, air whoosh"),
    (6, "bath", se_bath, "low-pass swept splash, low plunge, dense then thinning bubbles, drips, bathroom reverb"),
    (7, "hikidashi_close", se_drawer_close, "wooden friction slide, then a heavy wood thunk and a rattle"),
    (8, "hikidashi_open", se_drawer_open, "release knock, rising friction slide, stop bump"),
    (9, "jaguchi", se_jaguchi, "metal tap squeak, then a hissing stream with small bubbles"),
    (10, "key", se_key, "key scraping in with pin clicks, a turning click and the bolt clunk"),
    (11, "door_ng", se_door_ng, "four rattles: door against frame and latch clack"),
    (12, "water", se_water, "gurgling low-passed pour with bubbles"),
    (13, "reizouko_close", se_reizouko_close, "door swing whoosh, damped rubber thud, bottle clinks"),
    (14, "reizouko_open", se_reizouko_open, "seal suction pop and peel, whoosh, compressor hum"),
    (15, "spana", se_spana, "metal bar clank (inharmonic modes) with two bounces"),
    (16, "switch", se_switch, "two plastic snaps of a wall switch"),
    (17, "tana_close", se_tana_close, "short hinge creak, cabinet door knock, catch click"),
    (18, "tana_open", se_tana_open, "catch release click, rising hinge creak, air"),
    (19, "tv", se_tv, "power click, degauss hum, static burst, 1 kHz tone"),
    (20, "warai", se_warai, "six 'ha' bursts: falling glottal pulses through 'a' formants, breathy onsets"),
    (21, "button_click", se_button_click, "tick with a short C7 tone"),
    (22, "clear", se_clear, "bell arpeggio C5-E5-G5-C6-E6, C major chord, sparkles"),
]
