"""What grows on the sea floor: weeds, corals and sponges."""

import math

from props.brush import (
    cel,
    chance,
    dark,
    dots,
    flat,
    inside,
    leaf,
    limb,
    lined,
    oval,
    pair,
    pale,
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
    stroke,
)
from props.nature import rock
from props.sea.ground import REEF


def frond(color, x, y, height, lean, width):
    """Paints a ribbon of weed, swaying, with a pale midrib."""
    steps = spread(0, 1, 26)
    spine = [
        (x + lean * t + 4 * math.sin(t * height / 11 + x) * t**0.5, y - height * t) for t in steps
    ]
    halves = [
        width
        * (0.12 + math.sin(math.pi * t**1.2) ** 0.6)
        * (1 + 0.16 * math.sin(t * height / 2.6))
        / 2
        for t in steps[:-1]
    ] + [0]
    left = [(px - half, py) for (px, py), half in zip(spine, halves)]
    right = [(px + half, py) for (px, py), half in zip(spine, halves)]
    return (
        lined(color, rounded(left + right[::-1]), line=0.9)
        + flat(dark(color, 0.8), rounded(spine + right[::-1]))
        + stroke(pale(color), 1, polyline(spine[:-2]))
    )


def branches(x, y, angle, length, width, forks):
    """Returns the limbs of a coral that forks again and again."""
    dice = chance(x, y, angle)
    tip = polar(x, y, angle * 0.85, length)
    limbs = [(spline(x, y, *polar(x, y, angle * 1.15, length / 2), *tip), width)]
    for side in (-1, 1) if forks else ():
        turn = angle * 0.62 + side * dice.uniform(26, 38)
        limbs += branches(*tip, turn, length * dice.uniform(0.68, 0.92), width * 0.78, forks - 1)
    return limbs


def coral(color, limbs):
    """Paints forked limbs with pale, budding tips."""
    thinnest = min(width for _, width in limbs)
    tips = [points[-1] for points, width in limbs if width == thinnest]
    body = cel(color, *(limb(points, width, width * 0.85) for points, width in limbs))
    pores = dots(pale(color), [points[6] for points, _ in limbs], 1)
    return body + pores + dots(pale(color, 1), tips, thinnest * 0.36)


@prop(20003, 72, 128)
def kelp():
    yield shadow(38, 119, 27, 6)
    yield frond("#3d9670", 28, 118, 88, -14, 15) + frond("#3d9670", 43, 118, 96, 14, 15)
    yield frond("#62b468", 35, 119, 114, 0, 18)
    yield frond("#86c468", 30, 120, 52, -11, 12) + frond("#74bc68", 41, 120, 62, 11, 13)
    yield rock(REEF, 30, 123, 20, 10) + rock(REEF, 45, 123, 14, 8)


@prop(20010, 112, 116)
def coral_tree():
    yield shadow(59, 106, 36, 7)
    yield coral("#c85c78", branches(50, 102, -48, 22, 9, 2) + branches(62, 102, 50, 21, 9, 2))
    yield coral("#f87c74", branches(56, 103, 0, 31, 15, 3))
    yield rock(REEF, 47, 112, 28, 15) + rock(REEF, 67, 112, 22, 12)


@prop(20027, 56, 56)
def coral_sprig():
    yield shadow(29, 49, 17, 4)
    yield coral("#f0a4bc", branches(26, 48, -38, 14, 5.5, 1) + branches(30, 48, 42, 13, 5.5, 1))
    yield coral("#f4b0c4", branches(28, 49, 0, 17, 7, 2))


