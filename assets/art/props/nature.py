"""Things that every land has: foliage, grass, flowers, rocks, ruins, pools and open ground."""

import math

from art import palette
from props.brush import (
    SHADOW_COLOR,
    between,
    blob,
    cel,
    chance,
    dark,
    flat,
    ink,
    inside,
    leaf,
    lined,
    oval,
    pair,
    pale,
    placed,
    polar,
    polyline,
    ring,
    rounded,
    scallop,
    scatter,
    soft,
    spline,
    spread,
    stroke,
)

QUARTER = (748, 322)
OUTSKIRT_EDGES = (590, 640, 690)
THICKET_EDGE = 638
WHOLE_QUARTER = "M0 0H748V322H0Z"


def foliage(color, *clumps, lobe=10):
    """Paints a crown of leaves from clumps (x, y, rx, ry), listed from back to front."""

    def lobed(x, y, rx, ry):
        return scallop(x, y, rx, ry, max(6, round(3.1 * (rx + ry) / lobe)))

    deep = dark(dark(color), 0.55)
    markup = stroke(ink(color), 2.6, *(lobed(*clump) for clump in clumps))
    for x, y, rx, ry in clumps:
        shape = lobed(x, y, rx, ry)
        flecks = scatter(x, y, rx * 0.85, ry * 0.8, round(rx * ry / 55))
        markup += flat(deep, shape) + inside(
            shape,
            flat(dark(color, 0.7), lobed(x - rx * 0.06, y - ry * 0.17, rx * 0.98, ry * 0.93)),
            flat(color, lobed(x - rx * 0.16, y - ry * 0.36, rx * 0.84, ry * 0.76)),
            flat(pale(color), lobed(x - rx * 0.3, y - ry * 0.55, rx * 0.45, ry * 0.34)),
            flat(
                pale(color),
                *(leaf(*at, 140 + at[0] * 37 % 80, 5, 2.6) for at in flecks),
                opacity=0.6,
            ),
        )
    return markup


def tuft(color, x, y, height, count=5, fan=45, width=3.4):
    """Paints blades that fan out from one root, the outer ones behind."""
    dice = chance(x, y, height)
    markup = ""
    for index, angle in enumerate(sorted(spread(-fan, fan, count), key=abs, reverse=True)):
        length = height * dice.uniform(0.85, 1) * (1 - abs(angle) / 260)
        blade = leaf(
            x + angle / 16, y, angle * 0.7, length, width, angle * 0.35 + dice.uniform(-6, 6)
        )
        markup += lined((dark(color, 0.6), color, pale(color, 0.5))[index % 3], blade, line=0.5)
    return markup


def arching_leaf(color, x, y, angle, length):
    """Paints a notched leaf that arches out and droops."""
    tip, middle = polar(x, y, angle, length), polar(x, y, angle, length * 0.55)
    droop = abs(math.sin(math.radians(angle))) * length * 0.22
    spine = spline(x, y, middle[0], middle[1] - droop * 0.7, tip[0], tip[1] + droop)
    sides = {-1: [], 1: []}
    for index, (before, point) in enumerate(zip(spine, spine[1:-1]), 1):
        heading = math.degrees(math.atan2(point[0] - before[0], before[1] - point[1]))
        half = length * 0.19 * math.sin(math.pi * index / 12.5) ** 0.7 * (1 if index % 2 else 0.62)
        for side, points in sides.items():
            points.append(polar(*point, heading + side * 62, half))
    shape = polyline([spine[0], *sides[-1], spine[-1], *sides[1][::-1]]) + "Z"
    underside = polyline(spine + sides[1 if angle > 0 else -1][::-1])
    return (
        lined(color, shape, line=length / 50)
        + flat(dark(color, 0.8), underside)
        + stroke(pale(color), 1, polyline(spine[:-1]))
    )


def flower(color, heart, x, y, radius, petals=5):
    """Paints an open flower."""
    head = scallop(x, y, radius * 0.68, radius * 0.58, petals, 0.5)
    return lined(color, head, line=0.45) + flat(heart, oval(x, y, radius * 0.34, radius * 0.3))


