"""What stands and lies about in the forest: stones, timber and the traces of travellers."""

from props.brush import (
    between,
    blob,
    cel,
    dots,
    flat,
    ink,
    leaf,
    limb,
    lined,
    oval,
    polar,
    polyline,
    prop,
    ring,
    scallop,
    scatter,
    shadow,
    soft,
    spline,
    stroke,
)
from props.nature import rock, tuft
from props.forest.ground import GRASS, STONE
from props.forest.trees import BARK

MOSS = "#82ac4e"
TIMBER = "#b08a58"
HEARTWOOD = "#e2c48c"


def beam(x1, y1, x2, y2, width, color=TIMBER):
    """Paints a rough piece of wood."""
    grain = polyline([between((x1, y1), (x2, y2), amount) for amount in (0.25, 0.6)])
    return cel(color, limb(spline(x1, y1, x2, y2), width, width * 0.9)) + stroke(
        ink(color), 0.7, grain, opacity=0.4
    )


def sawn_end(x, y, rx, ry):
    """Paints the rings of a cut trunk."""
    rings = [oval(x, y, rx * part, ry * part) for part in (0.25, 0.62)]
    return lined(HEARTWOOD, oval(x, y, rx, ry), line=0.8) + stroke(TIMBER, 1, *rings)


@prop(10004, 84, 56)
def mossy_boulder():
    yield shadow(44, 46, 37, 7)
    yield rock(STONE, 41, 47, 68, 37)
    yield cel(MOSS, scallop(34, 18, 18, 7, 9), scallop(22, 25, 8, 6, 6), line=0.6)
    yield tuft(GRASS, 64, 51, 14) + tuft(GRASS, 14, 49, 11, 3)


@prop(10019, 60, 44)
def grey_rocks():
    yield shadow(31, 36, 26, 5)
    yield rock(STONE, 24, 35, 36, 28) + rock("#b6b4a8", 44, 39, 22, 16)
    yield tuft(GRASS, 11, 39, 10, 3)


@prop(10032, 88, 64)
def outcrop():
    yield shadow(46, 54, 39, 7)
    yield rock("#9c9f9c", 40, 50, 44, 44) + rock(STONE, 66, 55, 32, 28) + rock(
        STONE, 22, 57, 32, 22
    )
    for vine in ((34, 10, 42, 20, 40, 34, 46, 50), (42, 20, 54, 24, 62, 34)):
        points = spline(*vine)
        yield lined(
            "#58a050",
            *(
                leaf(x, y, 120 + index % 2 * 120, 8, 5.5)
                for index, (x, y) in enumerate(points[::2])
            ),
            line=0.5
        )
    yield tuft(GRASS, 48, 59, 12)


@prop(10005, 36, 60)
def stake():
    yield shadow(20, 52, 13, 4)
    yield cel("#a67a4a", "M10 22L18 6L26 22V51Q18 56 10 51Z")
    yield cel(HEARTWOOD, "M10 22L18 6L26 22L22 25L18 22L14 25Z", line=0.5)
    yield stroke(ink(TIMBER), 0.9, "M15 28v6M21 43v7M14 45v4", opacity=0.5)
    yield lined("#dcc898", limb(spline(9, 36, 18, 39, 27, 36), 3, 3), line=0.6)
    yield tuft(GRASS, 11, 56, 9, 3)


@prop(10011, 96, 48)
def fallen_trunk():
    yield shadow(50, 38, 43, 6)
    yield cel(BARK, "M16 15L52 13L58 4L65 6L62 13L84 12Q94 24 85 36L16 41Z")
    yield stroke(ink(BARK), 1, "M32 28l22 -1M48 34l26 -2M64 23l18 -1", opacity=0.5)
    yield sawn_end(16, 28, 9, 13)
    yield cel(MOSS, scallop(41, 16, 13, 4, 8), line=0.6) + tuft(GRASS, 72, 42, 13)


