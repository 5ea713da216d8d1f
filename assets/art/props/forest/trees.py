"""The forest's trees and bushes."""

from props.brush import (
    cel,
    dark,
    dots,
    flat,
    ink,
    inside,
    leaf,
    limb,
    lined,
    oval,
    pair,
    pale,
    prop,
    ring,
    scatter,
    shadow,
    spline,
    spread,
    stroke,
)
from props.nature import foliage, tuft
from props.forest.ground import GRASS

BARK = "#8f6642"


def trunk(color, x, y, width, height):
    """Paints a forked trunk with spreading roots, and the grass between them."""
    half = width / 2
    shape = (
        f"M{x - half - 8} {y - 1}Q{x - half + 1} {y - 6} {x - half} {y - height * 0.6}"
        f"L{x - half - 7} {y - height}H{x + half + 7}L{x + half} {y - height * 0.6}"
        f"Q{x + half - 1} {y - 6} {x + half + 9} {y}Q{x + half} {y + 2} {x + 3} {y - 1}"
        f"Q{x - 1} {y + 5} {x - 4} {y - 1}Q{x - half} {y + 1} {x - half - 8} {y - 1}Z"
    )
    grain = f"M{x - 2} {y - 6}q2 -8 0 -15M{x + 3} {y - 12}q-1 -6 1 -12"
    under_the_crown = flat(ink(color), oval(x, y - height, 30, height * 0.5), opacity=0.5)
    return (
        cel(color, shape)
        + inside(shape, stroke(ink(color), 1, grain, opacity=0.5), under_the_crown)
        + tuft(GRASS, x - half - 6, y + 2, 9, 3)
    )


@prop(10008, 112, 120)
def oak():
    yield shadow(60, 105, 44, 12)
    yield trunk(BARK, 56, 109, 16, 40)
    yield foliage(
        "#5ba548",
        (57, 56, 38, 24),
        (28, 58, 22, 19),
        (85, 57, 21, 19),
        (74, 33, 24, 20),
        (42, 30, 26, 22),
        (58, 59, 25, 20),
    )


@prop(10010, 100, 112)
def maple():
    yield shadow(54, 99, 39, 10)
    yield trunk("#855a42", 50, 102, 12, 38)
    yield foliage(
        "#e09a45",
        (27, 59, 21, 17),
        (74, 58, 20, 17),
        (65, 37, 21, 18),
        (35, 38, 21, 18),
        (50, 22, 20, 16),
        (50, 58, 22, 18),
        lobe=8,
    )
    yield flat(
        "#e0a24a", leaf(72, 100, 70, 7, 4), leaf(26, 103, -60, 7, 4), leaf(80, 86, 150, 7, 4)
    )


@prop(10033, 104, 116)
def cherry():
    yield shadow(56, 103, 40, 10)
    yield trunk("#7d5a50", 52, 106, 12, 42)
    yield foliage(
        "#f0b0c2",
        (52, 50, 32, 20),
        (25, 55, 19, 17),
        (80, 54, 18, 17),
        (68, 31, 22, 18),
        (38, 28, 23, 20),
        (53, 56, 22, 17),
        lobe=8,
    )
    for x, y in scatter(50, 42, 38, 26, 10):
        yield dots("#fff0f2", ring(x, y, 2, 2, 5, 0), 1.3) + dots("#e58aa5", [(x, y)], 1)
    yield dots("#f8cbd6", scatter(56, 103, 36, 8, 8), 1.8, 1.1)


@prop(10006, 84, 120)
def birch():
    yield shadow(46, 109, 29, 8)
    yield cel(
        "#e9e5d4",
        limb(spline(42, 108, 44, 85, 40, 50), 10, 6),
        limb(spline(44, 86, 54, 74, 58, 60), 4, 3),
    )
    yield stroke("#6b6558", 1.6, "M38 104h4M44 97h3M40 90h4M42 81h4M51 77h2")
    yield tuft(GRASS, 37, 114, 11, 4)
    yield foliage(
        "#a3c653",
        (24, 59, 16, 14),
        (61, 54, 16, 14),
        (53, 33, 17, 16),
        (29, 37, 17, 16),
        (41, 19, 15, 14),
        (42, 54, 16, 14),
        lobe=7,
    )


