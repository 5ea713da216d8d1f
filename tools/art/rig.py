"""Poses a creature that is drawn once, as an SVG of named and nested groups."""

import math
from dataclasses import dataclass

from . import document, geometry


@dataclass(frozen=True)
class Part:
    """How one group differs from the drawing. It turns and scales about its `data-pivot`."""

    turn: float = 0  # Degrees, clockwise.
    move: tuple = (0, 0)
    scale: float | tuple = 1
    show: bool | None = None
    opacity: float | None = None


def wave(time, phase=0, cycles=1):
    """Returns a sine from -1 to 1 that loops as `time` runs from 0 to 1."""
    return math.sin(math.tau * (time * cycles + phase))


class Rig:
    """A creature's SVG source, by its path relative to the art folder."""

    def __init__(self, path):
        self._path = path

    def pose(self, parts=None, **more_parts):
        """Returns the drawing with each named group changed as its `Part` says."""
        root = document.parse(document.source(self._path))
        groups = {element.get("id"): element for element in root.iter()}
        for name, part in {**(parts or {}), **more_parts}.items():
            if name not in groups:
                raise KeyError(f'{self._path} has no part "{name}"')
            _pose_group(groups[name], part)
        return document.to_text(root)


def _pose_group(group, part):
    x, y = geometry.numbers(group.get("data-pivot")) or (0, 0)
    scale_x, scale_y = part.scale if isinstance(part.scale, (tuple, list)) else (part.scale,) * 2
    group.set(
        "transform",
        f'{group.get("transform", "")} translate({x + part.move[0]} {y + part.move[1]}) '
        f"rotate({part.turn}) scale({scale_x} {scale_y}) translate({-x} {-y})".strip(),
    )
    if part.show is not None:
        group.set("display", "inline" if part.show else "none")
    if part.opacity is not None:
        group.set("opacity", str(part.opacity))