@prop(10013, 56, 48)
def stump():
    yield shadow(30, 39, 23, 6)
    yield cel(BARK, "M14 15Q15 32 5 39Q14 41 20 38Q25 46 31 39Q41 42 51 39Q41 32 42 15Z")
    yield stroke(ink(BARK), 1, "M20 24q1 7 -2 12M29 25v9M36 23q0 7 3 12", opacity=0.5)
    yield sawn_end(28, 15, 14, 7) + tuft(GRASS, 42, 44, 11, 3)


@prop(10016, 48, 64)
def signpost():
    yield shadow(24, 57, 14, 4)
    yield beam(21, 56, 25, 8, 6, BARK)
    yield cel("#cfa96c", "M7 13L34 14L44 23L33 30L6 28L9 21Z")
    yield stroke(BARK, 1.8, "M15 21l18 1l-4 -4m4 4l-5 3") + tuft(GRASS, 19, 60, 13)


@prop(10020, 76, 44)
def rail_fence():
    yield shadow(39, 37, 33, 4)
    yield beam(6, 16, 42, 15, 5) + beam(6, 27, 42, 26, 5) + beam(40, 16, 68, 33, 5)
    yield beam(12, 36, 11, 8, 7, BARK) + beam(38, 36, 39, 7, 7, BARK) + beam(
        63, 36, 66, 18, 7, BARK
    )
    yield tuft(GRASS, 15, 41, 12) + tuft(GRASS, 58, 41, 10, 3)


@prop(10031, 64, 48)
def cold_campfire():
    stones = sorted(ring(32, 30, 23, 11, 10, 0.02), key=lambda point: point[1])
    yield soft(1.5, flat("#6b6058", oval(32, 27, 23, 12)))
    yield from (rock(STONE, x, y, 12, 9) for x, y in stones[:5])
    yield beam(21, 30, 39, 15, 5, "#6b5040") + beam(43, 30, 26, 16, 5, "#7d5a3e")
    yield from (rock(STONE, x, y + 2, 13, 10) for x, y in stones[5:])


@prop(10037, 56, 40)
def rabbit_hole():
    yield shadow(30, 32, 24, 5)
    yield cel("#86b653", "M4 32Q10 8 28 8T52 32Q28 37 4 32Z", line=0.7)
    yield flat("#c4a268", blob(27, 33, 18, 5)) + lined(
        "#b08a58", "M16 32Q16 16 27 16T38 32Z", line=0.5
    )
    yield flat("#54402f", "M19 32Q19 19 27 19T35 32Q27 34 19 32Z") + tuft(GRASS, 39, 16, 11, 3)


@prop(10038, 48, 56)
def milestone():
    yield shadow(26, 48, 19, 5)
    yield cel("#b9b7aa", "M11 48L12 20Q13 7 25 7T37 21L36 49Q24 52 11 48Z")
    yield stroke("#7d7b78", 1.8, "M18 20v10M22 20l4 10l4 -10M18 36h12")
    yield cel(MOSS, scallop(16, 45, 6, 4, 6), line=0.5) + tuft(GRASS, 36, 52, 13, 4)


@prop(10039, 60, 44)
def cartwheel():
    yield shadow(31, 27, 26, 12)
    for angle in (10, 125, 185, 245, 305):
        yield beam(30, 22, *polar(30, 22, angle, 21, 13), 3)
    yield cel(BARK, limb([polar(30, 22, angle, 23, 14) for angle in range(100, 400, 12)], 5.5, 5.5))
    yield cel(TIMBER, oval(30, 21, 6, 4.5)) + dots("#54402f", [(30, 20)], 2.2, 1.5)
    yield tuft(GRASS, 13, 39, 14) + tuft(GRASS, 46, 25, 12, 4)


@prop(10041, 48, 44)
def anthill():
    yield shadow(26, 36, 20, 5)
    yield cel("#b58e5c", "M5 36Q14 28 18 13Q24 7 30 13Q34 28 43 36Q24 42 5 36Z")
    yield dots("#54402f", [(24, 13)], 3.5, 1.8) + dots("#8f6642", scatter(24, 29, 11, 8, 10), 1)
    yield dots("#4a3328", spline(24, 17, 21, 27, 29, 37)[1::3], 1.3, 0.9) + tuft(
        GRASS, 36, 40, 10, 3
    )
