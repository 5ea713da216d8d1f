"""Mixes the layers of an effect's recipe. The arguments here are the keys of a recipe."""

import numpy as np

from dsp import amplitude, clock, convolve, interval, overlay, samples
from generators import GENERATORS, noise

RELEASE_SECONDS = 0.008
ROOM_BAND_HERTZ = [2200, 700]  # An echo grows duller as it dies.
ROOM_GAIN = amplitude(-12)


def mix_effect(layers, level="normal", room=0):
    """Returns the mixed signal and its level. `room` is the seconds that it echoes."""
    rng = np.random.default_rng(0)
    signal = overlay(piece for layer in layers for piece in _layer(rng, **layer))
    if room:
        signal = overlay([(0, signal), (0.015, ROOM_GAIN * convolve(signal, _room(rng, room)))])
    return signal[:, None], level


def _layer(rng, pitch, at=0, gain=0, notes=(0,), every=0, **sound):
    """Yields (start, signal) for each of `notes`: semitones above the pitch, `every` s apart."""
    for index, semitones in enumerate(notes):
        signal = _note(rng, pitch=np.multiply(pitch, interval(semitones)), **sound)
        yield at + index * every, signal * amplitude(gain)


def _note(rng, kind, length, attack=0.003, decay=2, tremolo=(0, 0), drive=0, **settings):
    """One shaped sound with a peak of 1. The higher `decay`, the sooner it dies away."""
    time = clock(samples(length))
    signal = GENERATORS[kind](len(time), rng, **settings)
    if drive:
        signal = np.tanh(drive * signal / np.abs(signal).max())
    rate, depth = tremolo
    signal = signal * (1 - depth * np.sin(np.pi * rate * time) ** 2)
    signal *= np.interp(time, [0, attack, length - RELEASE_SECONDS, length], [0, 1, 1, 0])
    signal *= np.interp(time, [attack, length], [1, 0]) ** decay
    return signal / np.abs(signal).max()


def _room(rng, seconds):
    """An impulse response of unit energy."""
    count = samples(seconds)
    response = noise(count, rng, ROOM_BAND_HERTZ, width=2.5) * np.logspace(0, -3, count)
    return response / np.linalg.norm(response)
