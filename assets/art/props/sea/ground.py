"""The sea floor: rippling light, the paved road, and what lies flat on the sand."""

import math

from props.brush import (
    SHADOW_COLOR,
    blob,
    cel,
    chance,
    dots,
    flat,
    ink,
    inside,
    leaf,
    limb,
    lined,
    oval,
    pair,
    placed,
    polar,
    polyline,
    prop,
    rounded,
    scallop,
    scatter,
    shadow,
    soft,
    spline,
    spread,
    star,
    stroke,
)
from props.nature import QUARTER, daylight, mottle, outskirts, patch, pebbles, slab, strewn, thicket

WHITE_SAND = "#dcecc4"
REEF = "#7f9cb0"
SHELL = "#f2e6d8"
DRIFTWOOD = "#8f8468"
MESH = 46  # Points across one cell of the net of light.


def net_of_light():
    """Returns the cells that waves focus on the sand: a warped honeycomb."""

    def warp(x, y):
        dice = chance(round(x), round(y))
        sway = 13 * math.sin(x / 61) * math.cos(y / 37), 10 * math.cos(x / 47 + y / 59)
        return x + sway[0] + dice.uniform(-9, 9), (y + sway[1] + dice.uniform(-9, 9)) * 0.72

    corners = (
        (0, -20),
        (MESH / 2, -10),
        (MESH / 2, 10),
        (0, 20),
        (-MESH / 2, 10),
        (-MESH / 2, -10),
    )
    return [
        rounded(
            [
                warp((place + row % 2 / 2) * MESH * 1.5 + u * 1.5, row * 54 + v * 1.8)
                for u, v in corners
            ],
            0.36,
        )
        for row in range(-1, 10)
        for place in range(-1, 12)
    ]


@prop(20000, *QUARTER)
def sea_floor():
    yield daylight("#62bfb6", "#3589a2")
    yield mottle("#2c86a0", 36, 44, 0.12)
    yield mottle("#a4e2c4", 31, 34, 0.1)
    yield outskirts("#1f628c", 54, 0.9)
    yield soft(1, stroke("#dcfff2", 2.6, *net_of_light(), opacity=0.11))
    yield dots("#d6f6e6", strewn(170), 1.2, 0.9, opacity=0.3)
    yield dots("#27788f", strewn(150), 1.5, 1, opacity=0.22)
    yield thicket(("#4a86ac", "#3f94a4", "#6a80b4", "#4a86ac"), 34, 14, 0.56)


@prop(20019, 112, 66)
def paved_sand():
    yield soft(2.5, flat(WHITE_SAND, oval(56, 33, 51, 27), opacity=0.42))
    yield soft(1, flat(WHITE_SAND, blob(56, 33, 40, 24, 14, 0.06), opacity=0.55))
    yield slab("#f0ecd0", 35, 18, 58, 15, 61, 32, 53, 36, 34, 33)
    yield slab("#dce0cc", 63, 19, 77, 21, 79, 45, 66, 48, 63, 36)
    yield slab("#e8e4c4", 38, 38, 53, 40, 60, 37, 62, 50, 40, 50)


@prop(20026, 64, 36)
def kerb():
    yield shadow(32, 19, 30, 14)
    yield cel("#93aebb", rounded([(5, 8), (58, 7), (59, 28), (6, 29)], 0.16))
    yield stroke(ink(REEF), 1, "M25 8l2 8l-3 6l1 7M44 7l-2 6", opacity=0.5)
    yield barnacles(47, 20, 8, 5, 3) + cel("#eec4c0", scallop(14, 17, 4, 4, 6), line=0.6)


def barnacles(x, y, rx, ry, count):
    """Paints a crust of small shells."""
    return "".join(
        lined("#dfe4d8", oval(*at, 2.7, 2.3), line=0.5) + dots("#66808f", [at], 1.1, 0.9)
        for at in scatter(x, y, rx, ry, count)
    )


@prop(20014, 128, 80)
def hollow():
    yield patch("#2b829c", 128, 80, 0.55, 3)
    yield stroke("#9adcd0", 1.6, "M34 54Q64 68 98 50M48 46Q66 53 84 44", opacity=0.45)


