"""The desert's floor: rippled sand, the old paved road, and what lies flat beside it."""

import math

from props.brush import (
    dark,
    dots,
    flat,
    inside,
    limb,
    placed,
    polar,
    polyline,
    prop,
    ring,
    rounded,
    scatter,
    soft,
    spread,
    stroke,
)
from props.nature import (
    QUARTER,
    daylight,
    mottle,
    outskirts,
    patch,
    pebbles,
    slab,
    strewn,
    thicket,
    track,
)

SAND = "#eecb8a"
PACKED_SAND = "#c28e5c"
PAVING = "#e2c496"
RED_ROCK = "#c8805c"


def ripples(points, length, opacity):
    """Paints wind ripples, each a shaded crest with a lit back."""
    crests = []
    for x, y in points:
        half = length * (0.6 + x % 0.8) / 2
        wave = [(u, y + 3 * math.cos(u / 13 + y / 23)) for u in spread(x - half, x + half, 12)]
        belly = [(u, v + 2.6 * math.sin(math.pi * index / 11)) for index, (u, v) in enumerate(wave)]
        crests.append(polyline(wave + belly[::-1]) + "Z")
    return flat("#bd8650", *crests, opacity=opacity) + placed(
        0, -2, flat("#fff0c0", *crests, opacity=opacity)
    )


@prop(30000, *QUARTER)
def sands():
    yield daylight("#f2d494", "#e0ae6e")
    yield mottle("#cf9558", 26, 66, 0.13)
    yield mottle("#ffeab0", 23, 54, 0.16)
    yield outskirts("#b87850", 70, 4)
    yield ripples(
        [(x + row * 7, y + row * 9) for x, y in strewn(34) for row in (-2, -1, 0)], 62, 0.2
    )
    yield dots("#b47c48", strewn(210), 1.1, 0.8, opacity=0.3)
    yield dots("#fff4d0", strewn(140), 1.1, 0.8, opacity=0.45)
    yield thicket(("#cf9060", "#c48058", "#d8a06c"), 44, 7, 3)


@prop(30036, 172, 68)
def packed_road():
    yield track(PACKED_SAND, 172, 68)
    yield stroke(
        dark(PACKED_SAND),
        2.2,
        "M38 26Q70 24 104 26M116 26h14M48 42h12M72 42Q100 44 134 41",
        opacity=0.3,
    )
    yield dots(PAVING, scatter(86, 34, 56, 16, 9), 2.2, 1.4, opacity=0.7)


@prop(30004, 104, 66)
def two_slabs():
    yield placed(7, 0, track(PACKED_SAND, 90, 66))
    yield slab(PAVING, 31, 19, 51, 18, 50, 47, 30, 46) + slab(
        "#dcbb8c", 54, 20, 73, 21, 74, 46, 53, 48
    )


@prop(30010, 104, 66)
def brick_paving():
    yield placed(7, 0, track(PACKED_SAND, 90, 66))
    for x, y, color in (
        (33, 18, PAVING),
        (53, 18, "#dcb080"),
        (25, 29, "#dcb080"),
        (45, 29, PAVING),
        (64, 29, "#dcbb8c"),
        (35, 40, "#dcbb8c"),
        (55, 40, PAVING),
    ):
        yield slab(color, x, y, x + 17, y, x + 17, y + 8.5, x, y + 8.5)


@prop(30015, 100, 66)
def broken_flagstone():
    yield placed(5, 0, track(PACKED_SAND, 90, 66))
    yield slab(PAVING, 33, 19, 56, 18, 48, 32, 52, 46, 32, 46) + slab(
        PAVING, 60, 20, 68, 22, 69, 45, 56, 47, 52, 33
    )


@prop(30016, 100, 66)
def stepping_stone():
    yield placed(5, 0, track(PACKED_SAND, 90, 66))
    yield slab(PAVING, 38, 27, 48, 21, 60, 25, 62, 38, 52, 45, 39, 40)


@prop(30017, 100, 66)
def paving_chips():
    yield placed(5, 0, track(PACKED_SAND, 90, 66))
    for x, y in scatter(50, 33, 22, 13, 5):
        yield slab(PAVING, *(part for corner in ring(x, y, 5.5, 5, 4, 0.25) for part in corner))


@prop(30018, 104, 66)
def buried_slab():
    yield placed(7, 0, track(PACKED_SAND, 90, 66))
    yield slab(PAVING, 32, 20, 68, 19, 69, 46, 31, 47)
    yield soft(1.2, flat(PACKED_SAND, "M58 15Q46 28 54 36T48 51H78V15Z"))


@prop(30001, 250, 140)
def cracked_clay():
    yield patch("#bc8654", 250, 140, 0.9, 4)
    for row in range(-2, 3):
        inset = abs(row) * 15
        for x in spread(35 + inset, 215 - inset, 7 - abs(row)):
            plate = rounded(ring(x, 70 + row * 20.5, 16, 12, 6, 0.14), 0.15)
            yield flat("#e8be84", plate, opacity=0.85)


@prop(30002, 148, 84)
def dune():
    crest = "M78 12Q62 28 78 40T72 72"
    yield soft(4, flat("#fde6ac", f"{crest}Q30 76 10 60Q48 42 78 12Z"))
    yield flat("#fde6ac", f"{crest}Q60 52 40 46Q62 28 78 12Z", opacity=0.5)
    yield inside(
        f"{crest}V84H148V60Q104 30 78 12Z",
        soft(5, flat("#c48c54", "M60 4L90 14L134 58Q104 72 56 66Z", opacity=0.8)),
    )
    yield stroke(
        "#fff2cc", 1.4, "M78 12Q62 28 78 40Q88 49 80 62", "M20 56Q50 40 78 12", opacity=0.8
    )
    yield ripples([(48, 54), (54, 62)], 30, 0.3)


@prop(30003, 104, 68)
def gravel():
    yield patch("#c89c6c", 104, 68, 0.6, 3) + pebbles("#c4a484", 52, 33, 38, 22, 24, 2.8)


@prop(30007, 112, 72)
def wind_ripples():
    yield ripples([(50, 14), (57, 25), (54, 36), (60, 47), (53, 58)], 68, 0.5)


@prop(30039, 48, 32)
def red_pebbles():
    yield pebbles(RED_ROCK, 24, 15, 18, 10, 6, 4.4)


@prop(30042, 88, 60)
def quicksand():
    whirl = [polar(44, 30, angle, angle / 30, angle / 48) for angle in range(30, 1000, 12)]
    yield patch("#bd8a54", 88, 60, 0.9, 2)
    yield flat("#a87444", limb(whirl, 4, 1), opacity=0.7)
    yield placed(0, -2, stroke(SAND, 1.2, polyline(whirl), opacity=0.8))
