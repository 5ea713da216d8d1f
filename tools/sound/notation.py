"""The notation of the scores: bars of equal steps, and chord symbols. See docs/sound.md."""

import re
from collections import namedtuple
from fractions import Fraction

HOLD, REST = "-", "."
STEPS_PER_BEAT = (1, 2, 3, 4, 6)
OCTAVE = 12
LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "sus": (0, 5, 7)}
# A degree names a tone of the chord (by position) and the octaves above its root.
DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 1), "10": (1, 1), "12": (2, 1)}
PITCH = re.compile(r"([A-G])([#b]?)(.*)")

# `start` and `length` are in beats.
Step = namedtuple("Step", "start length symbol")


def read_line(line, beats, bar_count):
    """The sounding steps of a line, which repeats until it fills `bar_count` bars."""
    bars = [bar.split() for bar in line.split("|")]
    if bar_count % len(bars):
        raise ValueError(f"{len(bars)} bars do not fit into {bar_count}")
    steps = []
    for number in range(bar_count):
        bar = bars[number % len(bars)]
        if len(bar) not in (1, 2, *(beats * count for count in STEPS_PER_BEAT)):
            raise ValueError(f"bar {number + 1} has {len(bar)} steps")
        length = Fraction(beats, len(bar))
        for index, symbol in enumerate(bar):
            if symbol == HOLD and steps:
                steps[-1] = steps[-1]._replace(length=steps[-1].length + length)
            else:
                steps.append(Step(number * beats + index * length, length, symbol))
    return [step for step in steps if step.symbol != REST]


def _split_pitch(symbol):
    """The semitones above C that a symbol starts with, and the rest of it."""
    match = PITCH.fullmatch(symbol)
    if not match:
        raise ValueError(f"cannot read '{symbol}'")
    letter, accidental, rest = match.groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest


def note_key(name):
    """The MIDI key of a note such as "F#4"; "C4" is middle C."""
    semitones, octave = _split_pitch(name)
    return semitones + OCTAVE * (int(octave) + 1)


def keys(symbol, chord, lowest):
    """The MIDI keys of a step over a chord, which is voiced from the key `lowest` upwards."""
    root, quality = _split_pitch(chord)
    tones = QUALITIES[quality]

    def in_register(semitones):
        return lowest + (semitones - lowest) % OCTAVE

    def key(part):
        if part not in DEGREES:
            return note_key(part)
        position, octaves = DEGREES[part]
        return in_register(root) + tones[position] + OCTAVE * octaves

    if symbol == "*":
        return [in_register(root + tone) for tone in tones]
    return [key(part) for part in symbol.split("+")]
