"""Small synthesis toolkit for the game's sounds: mono signals as lists of floats at 44.1 kHz.

Plain Python on purpose (no numpy on the build machines), so every routine is written as a
list comprehension or one tight loop. Randomness always comes from a seeded generator, so a
regeneration gives the same samples.
"""
import math
import random
import wave
from array import array

SR = 44100
TAU = 2.0 * math.pi


def count(dur):
    """Samples in `dur` seconds."""
    return max(0, int(round(dur * SR)))


def silence(dur):
    return [0.0] * count(dur)


def length(x):
    return len(x) / SR


# --- curves and envelopes -------------------------------------------------------------------

def curve(value, n, log=False):
    """n per-sample values from a constant or from (time, value) breakpoints, joined by straight
    lines (or by exponential segments with log=True, which suits frequencies)."""
    if isinstance(value, (int, float)):
        return [float(value)] * n
    pts = sorted(value)
    out = []
    first_i = min(n, count(pts[0][0]))
    out.extend([float(pts[0][1])] * first_i)
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        i0, i1 = min(n, count(t0)), min(n, count(t1))
        span = i1 - i0
        if span <= 0:
            continue
        if log and v0 > 0 and v1 > 0:
            r = (v1 / v0) ** (1.0 / span)
            out.extend([v0 * r ** k for k in range(span)])
        else:
            d = (v1 - v0) / span
            out.extend([v0 + d * k for k in range(span)])
    out.extend([float(pts[-1][1])] * (n - len(out)))
    return out[:n]


def env(points, dur):
    """A linear breakpoint envelope `dur` seconds long."""
    return curve(points, count(dur))