@prop(20004, 112, 76)
def table_coral():
    green = "#84c48c"
    yield shadow(58, 65, 44, 8)
    yield cel("#6a9c88", "M42 68Q52 54 42 30H70Q60 54 72 68Q56 72 42 68Z")
    for x, y, rx, ry in ((82, 47, 23, 8), (52, 23, 43, 15), (29, 52, 20, 7)):
        yield lined(dark(dark(green)), scallop(x, y + 4, rx, ry, 16, 0.8))
        yield cel(green, scallop(x, y, rx, ry, 16, 0.8), line=0.6, depth=0.5)
        yield dots("#c8ecb4", scatter(x, y, rx * 0.85, ry * 0.75, rx // 2), 1.5, 1)


@prop(20005, 68, 56)
def brain_coral():
    dome = "M7 40Q5 10 34 8Q63 10 61 40Q56 50 34 50T7 40Z"
    folds = [
        polyline(
            [
                polar(
                    34,
                    46,
                    angle,
                    reach + 2.4 * math.sin(angle * reach / 75),
                    reach * 1.25 + 3 * math.sin(angle * reach / 75),
                )
                for angle in range(-100, 101, 2)
            ]
        )
        for reach in (6, 13, 20, 27)
    ]
    yield shadow(36, 46, 30, 7)
    yield cel("#e0cc74", dome) + inside(dome, stroke("#a8904c", 1.7, *folds, opacity=0.7))


@prop(20007, 56, 68)
def tube_sponges():
    yield shadow(30, 60, 22, 5)
    for root, x, y, half in ((28, 27, 11, 8), (34, 44, 26, 7), (22, 12, 31, 6.5), (30, 31, 42, 6)):
        yield cel(
            "#a484cc",
            f"M{root - 5} 60Q{x - half - 2} {y + 16} {x - half} {y}H{x + half}Q{x + half + 2} {y + 16} {root + 5} 60Q{root} 63 {root - 5} 60Z",
        )
        yield lined("#c6ace4", oval(x, y, half, 3.8), line=0.7) + dots(
            "#644a8c", [(x, y)], half - 2.4, 2.1
        )
        yield dots("#8466b0", scatter(x, y + 12, 4, 6, 3), 1)


@prop(20008, 64, 56)
def anemone():
    yield shadow(34, 49, 21, 5)
    yield cel("#c87c6c", "M19 49Q24 42 21 32H43Q40 42 45 49Q32 54 19 49Z")
    for color, reach, count in (("#e8925c", 26, 9), ("#f6b070", 17, 8)):
        for angle in sorted(spread(-88, 88, count), key=abs, reverse=True):
            tip = polar(32, 33, angle, reach)
            arm = spline(32 + angle / 11, 35, *polar(32, 34, angle * 0.78 + 8, reach * 0.62), *tip)
            yield lined(color, limb(arm, 5, 3.6), line=0.6) + dots("#fde4b8", [tip], 1.7)


@prop(20009, 72, 68)
def sea_fan():
    fan = scallop(36, 29, 29, 22, 13)
    veins = (
        branches(36, 54, -42, 17, 2, 2)
        + branches(36, 54, 42, 17, 2, 2)
        + branches(36, 58, 0, 18, 2, 3)
    )
    yield shadow(38, 61, 20, 4)
    yield cel("#a890d8", fan, "M18 44L36 58L54 44Z", line=0.8, depth=0.5)
    yield inside(fan, dots("#7fb4c8", scatter(36, 28, 28, 21, 46), 1.2))
    yield from (stroke("#7a5cb0", width, polyline(points)) for points, width in veins)
    yield rock(REEF, 36, 64, 18, 9)


@prop(20016, 44, 40)
def sea_grass():
    yield shadow(23, 35, 15, 3)
    for x, height, lean in ((15, 22, -7), (29, 24, 7), (20, 32, -2), (25, 27, 2)):
        yield frond("#66bc80", x, 36, height, lean, 4.5)


@prop(20028, 48, 52)
def red_seaweed():
    yield shadow(25, 47, 16, 3)
    yield frond("#b86878", 20, 48, 32, -9, 9) + frond("#b86878", 29, 48, 35, 9, 9)
    yield frond("#d47c80", 24, 48, 44, 0, 11)


@prop(20033, 60, 52)
def sea_lettuce():
    yield shadow(32, 44, 25, 5)
    for angle, color in (
        (-62, "#58ac70"),
        (62, "#58ac70"),
        (-24, "#70c074"),
        (26, "#70c074"),
        (0, "#90d07c"),
    ):
        reach = 20 if angle else 11
        blade = cel(color, scallop(0, -reach, 9, 14 if angle else 11, 10), line=0.8)
        ribs = stroke(
            pale(color, 1), 1, f"M0 -4V{-reach - 7}M0 {3 - reach}l-5 -6M0 {5 - reach}l5 -6"
        )
        yield placed(30, 45, blade, ribs, turn=angle, scale=0.85 if abs(angle) > 50 else 1.05)


@prop(20031, 52, 44)
def glowing_polyps():
    yield soft(4, flat("#b4fff0", oval(26, 23, 17, 13), opacity=0.6))
    for x, y in scatter(26, 19, 17, 10, 8):
        yield stroke("#38a0a0", 2.2, f"M{pair((x, y))}q-1 6 {(26 - x) / 5:.1f} 11")
        yield lined("#8cf0dc", oval(x, y, 3.3), line=0.5) + dots(
            "#ffffff", [(x - 0.7, y - 0.8)], 1.4
        )


@prop(20036, 44, 48)
def tube_worms():
    yield shadow(23, 42, 16, 4)
    for root, x, y, color in (
        (22, 22, 16, "#f0a890"),
        (17, 12, 26, "#f4d494"),
        (27, 32, 26, "#eca0b4"),
    ):
        yield lined(color, *(leaf(x, y, angle, 11, 2.6) for angle in spread(-70, 70, 7)), line=0.45)
        yield cel(
            "#dcd8c0", limb(spline(root, 41, (root + x) / 2 + 1, 33, x, y + 1), 5, 4), line=0.7
        )
