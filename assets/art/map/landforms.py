"""The lie of the land: tablelands, chasms, waters, hills and trails. Outlines run clockwise."""

import math

from art import palette
from dragons.cast import place
from map import curves
from map.curves import fill, haze, inked, inside, shifted, stroke

SHADOW = "#481850"
_LEDGES = 3


def crags(knots, chance, step=21):
    """Returns a broken, rocky outline through the knots."""
    return curves.roughened(curves.spline(knots, closed=True, step=step), chance, step / 4)


def _faces(outline, feet):
    """Returns the faces (left, right, right foot, left foot) below an outline's eastward edges."""
    corners = list(zip(outline, feet))
    return [
        [left, right, right_foot, left_foot]
        for (left, left_foot), (right, right_foot) in zip(corners, corners[1:] + corners[:1])
        if left[0] < right[0] or left_foot[0] < right_foot[0]
    ]


def _wall(faces, rock, chance):
    """Returns faces of banded rock, each lit by the way it looks."""
    dark, pale = palette.shade(palette.shade(rock)), palette.light(rock)

    def down(top, foot, share):
        share += 0.07 * math.sin(top[0] / 19 + share * 9)
        return top[0] + (foot[0] - top[0]) * share, top[1] + (foot[1] - top[1]) * share

    markup = []
    for face in sorted(faces, key=lambda face: face[0][1] + face[1][1]):
        left, right, right_foot, left_foot = face
        slope = math.atan2(right[1] - left[1], right[0] - left[0]) + chance.uniform(-0.3, 0.3)
        color = palette.mix(rock, pale if slope > 0 else dark, min(0.8, abs(slope) * 0.8))
        markup.append(inked(face, color, color, 0.4))
        for upper, lower, tone in ((0.3, 0.44, pale), (0.72, 0.93, dark)):
            band = [down(left, left_foot, upper), down(right, right_foot, upper)]
            band += [down(right, right_foot, lower), down(left, left_foot, lower)]
            markup.append(fill(band, tone, 0.3))
        if chance.random() < 0.5:
            markup.append(stroke([left, down(left, left_foot, chance.random())], dark, 1.4, 0.8))
    return "".join(markup)


