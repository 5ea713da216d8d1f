"""What grows in the desert: cacti, palms, thorns, and the oasis."""

from props.brush import (
    blob,
    cel,
    dark,
    dots,
    ink,
    inside,
    limb,
    oval,
    pair,
    placed,
    polyline,
    prop,
    scatter,
    shadow,
    spline,
    stroke,
)
from props.nature import arching_leaf, flower, foliage, patch, pool, rock, tuft
from props.desert.ground import RED_ROCK

CACTUS = "#7fa866"
PALM = "#6ca452"
STRAW = "#c4a458"
DEAD_WOOD = "#9a7658"
SPINE = "#f4ecc4"
BLOOM = "#ec8ca4"


def spines(points):
    """Paints a pair of spines at each point."""
    return stroke(SPINE, 0.7, *(f"M{pair((x - 1.4, y - 2))}l1.4 2l1.4 -2" for x, y in points))


def palm(length, *numbers):
    """Paints a palm whose trunk runs through the points."""
    points = spline(*numbers)
    stem, (x, y) = limb(points, length * 0.3, length * 0.18), points[-1]
    rings = stroke(
        "#7d5a3e", 1.1, *(f"M{pair((u - 8, v - 2))}q8 6 16 0" for u, v in points), opacity=0.6
    )
    back = [
        arching_leaf(dark(PALM, 0.7), x, y, angle, length * 0.85) for angle in (-128, 128, -18, 24)
    ]
    dates = [
        cel("#c47c44", oval(x + step, y + 8 - abs(step) / 2, 3.6), line=0.7) for step in (-5, 5, 0)
    ]
    front = [arching_leaf(PALM, x, y, angle, length) for angle in (-92, 92, -54, 58)]
    return cel("#b48c5c", stem) + inside(stem, rings) + "".join(back + dates + front)


@prop(30024, 108, 136)
def date_palm():
    yield shadow(60, 126, 34, 7)
    yield palm(48, 52, 123, 58, 86, 54, 46) + tuft(STRAW, 43, 131, 14)


@prop(30031, 120, 124)
def leaning_palms():
    yield shadow(63, 114, 42, 7)
    yield palm(38, 64, 111, 70, 74, 79, 37) + palm(34, 55, 113, 50, 86, 37, 60) + tuft(
        PALM, 66, 119, 15
    )


@prop(30034, 68, 108)
def tall_cactus():
    stem = spline(34, 92, 34, 54, 34, 16)
    left, right = spline(30, 68, 16, 65, 11, 54, 11, 38), spline(38, 56, 52, 53, 57, 42, 57, 27)
    yield shadow(39, 99, 25, 6)
    yield cel(CACTUS, limb(stem, 19, 20), limb(left, 12, 13), limb(right, 12, 13))
    yield stroke(
        ink(CACTUS), 1, "M30 13V98M38 13V98", polyline(left[4:]), polyline(right[4:]), opacity=0.35
    )
    yield spines(
        [(30 + index % 2 * 8, y) for index, (_, y) in enumerate(stem)] + left[8::5] + right[8::5]
    )
    yield rock(RED_ROCK, 45, 103, 14, 9) + tuft(STRAW, 23, 103, 13, 4)


@prop(30026, 72, 80)
def prickly_pear():
    yield shadow(39, 72, 26, 5)
    pad = cel("#8ab070", "M-4 0Q-15 -14 -11 -24Q0 -36 11 -24Q15 -14 4 0Z") + spines(
        scatter(0, -16, 8, 10, 6)
    )
    for x, y, turn, scale in (
        (40, 32, -12, 0.72),
        (29, 52, -42, 0.85),
        (39, 52, 18, 0.88),
        (44, 72, 50, 0.78),
        (34, 73, -4, 1),
    ):
        yield placed(x, y, pad, turn=turn, scale=scale)
    yield from (
        cel("#d8687c", oval(x, y, 2.7, 3.3), line=0.6)
        for x, y in ((10, 33), (18, 28), (34, 8), (55, 27))
    )


