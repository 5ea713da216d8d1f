"""One stage's stretch of the map: its clearings, its trail, and all that is painted round them."""

import json
import random
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image, ImageDraw

from map import curves

WIDTH, HEIGHT = 1920, 640
OVERHANG = 400  # How far a region may reach into its neighbours.
_LEVEL_FILES = Path(__file__).resolve().parents[3] / "game" / "levels" / "data"
_LEVELS = range(1, 13)
_BUTTON_OFFSET = (150, 100)  # From a level's logoPosition to the middle of its button.
_BUTTON_TO_GROUND = 38
_TRAIL_ROOM = 40


def clearings(stage):
    """Returns where the stage's level buttons stand, in order, with y running down."""
    places = []
    for level in _LEVELS:
        record = json.loads((_LEVEL_FILES / f"{stage}_{level}.json").read_text(encoding="utf-8"))
        x, y = record["logoPosition"]
        places.append((x + _BUTTON_OFFSET[0], HEIGHT - y - _BUTTON_OFFSET[1] + _BUTTON_TO_GROUND))
    return places


@dataclass(frozen=True)
class Figure:
    """Something that stands on the map, with the middle of its foot at (x, y)."""

    y: float
    x: float
    draw: Callable
    scale: float
    mist: tuple


class Region:
    """Collects the layers of a stage, from the bottom up: ground, paving, figures and air."""

    def __init__(self, stage, mist):
        """`mist` is (colour, amount): it pales the figures, so that the level buttons stand out."""
        self.stage, self.mist = stage, mist
        self.left = (stage - 1) * WIDTH
        self.chance = random.Random(stage)
        self.ground, self.paving, self.figures, self.air = [], [], [], []
        self.clearings, self.trail = [], []
        self._taken = Image.new("1", (WIDTH + 2 * OVERHANG, HEIGHT + 2 * OVERHANG))
        self._pen = ImageDraw.Draw(self._taken)

    def plan_trail(self, bends):
        """Leads the trail through the clearings. `bends` come before, between and after them."""
        self.clearings = clearings(self.stage)
        knots = curves.points(bends[0])
        for clearing, onward in zip(self.clearings, bends[1:], strict=True):
            knots += [clearing, *curves.points(onward)]
        self.trail = curves.spline(knots)
        self.reserve(curves.ribbon(self.trail, _TRAIL_ROOM))
        for x, y in self.clearings:
            self.reserve(curves.oval(x, y - 6, 94, 60, 16))

    def reserve(self, outline, margin=0):
        """Keeps scattered things out of an outline."""
        outline = curves.shifted(outline, OVERHANG, OVERHANG)
        self._pen.polygon(outline, fill=1)
        if margin:
            self._pen.line(outline + outline[:1], fill=1, width=2 * margin)

    def is_free(self, x, y):
        """Tells whether nothing has claimed a point."""
        return not self._taken.getpixel((x + OVERHANG, y + OVERHANG))

    def anywhere(self, count, left=0, right=WIDTH):
        """Returns random points between two meridians."""
        uniform = self.chance.uniform
        return [(uniform(left, right), uniform(0, HEIGHT)) for _ in range(count)]

    def stand(self, draw, x, y, scale=1, room=20):
        """Sets a figure down, and claims the ground within `room` of it."""
        self.figures.append(Figure(y, x + self.left, draw, scale, self.mist))
        self.reserve(curves.oval(x, y - room / 5, room, room * 0.75))

    def plant(self, groves):
        """Fills groves, each (kinds, ellipse as x, y, across and down, tries), as room allows."""
        for grove in groves:
            self._scatter(*grove)

    def _scatter(self, kinds, patch, tries):
        middle_x, middle_y, across, down = patch
        for _ in range(tries):
            u, v = self.chance.uniform(-1, 1), self.chance.uniform(-1, 1)
            x, y = middle_x + u * across, middle_y + v * down
            if u * u + v * v < 1 and self.is_free(x, y) and not self._hides_trail(x, y, kinds):
                scale = kinds.scale * self.chance.choice((0.85, 1, 1.15))
                self.stand(self.chance.choice(kinds.drawings), x, y, scale, kinds.room)

    def _hides_trail(self, x, y, kinds):
        reach, middle = kinds.height / 2 + 12, y - kinds.height / 2
        on_trail = (abs(x - a) < kinds.room + 6 and abs(middle - b) < reach for a, b in self.trail)
        on_clearing = (abs(x - a) < 80 and 0 < middle - b < reach + 24 for a, b in self.clearings)
        return any(on_trail) or any(on_clearing)