def rock(color, x, y, width, height):
    """Paints a faceted rock that stands on (x, y)."""
    dice = chance(x, y, width, height)

    def corners(*places):
        return [
            (
                x + (u + dice.uniform(-0.04, 0.04)) * width,
                y - (v + dice.uniform(-0.04, 0.04)) * height,
            )
            for u, v in places
        ]

    edge = corners(
        (-0.5, 0.14),
        (-0.42, 0.66),
        (-0.16, 1),
        (0.24, 0.94),
        (0.45, 0.56),
        (0.5, 0.1),
        (0.16, -0.05),
        (-0.24, -0.03),
    )
    knee, brow, left, top, right, low = corners(
        (0.14, 0.55), (-0.2, 0.55), (-0.6, 0.7), (0, 1.4), (0.7, 0.8), (0.24, -0.3)
    )
    shape = rounded(edge, 0.25)
    return lined(color, shape) + inside(
        shape,
        flat(dark(color), polyline([knee, right, (x + width, y + height), low])),
        flat(dark(color, 0.7), oval(x, y + height * 0.1, width * 0.7, height * 0.26)),
        flat(pale(color), rounded([left, top, between(knee, right, 0.6), knee, brow], 0.15)),
        stroke(
            ink(color), 0.9, polyline([brow, *corners((-0.14, 0.38), (-0.22, 0.24))]), opacity=0.4
        ),
    )


def pebbles(color, x, y, rx, ry, count, size=4):
    """Paints a scatter of small stones."""
    dice = chance(x, y, count)
    markup = ""
    for px, py in scatter(x, y, rx, ry, count):
        radius = size * dice.uniform(0.5, 1.15)
        markup += flat(
            SHADOW_COLOR, oval(px + 0.6, py + 1.2, radius * 1.1, radius * 0.8), opacity=0.2
        )
        markup += flat(dark(color, dice.random()), blob(px, py, radius * 1.1, radius * 0.85, 6))
        markup += flat(
            pale(color), oval(px - radius * 0.2, py - radius * 0.25, radius * 0.55, radius * 0.35)
        )
    return markup


def slab(color, *numbers):
    """Paints a paving stone from above, with even light, as it is laid at any angle."""
    corners = list(zip(numbers[::2], numbers[1::2]))
    middle = tuple(sum(axis) / len(corners) for axis in zip(*corners))
    face = rounded([between(corner, middle, 0.2) for corner in corners], 0.3)
    shape = rounded(corners, 0.25)
    return (
        stroke(ink(color), 2, shape, opacity=0.35)
        + flat(color, shape)
        + flat(pale(color, 0.35), face)
    )


def track(color, width, height):
    """Paints a stretch of road. Its fringe is the road's own colour, so pieces leave no seam."""
    x, y = width / 2, height / 2

    def stretch(inset, count):
        points = ring(0, 0, 1, 1 + inset / 1000, count, 0.045)
        squared = [
            [abs(part) ** 0.72 * (1 if part > 0 else -1) for part in point] for point in points
        ]
        return rounded([(x + u * (x - inset), y + v * (y - inset)) for u, v in squared])

    return soft(1.4, flat(color, stretch(4, 22), opacity=0.3)) + soft(
        0.6, flat(color, stretch(10, 20))
    )


def patch(color, width, height, opacity=0.6, blur=5):
    """Paints a stain on the ground that fills its picture."""
    x, y = width / 2, height / 2
    outer = flat(
        color,
        blob(x, y, (x - blur * 2) * 0.92, (y - blur * 2) * 0.92, 15, 0.13),
        opacity=opacity * 0.6,
    )
    inner = flat(color, blob(x, y, x * 0.66, y * 0.62, 13, 0.2), opacity=opacity * 0.7)
    return soft(blur, outer) + soft(blur / 3, inner)


def daylight(middle, edge):
    """Fills a quarter of the field: brightest at the lower left, which is the screen's centre."""
    return (
        '<radialGradient id="day" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1" '
        f'gradientTransform="translate(0 {QUARTER[1]}) scale(780 520)">'
        f'<stop offset="0.25" stop-color="{middle}"/><stop offset="1" stop-color="{edge}"/>'
        f'</radialGradient>{flat("url(#day)", WHOLE_QUARTER)}'
    )


def strewn(count):
    """Returns points anywhere on a quarter, but off the edges about which it is mirrored."""
    dice = chance(count)
    return [(dice.uniform(12, QUARTER[0]), dice.uniform(0, QUARTER[1] - 10)) for _ in range(count)]


def mottle(color, count, size, opacity):
    """Paints faint blotches over a quarter."""
    blots = [
        blob(x, y, size * (0.6 + x % 1), size * (0.35 + y % 0.4), 10, 0.3) for x, y in strewn(count)
    ]
    return soft(1.5, flat(color, *blots, opacity=opacity))