@prop(10007, 88, 128)
def fir():
    needles = "#3f8a5c"
    yield shadow(48, 116, 35, 9)
    yield trunk("#7d5a3e", 44, 119, 10, 24)
    for hem, half, height in ((100, 40, 52), (78, 33, 46), (56, 26, 38), (35, 17, 32)):
        tips = [(44 + half * side, hem + 7 * (1 - side**2)) for side in spread(1, -1, 7)]
        fringe = "".join(f"Q{pair((x + half / 6, y - 9))} {pair((x, y))}" for x, y in tips[1:])
        flank = hem - height * 0.35
        tier = f"M44 {hem - height}Q{44 + half * 0.4} {flank} {pair(tips[0])}{fringe}Q{44 - half * 0.4} {flank} 44 {hem - height}Z"
        sunlit = [
            leaf(44 + half * side * 0.45, hem - height * 0.42, 180 - side * 50, height * 0.4, 4)
            for side in (-0.9, -0.4, 0.1)
        ]
        yield lined(needles, tier)
        yield inside(
            tier,
            flat(dark(needles), f"M45 {hem - height}L{44 + half * 0.3} {hem + 9}h50V0Z"),
            flat(pale(needles), *sunlit),
        )
        if hem > 35:
            yield inside(tier, flat(ink(needles), oval(46, hem - 24, half, 12), opacity=0.35))


@prop(10042, 44, 60)
def sapling():
    yield shadow(24, 53, 14, 4)
    yield cel(
        BARK, limb(spline(21, 53, 23, 40, 21, 24), 4, 3), limb(spline(23, 42, 28, 36, 31, 28), 2, 2)
    )
    yield foliage("#86bf52", (30, 26, 9, 8), (13, 26, 9, 8), (21, 16, 12, 11), lobe=7)
    yield tuft(GRASS, 19, 56, 9, 3)


@prop(10014, 68, 52)
def bush():
    yield shadow(36, 42, 29, 7)
    yield foliage(
        "#68ae4e", (35, 21, 19, 15), (17, 32, 12, 10), (52, 32, 12, 10), (34, 34, 15, 10), lobe=8
    )


@prop(10021, 64, 52)
def berry_bush():
    yield shadow(34, 42, 27, 7)
    yield foliage("#4c9a58", (31, 21, 17, 14), (17, 32, 12, 10), (45, 31, 14, 12), lobe=8)
    for x, y in scatter(31, 27, 22, 13, 9):
        yield lined("#dc5a55", oval(x, y, 2.3), line=0.5) + dots(
            "#ffc9b8", [(x - 0.7, y - 0.8)], 0.8
        )


@prop(10035, 72, 52)
def brambles():
    yield shadow(38, 42, 31, 7)
    yield foliage("#52844e", (24, 33, 17, 10), (48, 32, 17, 11), lobe=7)
    for cane in (
        (8, 42, 14, 16, 32, 14, 42, 40),
        (26, 43, 38, 11, 56, 14, 65, 40),
        (18, 42, 30, 27, 48, 26, 55, 43),
    ):
        points = spline(*cane)
        thorns = [
            leaf(x, y, index * 140 - 40, 5, 1.6) for index, (x, y) in enumerate(points[2:-1:2])
        ]
        yield lined("#94695c", limb(points, 2.6, 1.4), *thorns, line=0.6)
    for x, y in scatter(36, 29, 24, 10, 5):
        yield dots("#5b3f78", ring(x, y, 1.6, 1.6, 4, 0), 1.6) + dots(
            "#b79ad6", [(x - 1, y - 1)], 0.8
        )
