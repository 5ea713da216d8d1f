"""The forest's floor: meadow, dirt road, and the patches that lie under everything."""

from props.brush import blob, dark, dots, flat, leaf, lined, pale, prop, ring, scatter, stroke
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

DIRT = "#d2ae72"
GRASS = "#79ad4c"
STONE = "#a9a9a0"


def blades(color, points, opacity):
    """Paints small marks of grass that look right upside down too."""
    marks = [
        leaf(x + step * 3, y + step % 2, step * 14, 6 + x % 3, 1.7)
        for x, y in points
        for step in (-1, 0, 1)
    ]
    return flat(color, *marks, opacity=opacity)


@prop(10000, *QUARTER)
def meadow():
    yield daylight("#98c260", "#649c4e")
    yield mottle("#4f9046", 46, 34, 0.13)
    yield mottle("#d3e27c", 41, 27, 0.12)
    yield outskirts("#2f7444", 46, 0.6)
    yield blades("#4a8a42", strewn(190), 0.25)
    yield blades("#d6ea8c", strewn(150), 0.25)
    yield dots("#f4f6c0", strewn(90), 1.1, opacity=0.4)
    yield thicket(("#4a9448", "#3f8a4c", "#58a04a"), 40, 11, 0.62)


@prop(10001, 104, 68)
def trodden_earth():
    yield track(DIRT, 104, 68)
    yield stroke(dark(DIRT), 2.5, "M30 27Q50 24 72 27M36 42Q54 44 76 41", opacity=0.35)


@prop(10002, 92, 68)
def cobbles():
    yield track(DIRT, 92, 68)
    yield slab("#c4b99f", 30, 24, 44, 21, 47, 32, 33, 36)
    yield slab("#bdb49e", 50, 27, 62, 26, 63, 38, 51, 38)
    yield slab("#c9bda0", 37, 39, 48, 37, 51, 46, 39, 48)


@prop(10003, 100, 68)
def dirt_road():
    yield track(DIRT, 100, 68)
    yield flat(dark(DIRT), blob(44, 21, 12, 3), blob(57, 46, 9, 2.5), opacity=0.2)
    yield dots(dark(DIRT), scatter(50, 34, 30, 18, 7), 1.9, 1.2, opacity=0.45)
    yield dots(pale(DIRT, 1), scatter(50, 34, 28, 17, 5), 2.2, 1.4, opacity=0.7)


@prop(10026, 44, 32)
def forest_pebbles():
    yield pebbles("#b9b8a6", 22, 15, 17, 10, 6)


@prop(10040, 56, 36)
def fallen_leaves():
    for index, (x, y) in enumerate(scatter(28, 18, 20, 10, 14)):
        color = ("#dd9a45", "#c9743c", "#e2bb55")[index % 3]
        yield lined(color, leaf(x, y, index * 83, 8, 4.5), line=0.35)


@prop(11029, 280, 190)
def dark_grass():
    yield patch("#4f9147", 280, 190)
    yield blades("#3f7f42", scatter(140, 95, 105, 66, 34), 0.45)


@prop(11030, 240, 170)
def bare_earth():
    yield patch("#b9a468", 240, 170, 0.75)
    yield pebbles("#c4b48a", 120, 85, 70, 46, 12, 2.6)
    yield blades(GRASS, scatter(120, 85, 90, 60, 17), 0.7)


@prop(11031, 260, 170)
def sunlit_grass():
    yield patch("#c3d96e", 260, 170, 0.55)
    yield blades("#e3ee98", scatter(130, 85, 95, 58, 26), 0.55)


@prop(11032, 220, 160)
def clover():
    yield patch("#5da35c", 220, 160)
    for x, y in scatter(110, 80, 80, 54, 44):
        yield dots("#8ccb7a", ring(x, y, 2.5, 2.2, 3, 0), 2.1, opacity=0.7)
    yield dots("#f6eef0", scatter(110, 80, 70, 46, 11), 1.8, opacity=0.8)


@prop(11033, 220, 150)
def leaf_litter():
    yield patch("#728f42", 220, 150)
    for index, (x, y) in enumerate(scatter(110, 75, 80, 50, 44)):
        yield flat(
            ("#c49a4a", "#a87c40", "#a5b550")[index % 3], leaf(x, y, index * 71, 7, 4), opacity=0.7
        )
