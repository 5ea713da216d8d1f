"""The cloud in which the known world ends, on both sides."""

import math

from art import kit, palette
from map import curves, landforms
from map.curves import fill, graded, haze, inside
from map.figures import piece
from map.region import HEIGHT, Region

_COOL_TONES = ("#f8faff", "#e0e6fc", "#b4b8ec")
_WARM_TONES = ("#fff8ec", "#ffe4e4", "#d4b8e8")
_SHADE = "#8480d0"
_WORDS = (1440, 320)
_PEAKS = (
    (520, 215, 140),
    (600, 470, 150),
    (700, 490, 105),
    (740, 250, 190),
    (1220, 170, 100),
    (1690, 175, 120),
    (1800, 190, 85),
    (1010, 560, 110),
)


def cloud(chance, x, y, width, warmth=0):
    """Returns a heap of cloud, bright on top and fading to its own shade below."""
    puffs = []
    for step in range(-3, 4):
        radius = width * (0.21 - 0.04 * abs(step)) * chance.uniform(0.8, 1.2)
        puffs.append((x + step * width * 0.14, y - radius * chance.uniform(0.2, 0.6), radius))

    def heap(shift):
        return "".join(
            curves.data(curves.oval(a + shift, b + shift * 1.4, radius, radius * 0.85, 32))
            for a, b, radius in puffs
        )

    tones = (palette.mix(cool, warm, warmth) for cool, warm in zip(_COOL_TONES, _WARM_TONES))
    body = graded(heap(4), (0, round(y - width * 0.26)), (0, round(y + width * 0.12)), *tones)
    return (
        haze(x, y - width * 0.06, width * 0.66, width * 0.32, _SHADE, 0.3)
        + fill(heap(0), "#fff")
        + inside(heap(0), body)
    )


def bank(chance, x, outward):
    """Returns the wall of cloud that closes the land at `x`; `outward` is 1 or -1."""
    clouds = []
    for y in range(-10, HEIGHT + 110, 84):
        for depth in (130, 0):
            along = x + outward * (depth + 50 * math.sin(y / 70) + chance.uniform(20, 60))
            clouds.append(
                cloud(chance, along, y + chance.uniform(-10, 10), chance.uniform(230, 340))
            )
    return "".join(clouds)


def _cloud_sea(chance):
    things = [
        (y - 16, landforms.peak(chance, x, y, height, "#a4a4dc", "#f4f2ff", "#8484c4"))
        for x, y, height in _PEAKS
    ]
    for row, y in enumerate(range(10, HEIGHT + 90, 68)):
        for x in range(240 + row % 2 * 110, 2400, 220):
            spot = x + chance.uniform(-45, 45), y + chance.uniform(-20, 20)
            width = chance.uniform(230, 340) + y / 9
            things.append(
                (spot[1], cloud(chance, *spot, width, chance.random() * min(1, x / _WORDS[0])))
            )
    return "".join(markup for _, markup in sorted(things))


def build():
    """Returns the last page, where no trail leads yet."""
    region = Region(4, mist=("#ffffff", 0))
    clear = "rgba(180,184,236,0)"
    words = kit.text("Coming soon", *_WORDS, 150, ("#5a4ca8", "#2e2464"), "#ffffff", fit=740)
    region.air += [
        graded("M0-100H2400V740H0Z", (0, 0), (170, 0), clear, _COOL_TONES[-1]),
        _cloud_sea(region.chance),
        bank(region.chance, 160, 1),
        haze(*_WORDS, 560, 190, "#fff6e4", 0.75),
        words,
        kit.embed(piece("sky_castle")(), 870, 230),
        kit.embed(piece("balloon")(), 470, 270),
        kit.embed(piece("balloon")(), 1520, 420, 46),
    ]
    return region
