"""Gives every sound its loudness, headroom and clean edges."""

import numpy as np

from dsp import amplitude, equalise, high_pass, samples

# Target loudness in LUFS: of the whole for a tune, of the loudest moment for the rest.
LEVELS = {"tune": -17, "rapid": -21, "normal": -18, "grand": -15}
MOMENT_SECONDS = 0.2
CEILING = amplitude(-2.5)  # Leaves the encoder room to overshoot and still stay under -1 dBFS.
LIMITER_BLOCK = samples(0.005)
RUMBLE_HERTZ = 40
SILENCE = amplitude(-54)  # Relative to the peak.
FADE_IN_SECONDS = 0.002
FADE_OUT_SECONDS = 0.02
SEAM_SECONDS = 0.003  # Short enough for a loop's first beat to hide it.


def _ear(hertz):
    """Close to the K-weighting of ITU-R BS.1770: no rumble, 4 dB more treble."""
    treble = (hertz / 1680) ** 4
    return (
        hertz**2
        / (hertz**2 + 38**2)
        * np.sqrt((1 + amplitude(4) ** 2 * treble) / (1 + treble))
    )


def loudness(signal, whole):
    """LUFS on two speakers, of the whole signal or of its loudest moment."""
    power = 2 * np.mean(equalise(signal, _ear) ** 2, axis=1)
    window = len(power) if whole else samples(MOMENT_SECONDS)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window) - 0.691


def _limit(signal):
    """Ducks smoothly round each peak that would pass the ceiling."""
    starts = np.arange(0, len(signal), LIMITER_BLOCK)
    peaks = np.maximum.reduceat(np.abs(signal).max(axis=1), starts)
    allowed = np.pad(CEILING / np.maximum(peaks, CEILING), 1, mode="edge")
    at_starts = np.minimum(allowed[:-1], allowed[1:])
    gain = np.interp(np.arange(len(signal)), [*starts, len(signal)], at_starts)
    return signal * gain[:, None]


def _trim(signal):
    """Drops the silent end."""
    size = np.abs(signal).max(axis=1)
    return signal[: np.flatnonzero(size > size.max() * SILENCE)[-1] + 1]


def _fade(signal, seconds_in, seconds_out):
    index = np.arange(len(signal))
    ramp = np.minimum(index / samples(seconds_in), index[::-1] / samples(seconds_out))
    return signal * np.sin(np.minimum(ramp, 1) * np.pi / 2)[:, None] ** 2


def master(signal, level):
    """Finishes a mixed signal at one of the LEVELS. A tune keeps its exact length."""
    target, is_tune = LEVELS[level], level == "tune"
    if not np.isfinite(signal).all() or not signal.any():
        raise ValueError("makes no sound")
    signal = equalise(signal, lambda hertz: high_pass(hertz, RUMBLE_HERTZ))
    if is_tune:
        signal = _fade(signal, SEAM_SECONDS, SEAM_SECONDS)
    else:
        signal = _fade(_trim(signal), FADE_IN_SECONDS, FADE_OUT_SECONDS)
    return _limit(signal * amplitude(target - loudness(signal, whole=is_tune)))
