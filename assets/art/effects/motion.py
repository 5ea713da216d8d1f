"""Timing curves and scatter patterns. Time `t` runs from 0 to 1 over an animation."""

import math
import random
from typing import NamedTuple


def clamp(value):
    """The value, held between 0 and 1."""
    return min(1.0, max(0.0, value))


def mix(start, end, t):
    """The value a share `t` of the way from `start` to `end`."""
    return start + (end - start) * t


def burst(t):
    """Rises from 0 to 1, quickly at first."""
    return 1 - (1 - clamp(t)) ** 3


def fade(t, start, end=1.0):
    """1 until `start`, then falling to 0 at `end`."""
    return clamp((end - t) / (end - start))


def swell(t):
    """Rises from 0 to 1 and falls back."""
    return math.sin(math.pi * clamp(t))


def polar(degrees, distance, origin=(0, 0)):
    """The point at a distance from the origin; 0 degrees is right and 90 is down."""
    angle = math.radians(degrees)
    return origin[0] + distance * math.cos(angle), origin[1] + distance * math.sin(angle)


class Mote(NamedTuple):
    """The fixed traits of one particle, so that it can be followed from frame to frame."""

    angle: float  # degrees; a swarm is spread all round the circle
    turn: float  # its place in the swarm, 0 to 1
    side: float  # -1 to 1
    vigour: float  # 0.6 to 1


def swarm(count, seed):
    """`count` particles, the same ones for the same seed."""
    dice = random.Random(seed)
    offset = dice.uniform(0, 360)
    turns = [(index + dice.uniform(0.2, 0.8)) / count for index in range(count)]
    return [
        Mote(offset + 360 * turn, turn, dice.uniform(-1, 1), dice.uniform(0.6, 1)) for turn in turns
    ]