def outskirts(color, lobe, bulge):
    """Paints ever darker banks along the outer edge, which only the widest screens show."""
    markup = ""
    for edge in OUTSKIRT_EDGES:
        dice = chance(edge)
        rows = range(0, QUARTER[1] + lobe, lobe)
        banks = [
            scallop(edge + 90 + dice.uniform(-20, 20), y, 90, lobe * 0.9, 22, bulge) for y in rows
        ]
        markup += flat(color, *banks, f"M{edge + 90} 0H748V322H{edge + 90}Z", opacity=0.2)
    return markup


def thicket(colors, size, lobes, bulge):
    """Paints the wall of treetops, coral or boulders from which the side roads come.

    A quarter is mirrored both ways, so they are seen from straight above and lit from the field.
    """
    dice = chance(colors)
    markup = ""
    for rank, x in enumerate(range(THICKET_EDGE + size, QUARTER[0] + size, size)):
        rows = round(QUARTER[1] / size / 1.3)
        for row in dice.sample(range(rows + 1), rows + 1):
            at = x + dice.uniform(-0.3, 0.3) * size, (row + rank % 2 / 2) * QUARTER[1] / rows
            radius = size * dice.uniform(0.8, 1.05)
            color = dark(dice.choice(colors), min(1, rank * 0.22))
            crown = scallop(*at, radius, radius, lobes, bulge)
            markup += soft(4, stroke(SHADOW_COLOR, 10, crown, opacity=0.3))
            markup += lined(dark(color, 0.6), crown)
            for share, tone in ((0.78, color), (0.42, pale(color, 0.35))):
                top = radius * share
                markup += flat(
                    tone, scallop(at[0] - (radius - top) * 0.45, at[1], top, top, lobes, bulge)
                )
    return markup


def pool(bank, water, x, y, rx, ry):
    """Paints still water, sunk below its bank."""
    shape = blob(x, y, rx * 0.86, ry * 0.8, 10, 0.11)
    glints = [
        f"M{pair(at)}h{5 + at[0] % 7:.0f}" for at in scatter(x - 4, y + 4, rx * 0.55, ry * 0.4, 5)
    ]
    return (
        soft(1, stroke(bank, 12, shape, opacity=0.85))
        + flat(dark(bank), shape)
        + inside(
            shape,
            placed(0, 4, flat(pale(water), shape)),
            soft(1, flat(water, blob(x, y + 4, rx * 0.76, ry * 0.66))),
            soft(3, flat(dark(water, 0.8), blob(x + 3, y + 4, rx * 0.5, ry * 0.36))),
            stroke("#ffffff", 1.4, *glints, opacity=0.6),
        )
    )


def column(color, x, y, width, height):
    """Paints a fluted column on a plinth, broken off at the top."""
    left, right, top = x - width / 2, x + width / 2, y - height
    crack = [(left, top + 5), (x - 6, top), (x, top + 6), (x + 6, top + 4), (right, top + 12)]
    shaft = f"{polyline(crack)}V{y - 13}Q{x} {y - 6} {left} {y - 13}Z"
    plinth = rounded([(left - 6, y - 13), (right + 6, y - 13), (right + 7, y), (left - 7, y)], 0.12)
    flutes = [f"M{at} {top}V{y}" for at in spread(left, right, 6)[1:-1]]
    joints = [f"M{left} {at}Q{x} {at + 6} {right} {at}" for at in range(y - 40, top + 14, -26)]
    broken = polyline([*crack, (x + 2, top + 14), (left + 3, top + 11)])
    return (
        cel(dark(color, 0.4), plinth)
        + cel(color, oval(x, y - 13, width / 2 + 3, 6))
        + cel(color, shaft)
        + inside(
            shaft,
            stroke(ink(color), 1.3, *flutes, *joints, opacity=0.3),
            flat(palette.light(color), broken),
        )
    )


def crag(color, shape, x, *levels):
    """Paints a tall rock with bands of strata that sag about `x`."""
    bands = [f"M{x - 50} {y - 7}Q{x} {y + 9} {x + 50} {y - 9}" for y in levels]
    return cel(color, shape) + inside(
        shape,
        stroke(ink(color), 4, *bands, opacity=0.2),
        placed(0, 3.5, stroke(pale(color), 1.8, *bands, opacity=0.6)),
    )