def decay(dur, tau, attack=0.0):
    """Exponential decay with time constant tau, after an optional linear attack."""
    n = count(dur)
    na = count(attack)
    k = -1.0 / (tau * SR)
    out = [i / na for i in range(na)] if na else []
    out.extend([math.exp(k * i) for i in range(n - na)])
    # end at zero even if the sound is cut before it has died away
    m = min(count(0.01), n // 4)
    for i in range(m):
        out[n - 1 - i] *= i / m
    return out


def adsr(dur, a, d, s, r):
    """Attack, decay to level s, sustain, release; the release ends at `dur`."""
    hold = max(0.0, dur - a - d - r)
    return env([(0, 0), (a, 1), (a + d, s), (a + d + hold, s), (a + d + hold + r, 0)], dur)


def mul(x, e):
    """x times e, sample by sample (the shorter one decides the length)."""
    return [a * b for a, b in zip(x, e)]


def scale(x, g):
    return [a * g for a in x]


# --- sources --------------------------------------------------------------------------------

def phase_track(freq, n, phase=0.0):
    """Running phase in cycles for a constant or breakpoint frequency (breakpoints are log)."""
    if isinstance(freq, (int, float)):
        inc = freq / SR
        return [phase + inc * i for i in range(n)]
    f = freq if isinstance(freq, list) and len(freq) == n and not isinstance(freq[0], tuple) \
        else curve(freq, n, log=True)
    out = [0.0] * n
    p = phase
    inv = 1.0 / SR
    for i, v in enumerate(f):
        out[i] = p
        p += v * inv
    return out


def osc(freq, dur, shape="sine", phase=0.0):
    """Sine, triangle, saw or square; saw and square are naive and meant to be filtered."""
    ph = phase_track(freq, count(dur), phase)
    if shape == "sine":
        s = math.sin
        return [s(TAU * p) for p in ph]
    if shape == "tri":
        return [4.0 * abs((p % 1.0) - 0.5) - 1.0 for p in ph]
    if shape == "saw":
        return [2.0 * (p % 1.0) - 1.0 for p in ph]
    if shape == "square":
        return [1.0 if (p % 1.0) < 0.5 else -1.0 for p in ph]
    raise ValueError(shape)


def additive(freq, dur, partials, phase=0.0, limit=16000.0):
    """Sum of sines at multiples `ratio` of freq with amplitudes `amp`: [(ratio, amp), ...].
    Partials above `limit` Hz are left out so nothing aliases."""
    n = count(dur)
    ph = phase_track(freq, n, phase)
    if isinstance(freq, (int, float)):
        top = freq
    elif isinstance(freq[0], tuple):
        top = max(v for _, v in freq)
    else:
        top = max(freq)
    out = [0.0] * n
    s = math.sin
    for ratio, amp in partials:
        if ratio * top >= limit:
            continue
        w = TAU * ratio
        out = [o + amp * s(w * p) for o, p in zip(out, ph)]
    return out


def noise(dur, seed):
    """White noise in -1 .. 1."""
    r = random.Random(seed).random
    return [2.0 * r() - 1.0 for _ in range(count(dur))]


def crackle(dur, density, seed, width=0.0015):
    """A gate of random short bursts (about `density` per second): roughness for paper,
    friction and static."""
    rnd = random.Random(seed)
    n = count(dur)
    g = [0.0] * n
    w = max(1, count(width))
    for _ in range(int(density * dur)):
        at = rnd.randrange(n)
        a = rnd.uniform(0.3, 1.0)
        for k in range(w):
            if at + k < n:
                g[at + k] = max(g[at + k], a * (1.0 - k / w))
    return g


def impulses(times_amps, dur):
    """Single-sample impulses at (time, amplitude)."""
    x = silence(dur)
    for t, a in times_amps:
        i = count(t)
        if 0 <= i < len(x):
            x[i] += a
    return x


# --- filters --------------------------------------------------------------------------------

def _coeffs(kind, fc, q, gain_db):
    fc = min(max(fc, 10.0), SR * 0.45)
    w = TAU * fc / SR
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "bp":  # peak gain 0 dB
        b0, b1, b2 = alpha, 0.0, -alpha
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    elif kind == "peak":
        A = 10 ** (gain_db / 40)
        b0, b1, b2 = 1 + alpha * A, -2 * cw, 1 - alpha * A
        a0, a1, a2 = 1 + alpha / A, -2 * cw, 1 - alpha / A
    else:
        raise ValueError(kind)
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, fc, q=0.707, gain_db=0.0):
    """Second-order filter ("lp", "hp", "bp", "peak"); fc may be a constant or breakpoints
    (then the coefficients follow it every 32 samples)."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    if isinstance(fc, (int, float)):
        blocks = [(0, n, fc)]
    else:
        f = curve(fc, n, log=True)
        blocks = [(i, min(n, i + 32), f[i]) for i in range(0, n, 32)]
    for i0, i1, fcut in blocks:
        b0, b1, b2, a1, a2 = _coeffs(kind, fcut, q, gain_db)
        for i in range(i0, i1):
            v = x[i]
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
    return out


def lowpass(x, fc, q=0.707):
    return biquad(x, "lp", fc, q)


def highpass(x, fc, q=0.707):
    return biquad(x, "hp", fc, q)


def bandpass(x, fc, q=1.0):
    return biquad(x, "bp", fc, q)


def resonate(x, modes):
    """Parallel resonators [(freq, gain, ring seconds)]: a struck or rubbed body."""
    out = [0.0] * len(x)
    for f, g, ring in modes:
        q = max(0.5, math.pi * f * ring)
        y = bandpass(x, f, q)
        out = [o + g * v for o, v in zip(out, y)]
    return out


def onepole(x, fc):
    """Gentle 6 dB/octave low-pass."""
    a = math.exp(-TAU * fc / SR)
    b = 1.0 - a
    out = [0.0] * len(x)
    y = 0.0
    for i, v in enumerate(x):
        y = b * v + a * y
        out[i] = y
    return out


def dc_block(x, fc=25.0):
    """Removes offset and rumble so a sound starts and ends at rest."""
    r = math.exp(-TAU * fc / SR)
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = v - px + r * py
        px = v
        out[i] = py
    return out


# --- time effects ---------------------------------------------------------------------------

def _comb(x, d, fb, damp):
    n = len(x)
    buf = [0.0] * d
    out = [0.0] * n
    lp = 0.0
    j = 0
    for i in range(n):
        y = buf[j]
        lp = y * (1.0 - damp) + lp * damp
        buf[j] = x[i] + lp * fb
        out[i] = y
        j += 1
        if j == d:
            j = 0
    return out


def _allpass(x, d, g=0.5):
    n = len(x)
    buf = [0.0] * d
    out = [0.0] * n
    j = 0
    for i in range(n):
        b = buf[j]
        v = x[i]
        out[i] = b - v
        buf[j] = v + b * g
        j += 1
        if j == d:
            j = 0
    return out


def reverb(x, room=0.6, damp=0.4, wet=0.25, tail=1.0, size=1.0):
    """A small room (four damped combs into two all-passes); adds `tail` seconds."""
    src = list(x) + [0.0] * count(tail)
    fb = 0.7 + 0.28 * room
    acc = [0.0] * len(src)
    for d in (1116, 1188, 1277, 1356):
        c = _comb(src, max(1, int(d * size)), fb, damp)
        acc = [a + v for a, v in zip(acc, c)]
    for d in (556, 441):
        acc = _allpass(acc, max(1, int(d * size)))
    g = wet * 0.25
    return [a + g * w for a, w in zip(src, acc)]


def echo(x, delay, feedback=0.35, wet=0.4, tail=None):
    """Repeats at `delay` seconds, each `feedback` times the last."""
    d = max(1, count(delay))
    if tail is None:
        tail = delay * 6
    src = list(x) + [0.0] * count(tail)
    out = list(src)
    buf = [0.0] * len(src)
    for i in range(d, len(src)):
        buf[i] = src[i - d] + feedback * buf[i - d]
        out[i] += wet * buf[i]
    return out


# --- mixing ---------------------------------------------------------------------------------

def add(dst, src, at=0.0, gain=1.0):
    """Mixes src into dst starting at `at` seconds, growing dst as needed; returns dst."""
    i0 = count(at)
    end = i0 + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    dst[i0:end] = [a + gain * b for a, b in zip(dst[i0:end], src)]
    return dst


def mix(*signals):
    out = []
    for s in signals:
        add(out, s)
    return out


def fade(x, fin=0.002, fout=0.01):
    """Raised-cosine fades so nothing clicks at the ends."""
    x = list(x)
    n = len(x)
    a, b = min(n, count(fin)), min(n, count(fout))
    for i in range(a):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(b):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return x


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def normalize(x, level=0.89):
    p = peak(x)
    return scale(x, level / p) if p > 0 else list(x)


def trim_tail(x, threshold=0.0005, keep=0.02):
    """Drops the silent end of a tail (relative to the peak), keeping `keep` seconds."""
    limit = threshold * peak(x)
    i = len(x)
    while i > 0 and abs(x[i - 1]) <= limit:
        i -= 1
    return x[:min(len(x), i + count(keep))]


def loop_fold(x, loop_len):
    """Cuts x to loop_len samples and adds what rings on past the end onto the start, so the
    loop joins without a seam: a note or echo that crosses the end continues after the jump."""
    out = list(x[:loop_len]) + [0.0] * max(0, loop_len - len(x))
    rest = x[loop_len:]
    while rest:
        part, rest = rest[:loop_len], rest[loop_len:]
        out[:len(part)] = [a + b for a, b in zip(out, part)]
    return out


# --- building blocks shared by the recipes --------------------------------------------------

def modal(modes, dur, attack=0.0005):
    """A struck object: decaying sines [(freq, amp, tau)], with a tiny attack against clicks."""
    n = count(dur)
    out = [0.0] * n
    s = math.sin
    for f, a, tau in modes:
        w = TAU * f / SR
        k = -1.0 / (tau * SR)
        out = [o + a * s(w * i) * math.exp(k * i) for o, i in zip(out, range(n))]
    na = count(attack)
    for i in range(min(na, n)):
        out[i] *= i / na
    # the modes may still ring when the buffer ends; cutting them off would click
    return fade(out, 0.0, min(0.02, dur / 4))


def bubble(f0, dur, rise=3.0, tau=0.03):
    """One bubble: a sine gliding up by `rise` times its frequency per second as it dies away."""
    n = count(dur)
    out = [0.0] * n
    p = 0.0
    k = -1.0 / (tau * SR)
    s = math.sin
    for i in range(n):
        t = i / SR
        f = f0 * (1.0 + rise * t)
        p += TAU * f / SR
        out[i] = s(p) * math.exp(k * i) * min(1.0, i / 40.0)
    return fade(out, 0.0, min(0.005, dur / 4))


def karplus(freq, dur, seed, damp=0.5, decay_gain=0.996):
    """Plucked string (Karplus-Strong)."""
    rnd = random.Random(seed)
    d = max(2, int(SR / freq))
    buf = [rnd.uniform(-1, 1) for _ in range(d)]
    n = count(dur)
    out = [0.0] * n
    j = 0
    prev = 0.0
    for i in range(n):
        v = buf[j]
        out[i] = v
        nv = decay_gain * (damp * v + (1 - damp) * prev)
        prev = v
        buf[j] = nv
        j = (j + 1) % d
    return out


# --- output ---------------------------------------------------------------------------------

def write_wav(path, x):
    """16-bit mono WAV at 44.1 kHz (values beyond -1 .. 1 are clipped)."""
    pcm = array("h", (int(max(-1.0, min(1.0, v)) * 32767.0) for v in x))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        data = array("h", w.readframes(w.getnframes()))
        ch = w.getnchannels()
    vals = [v / 32768.0 for v in data]
    return vals[::ch]


def db(v):
    return 20.0 * math.log10(v) if v > 0 else -120.0