@prop(20015, 84, 52)
def fishing_net():
    shape = "M7 18Q30 14 48 6Q60 18 78 22Q66 30 62 44L50 36L42 46Q26 38 12 42Q16 30 7 18Z"
    cords = [f"M{x} 0q8 28 34 52M{x + 30} 0q-20 20 -30 52" for x in range(-27, 84, 10)]
    yield flat(SHADOW_COLOR, shape, opacity=0.1)
    yield inside(shape, stroke("#d9d4ae", 1, *cords))
    yield stroke("#c4b88c", 2, "M12 42Q16 30 7 18Q30 14 48 6Q60 18 78 22")
    yield from (
        cel("#dd9a68", oval(x, y, 4, 3), line=0.7) for x, y in ((9, 19), (34, 12), (62, 16))
    )


@prop(20024, 88, 32)
def plank():
    yield shadow(44, 17, 41, 11)
    yield cel(DRIFTWOOD, "M6 9L78 7L73 12L82 15L75 18L80 23L7 24Z")
    yield stroke(ink(DRIFTWOOD), 0.9, "M20 13l30 -1M34 19l32 -1", opacity=0.5)
    yield dots("#52606b", [(12, 13), (12, 20)], 1.4) + barnacles(60, 13, 5, 3, 2)


@prop(20025, 48, 32)
def blue_pebbles():
    yield pebbles("#7aa6d0", 24, 15, 18, 10, 6, 4.6)


@prop(20011, 88, 44)
def fish_bones():
    ribs = [
        limb(spline(x + 4, 22 - half, x, 22, x + 4, 22 + half), 2.2, 2.2)
        for x, half in ((34, 13), (42, 13), (50, 11), (58, 8))
    ]
    yield shadow(45, 27, 38, 9)
    yield cel(
        "#e4e6d4",
        limb(spline(24, 22, 48, 22, 70, 21), 4, 3),
        *ribs,
        "M68 21L82 10Q78 21 83 33Z",
        line=0.8,
    )
    yield cel("#e4e6d4", "M5 21Q13 7 28 9Q24 22 28 35Q16 36 8 28L16 24Z") + dots(
        "#527585", [(18, 17)], 2.8
    )


@prop(20017, 36, 36)
def starfish():
    yield shadow(19, 22, 13, 9)
    arms = [polar(0, 0, angle, reach) for angle in range(0, 360, 72) for reach in (4, 8)]
    yield placed(
        18,
        18,
        cel("#ee9a62", star(0, 0, 18, 17, 5, 0.38, 0.3), line=0.8),
        dots("#fbd9ac", arms, 1),
        turn=14,
    )


@prop(20018, 36, 32)
def scallop_shell():
    rim = [polar(18, 22, angle, 15, 17) for angle in spread(-68, 68, 7)]
    lobes = "".join(f"A3.4 3.4 0 0 1 {pair(point)}" for point in rim[1:])
    yield shadow(19, 23, 14, 6)
    yield cel(SHELL, f"M18 26L{pair(rim[0])}{lobes}Z", "M13 21H23L24 27H12Z", line=0.8)
    yield stroke("#cfb0a8", 0.9, *(polyline([(18, 25), point]) for point in rim[1:-1]))


@prop(20023, 40, 28)
def spiral_shell():
    yield shadow(21, 21, 16, 4)
    yield cel("#ecd0b4", "M4 19Q14 8 24 5Q35 4 35 15Q34 24 23 23Z", line=0.8)
    yield stroke("#c08f78", 1.3, "M10 14q3 3 1 6M15 10q5 5 2 11M21 7q6 7 2 15")
    yield lined("#e0a09c", oval(30, 17, 4, 5), line=0.6)


@prop(20034, 32, 28)
def sand_dollar():
    yield shadow(17, 17, 13, 9)
    yield cel("#e4dfc8", oval(16, 14, 11.5, 9.5), line=0.7, depth=0.6)
    yield flat("#b3ac94", *(leaf(16, 14, angle, 7.5, 2.6) for angle in range(0, 360, 72)))
