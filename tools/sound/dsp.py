"""Signal basics. A signal is a NumPy array of samples, with a column per channel once mixed."""

import numpy as np

RATE = 44100  # Samples per second.


def samples(seconds):
    """The number of samples in a span of time."""
    return round(seconds * RATE)


def clock(count):
    """The time of each of `count` samples, in seconds."""
    return np.arange(count) / RATE


def amplitude(decibels):
    """Decibels as a factor."""
    return 10 ** (decibels / 20)


def interval(semitones):
    """Semitones as a ratio of frequencies."""
    return 2 ** (semitones / 12)


def glide(stops, count):
    """A musical slide through evenly spaced frequencies; a single number stays put."""
    stops = np.atleast_1d(stops)
    return np.exp(
        np.interp(np.linspace(0, len(stops) - 1, count), range(len(stops)), np.log(stops))
    )


def overlay(pieces):
    """Sums (start in seconds, mono signal) pairs."""
    placed = [(samples(start), piece) for start, piece in pieces]
    total = np.zeros(max(start + len(piece) for start, piece in placed))
    for start, piece in placed:
        total[start : start + len(piece)] += piece
    return total


def transform_size(count):
    """The first power of two that holds `count` samples, which keeps an FFT fast."""
    return 1 << (count - 1).bit_length()


def equalise(signal, response):
    """Filters a mixed signal by `response`, a function from hertz to gain."""
    size = transform_size(len(signal) + samples(0.1))
    gains = response(np.fft.rfftfreq(size, 1 / RATE))[:, None]
    return np.fft.irfft(np.fft.rfft(signal, size, axis=0) * gains, axis=0)[: len(signal)]


def high_pass(hertz, corner):
    """The gain of a second-order high-pass filter."""
    return hertz**2 / np.sqrt(hertz**4 + corner**4)


def convolve(signal, response):
    """Plays a mono signal through an impulse response."""
    count = len(signal) + len(response) - 1
    size = transform_size(count)
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:count]