@prop(30011, 48, 44)
def barrel_cactus():
    yield shadow(26, 37, 19, 5)
    yield cel(CACTUS, oval(24, 25, 16, 14))
    yield stroke(ink(CACTUS), 1, oval(24, 25, 10.5, 14), oval(24, 25, 3.6, 14), opacity=0.35)
    yield spines(scatter(24, 27, 13, 10, 10)) + flower("#f6d060", "#dd8840", 24, 11, 6.5, 7)


@prop(30022, 84, 108)
def thorn_tree():
    boughs = (
        (12, 3, 40, 97, 44, 74, 36, 50, 42, 28, 38, 8), (7, 2, 43, 70, 58, 58, 64, 40, 77, 30),
        (6, 2, 37, 55, 22, 46, 17, 30, 7, 22), (4, 1.5, 41, 34, 53, 26, 57, 12),
        (3, 1.5, 62, 45, 55, 38), (3, 1.5, 19, 36, 27, 26, 25, 16), (3, 1.5, 57, 59, 68, 60, 76, 52),
        (3, 1.5, 25, 48, 15, 53, 8, 49), (7, 2, 40, 93, 33, 99, 25, 100), (7, 2, 41, 93, 48, 99, 57, 100),
    )  # fmt: skip
    yield shadow(46, 99, 30, 6)
    yield cel(DEAD_WOOD, *(limb(spline(*numbers), root, tip) for root, tip, *numbers in boughs))
    yield stroke(ink(DEAD_WOOD), 1, "M40 94q4 -10 3 -16", oval(41, 68, 1.6, 3), opacity=0.6)


@prop(30023, 68, 48)
def agave():
    yield shadow(36, 41, 22, 4)
    yield tuft("#7cac98", 34, 42, 38, 9, 72, 6.5) + tuft("#94bca0", 34, 43, 22, 4, 42, 6)


@prop(30030, 52, 44)
def sage():
    yield shadow(28, 37, 21, 4)
    yield stroke(DEAD_WOOD, 2, "M26 38l-6 -10M26 38l7 -10")
    yield foliage("#a3b48a", (26, 16, 13, 10), (14, 25, 9, 8), (37, 25, 10, 8), lobe=6)
    yield dots("#b8a0d0", scatter(26, 18, 17, 9, 7), 1.3)


@prop(30021, 48, 44)
def tumbleweed():
    yield shadow(26, 37, 17, 4)
    for index, color in enumerate(("#96703f", "#b48c50", "#d0ac68") * 3):
        twig = stroke(color, 1.3, blob(0, 0, 18 - index * 0.7, 15 - index, 8, 0.2))
        yield placed(24, 21, twig, turn=index * 67)


@prop(30037, 44, 32)
def dry_grass():
    yield shadow(23, 26, 13, 3)
    yield tuft(STRAW, 21, 27, 23, 7, 50, 2.4) + tuft("#b4a858", 29, 28, 15, 5, 55, 2.2)


@prop(30040, 56, 40)
def desert_flowers():
    yield tuft("#94ac70", 19, 34, 16, 6, 85, 4) + tuft("#94ac70", 37, 35, 15, 6, 85, 4)
    yield from (flower(BLOOM, "#fbe4a0", x, y, 5) for x, y in scatter(28, 20, 20, 10, 6))


@prop(30008, 132, 88)
def oasis():
    yield patch("#9cb464", 132, 88, 0.9, 2)
    yield pool("#b4b46c", "#5cbcc0", 66, 47, 56, 34)
    yield tuft(PALM, 26, 42, 30, 6) + tuft("#8cb858", 38, 31, 22) + tuft(PALM, 106, 48, 26, 6)
    yield rock(RED_ROCK, 94, 74, 20, 13) + rock("#d8a878", 80, 77, 12, 8) + tuft(
        "#8cb858", 32, 70, 14
    )
