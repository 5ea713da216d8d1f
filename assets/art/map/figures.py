"""What stands on the map. Each call gives a function that draws it, when a page needs it."""

import functools
from dataclasses import dataclass

from art import kit, palette
from map.curves import fill, stroke


@dataclass(frozen=True)
class Kinds:
    """Figures that grow together, with the room and the height that one of them takes."""

    drawings: tuple
    scale: float
    room: float
    height: float


def piece(name):
    """Returns one of the map's own drawings."""
    return functools.partial(kit.source, f"map/pieces/{name}.svg")


def tinted(plant, *colors):
    """Returns one of the `plants` in each colour."""
    return tuple(functools.partial(plant, color) for color in colors)


def fish(color):
    """Returns the markup of a small fish that swims to the right."""
    body = "M9 0Q2-7-5-1.5L-10-5Q-8 0-10 5L-5 1.5Q2 7 9 0Z"
    return (
        stroke(body, palette.outline(color), 1.8, 0.7)
        + fill(body, color)
        + stroke("M0-3V3", "#fff", 1.6, 0.8)
        + stroke("M5-1h0.1", palette.INK, 1.6)
    )