def tableland(region, outline, height, top, rock):
    """Returns raised ground on cliffs that spread towards their foot, and keeps the cliffs bare."""
    chance, rim = region.chance, outline[::-1]
    feet = [
        (x - math.sin(heading) * height * 0.28, y + height * chance.uniform(0.88, 1.1))
        for (x, y), heading in zip(rim, curves.headings(rim))
    ]
    faces = _faces(rim, feet)
    for face in faces:
        region.reserve(face, margin=5)
    body = curves.data(rim) + "".join(curves.data(face[::-1]) for face in faces)
    rubble = (
        pebble(*face[2], chance.uniform(0.5, 1) * height / 30, rock)
        for face in chance.sample(faces, len(faces) // 4)
    )
    patches = (
        fill(curves.blob(chance, x, y, 30, 11, wobble=0.4), chance.choice(_tones(top)), 0.22)
        for x, y in curves.roughened(outline[::2], chance, 50)
    )
    return (
        place(fill(body, SHADOW), height * 0.35, height * 0.2, opacity=0.22)
        + stroke(body, palette.mix(palette.outline(rock), rock, 0.25), 3.4)
        + _wall(faces, rock, chance)
        + fill(shifted(outline, 0, 6), SHADOW, 0.25)
        + fill(shifted(outline, 0, 3), palette.shade(top))
        + fill(outline, top)
        + inside(outline, *patches, stroke(outline, palette.light(top), 5, 0.8, closed=True))
        + "".join(rubble)
    )


def _tones(color):
    return palette.light(color), palette.shade(color)


def chasm(region, outline, rock, gloom, floor=""):
    """Returns a rift whose far wall sinks, ledge by ledge, into the gloom."""
    region.reserve(outline, margin=8)
    ledges, rim = [], outline
    for depth in range(_LEDGES):
        feet = [
            (x - math.sin(heading) * 8, y + region.chance.uniform(19, 25))
            for (x, y), heading in zip(rim, curves.headings(rim))
        ]
        color = palette.mix(rock, gloom, depth / _LEDGES)
        ledges.insert(0, _wall(_faces(rim, feet), color, region.chance))
        rim = feet
    return (
        stroke(outline, palette.light(rock), 13, 0.45, closed=True)
        + fill(outline, gloom)
        + inside(outline, floor, *ledges)
        + stroke(outline, palette.mix(gloom, rock, 0.2), 2, closed=True)
    )


def ripple(x, y, size=1, opacity=0.7):
    """Returns a glint on water."""
    return place(stroke("M-9 0q4.5 3.5 9 0q4.5 3.5 9 0", "#fff", 1.6, opacity), x, y, size)


def waters(region, outlines, bank, shore):
    """Returns rivers and lakes, joined where they overlap and sunk between their banks."""
    for outline in outlines:
        region.reserve(outline, margin=9)

    def coat(color, width, down=0, opacity=1):
        shapes = (inked(shifted(outline, 0, down), color, color, width) for outline in outlines)
        return place("".join(shapes), 0, 0, opacity=opacity)

    spots = [region.chance.choice(outline) for outline in outlines for _ in outline[::4]]
    glints = [ripple(x, y, 0.75) for x, y in curves.roughened(spots, region.chance, 30)]
    return (
        coat(shore, 10, opacity=0.75)
        + coat(palette.mix(palette.outline(bank), bank, 0.3), 5.5, -2)
        + coat(bank, 4, -2)
        + coat("#dcfaf6", 3, 1.5)
        + coat("#62cfe6", 1, 2)
        + inside("".join(map(curves.data, outlines)), coat("#3fb0e0", 0, 9), *glints)
    )


def mottling(region, colors, left, right, count=90):
    """Returns faint patches of other colours, which keep wide ground from looking flat."""
    chance, patches = region.chance, []
    for x, y in region.anywhere(count, left, right):
        size = chance.uniform(22, 80)
        outline = curves.blob(chance, x, y, size, size * 0.42, wobble=0.4)
        patches.append(fill(outline, chance.choice(colors), 0.2))
    return "".join(patches)


def marks(region, shape, colors, count, left, right):
    """Returns small strokes, such as grass or ripples in sand, over the free ground."""
    chance = region.chance
    return "".join(
        place(stroke(shape, chance.choice(colors), 1.5, 0.6), x, y, chance.uniform(0.7, 1.2))
        for x, y in region.anywhere(count, left, right)
        if region.is_free(x, y)
    )


def pebble(x, y, size, color):
    """Returns a small flat stone."""
    stone = "M-5 1Q-5-3.5 0-3.5T5 1Q4 3.5 0 3.5T-5 1Z"
    top = place(fill(stone, color), -0.4, -0.8, 0.85)
    ink = palette.mix(palette.outline(color), color, 0.4)
    return place(inked(stone, palette.shade(color), ink, 0.8) + top, x, y, size)


def dots(region, color, ink):
    """Returns the dotted line along the middle of the trail, which breaks at each clearing."""
    return "".join(
        inked(curves.oval(x, y, 3.8, 3.2), color, ink, 1.2)
        for x, y, _ in curves.paced(region.trail, 17)
        if all(math.hypot(x - a, (y - b) * 1.8) > 58 for a, b in region.clearings)
    )


def road(region, surface, verge, stones):
    """Returns the trail as a worn road that widens into every clearing."""
    chance = region.chance
    yards = [curves.blob(chance, x, y, 80, 39, wobble=0.1) for x, y in region.clearings]
    ends = [curves.blob(chance, *region.trail[end], 20, 17) for end in (0, -1)]
    shapes = [curves.ribbon(region.trail, 25), *yards, *ends]
    whole = "".join(map(curves.data, shapes))
    kerb = [spot for shape in shapes for spot in chance.sample(shape, len(shape) // 14)]
    return (
        stroke(whole, verge, 13, 0.3)
        + stroke(whole, verge, 3.6)
        + fill(whole, palette.mix(surface, verge, 0.35))
        + inside(whole, place(fill(whole, surface), 1.5, 3.5))
        + "".join(haze(x, y, 70, 32, palette.light(surface), 0.9) for x, y in region.clearings)
        + "".join(pebble(x, y, chance.uniform(0.5, 1), stones) for x, y in kerb)
    )


def bridge(region, x, y, length, arch):
    """Returns a plank bridge that carries the trail at (x, y); a negative arch sags."""
    middle_x, middle_y, heading = min(
        curves.paced(region.trail, 3), key=lambda spot: math.dist(spot[:2], (x, y))
    )
    steps = [index / 6 - 1 for index in range(13)]
    deck = [(step * length / 2, -arch * (1 - step * step)) for step in steps]
    planks = "".join(
        inked(
            [(a, b - 14), (c, d - 14), (c, d + 13), (a, b + 13)],
            region.chance.choice(("#d29a58", "#c48848", "#dfac68")),
            "#6b3a1f",
            0.9,
        )
        for (a, b), (c, d) in zip(deck, deck[1:])
    )

    def rail(down):
        posts = "".join(f"M{a:.1f} {b + down:.1f}v-13" for a, b in deck[::3])
        whole = posts + curves.data(shifted(deck, 0, down - 10), closed=False)
        return stroke(whole, "#4e2a1a", 5.4) + stroke(whole, "#c4803f", 2.6)

    shadow = stroke(shifted(deck, 3, 13 + abs(arch)), SHADOW, 14, 0.25)
    beam = stroke(shifted(deck, 0, 15), "#5e341e", 6)
    whole = f'<g transform="skewY({heading:.1f})">{shadow}{beam}{planks}{rail(-12)}{rail(15)}</g>'
    return place(whole, middle_x, middle_y)


def peak(chance, x, y, height, rock, cap, ink):
    """Returns a mountain with its foot at (x, y), a shaded flank and a cap of snow."""

    def jagged(text):
        return curves.roughened(curves.points(text), chance, 3)

    west, east = jagged("-88,0 -58,-34 -46,-40 -26,-74 -16,-78"), jagged(
        "18,-80 30,-58 44,-54 90,0"
    )
    outline = [*west, (0, -100), *east, (50, 10), (0, 14), (-50, 10)]
    ridge = [(0, -100), *jagged("6,-72 -4,-54 14,-32 6,-14 24,16"), (110, 16), (110, -100)]
    snow = [(-50, -110), *jagged("-40,-52 -20,-62 -14,-50 -2,-64 10,-52 18,-64 40,-50"), (50, -110)]
    gullies = "M-30-44L-38-24L-34-14M-14-36L-18-16M-58-18L-64-6M40-36L46-18M58-20L62-8"
    details = fill(snow, cap) + stroke(gullies, ink, 1.4, 0.35) + fill(ridge, SHADOW, 0.24)
    body = fill(outline, rock) + inside(outline, details) + stroke(outline[:-3], ink, 1.7)
    return place(body, x, y, height / 100)
