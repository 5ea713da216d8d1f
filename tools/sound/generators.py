"""The raw sounds that effects are layered from.

Each takes a number of samples and a random generator; its other arguments are the keys that a
recipe may give it. A `pitch` is a frequency in hertz, or a list of them to slide through.
"""

import numpy as np

from dsp import RATE, clock, glide, interval, overlay, samples

TOP_HERTZ = 12000  # No partial is made above this: it would only hiss or alias.
WAVES = {
    "sine": {1: 1},
    "round": {1: 1, 2: 0.35, 3: 0.15, 4: 0.05},
    "hollow": {n: n**-1.4 for n in range(1, 16, 2)},
    "buzz": {n: n**-1.1 for n in range(1, 28)},
}
# The overtones of struck things: frequency ratio to strength.
MATERIALS = {
    "bell": {1: 1, 2: 0.4, 3.01: 0.2, 4.2: 0.1},
    "glass": {1: 1, 2.32: 0.45, 4.25: 0.2},
    "metal": {1: 1, 1.48: 0.7, 2.09: 0.6, 2.76: 0.5, 3.93: 0.35, 5.4: 0.2},
    "wood": {1: 1, 2.57: 0.5, 4.1: 0.25},
    "stone": {1: 1, 1.31: 0.9, 1.73: 0.8, 2.41: 0.7, 3.2: 0.5, 4.7: 0.4},
}
# The three resonances of a mouth, in hertz; "m" is a closed one.
VOWELS = {
    "a": (780, 1250, 2600),
    "e": (520, 1850, 2550),
    "i": (310, 2250, 3000),
    "o": (480, 850, 2500),
    "u": (320, 720, 2350),
    "m": (250, 1100, 2200),
}
FORMANT_STRENGTHS = (1, 0.7, 0.35)
FORMANT_SHARPNESS = 7
VOICE_TOP_HERTZ = 6000
NOISE_FRAME = 1024
NOISE_HOP = NOISE_FRAME // 4
BUBBLE_RISE = 1.9


def _frequencies(pitch, vibrato, count):
    rate, semitones = vibrato
    return glide(pitch, count) * interval(semitones * np.sin(2 * np.pi * rate * clock(count)))


def _phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def _wander(count, rng, rate):
    """A random curve within -1 and 1 that turns `rate` times a second."""
    turns = rng.uniform(-1, 1, int(count / RATE * rate) + 2)
    return np.interp(clock(count) * rate, range(len(turns)), turns)


def tone(count, rng, pitch, wave="sine", vibrato=(0, 0), jitter=0):
    """A pitched sound: thumps, whistles, zaps. `jitter` (semitones) makes it spark."""
    frequencies = _frequencies(pitch, vibrato, count) * interval(jitter * _wander(count, rng, 180))
    phase = _phase(frequencies)
    partials = WAVES[wave].items()
    return sum(size * np.sin(n * phase) for n, size in partials if n * np.max(pitch) < TOP_HERTZ)


def noise(count, rng, pitch, width=0.8, rumble=0):
    """A band of noise `width` octaves wide: fire, wind, water. `rumble` (0 to 1) makes it roll."""
    centres = glide(pitch, count // NOISE_HOP + 2)
    hertz = np.fft.rfftfreq(NOISE_FRAME, 1 / RATE) + 1
    bands = np.exp(-(np.log2(hertz / centres[:, None]) ** 2) / width**2) / np.sqrt(hertz)
    bands /= np.linalg.norm(bands, axis=1, keepdims=True)
    spectra = bands * np.exp(2j * np.pi * rng.random(bands.shape))
    frames = np.fft.irfft(spectra) * np.hanning(NOISE_FRAME)
    signal = overlay((index * NOISE_HOP / RATE, frame) for index, frame in enumerate(frames))
    return signal[NOISE_FRAME // 2 :][:count] * (1 + rumble * _wander(count, rng, 28))


def strike(count, _rng, pitch, material):
    """One blow on a material, whose high overtones die first."""
    phase, progress = _phase(glide(pitch, count)), np.linspace(0, 1, count)
    return sum(
        size * np.sin(ratio * phase) * np.exp(-1.5 * ratio * progress)
        for ratio, size in MATERIALS[material].items()
        if ratio * np.max(pitch) < TOP_HERTZ
    )


def scatter(count, rng, pitch, material, pieces, ring=0.05, spread=6):
    """A shower of small blows or of "bubble"s, each `ring` seconds long and off pitch by up to
    `spread` semitones."""
    size = samples(ring)
    shape = np.minimum(clock(size) / 0.001, 1) * np.linspace(1, 0, size) ** 2
    centres = glide(pitch, pieces)

    def piece(index):
        hertz = centres[index] * interval(rng.uniform(-spread, spread))
        if material == "bubble":
            body = tone(size, rng, [hertz, hertz * BUBBLE_RISE])
        else:
            body = strike(size, rng, hertz, material)
        start = (index + rng.uniform(0, 0.8)) / pieces * max(count - size, 0) / RATE
        return start, body * shape * rng.uniform(0.5, 1)

    return overlay([(0, np.zeros(count)), *map(piece, range(pieces))])[:count]


def voice(count, rng, pitch, vowels, size=1, growl=0, vibrato=(0, 0)):
    """A cry that moves through `vowels`, from a throat `size` times a person's.
    `growl` runs from 0 (sung) to 1 (roared)."""
    unsteadiness = interval((0.2 + 1.5 * growl) * _wander(count, rng, 90))
    frequencies = _frequencies(pitch, vibrato, count) * unsteadiness
    formants = [glide(stops, count) / size for stops in zip(*(VOWELS[v] for v in vowels))]
    phase = _phase(frequencies)
    signal = np.zeros(count)
    for n in range(1, int(VOICE_TOP_HERTZ / size / np.min(pitch)) + 1):
        hertz = n * frequencies
        resonance = sum(
            strength / np.hypot(1, FORMANT_SHARPNESS * (hertz / formant - formant / hertz))
            for strength, formant in zip(FORMANT_STRENGTHS, formants)
        )
        signal += resonance * np.sin(n * phase) * (hertz < TOP_HERTZ) / np.sqrt(n)
    return signal * (1 + growl * (0.5 * np.sin(phase / 2) + 0.5 * _wander(count, rng, 120)))


GENERATORS = {generator.__name__: generator for generator in (tone, noise, strike, scatter, voice)}
