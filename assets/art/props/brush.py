"""The scenery's brush: the house style with a thinner, paler line, so that scenery stays back.

Shapes that vary take their chance from their own measures, so every build draws them alike.
"""

import math
import random

from art import kit, palette

LINE = 1.1
LINE_DARKNESS = 0.55
SHADOW_COLOR = "#1d2a3a"
SPLINE_STEPS = 6
PICTURES_PER_STAGE = 10000
# By stage: the colour that its scenery fades towards, and how far.
HAZE = {1: ("#8cb868", 0.07), 2: ("#48a8b4", 0.14), 3: ("#e8c088", 0.06)}


def prop(number, width, height):
    """Registers a function that yields markup as the picture of a prop type."""

    def register(draw):
        kit.frame(f"prop_{number}", "prop", lambda: kit.svg(width, height, _veiled(number, draw())))
        return draw

    return register


def _veiled(number, markup):
    """Returns a prop's markup seen through its stage's haze. The ground itself has none."""
    stage, index = divmod(number, PICTURES_PER_STAGE)
    if index == 0:
        return "".join(markup)
    color, amount = HAZE[stage]
    channels = "".join(
        f'<feFunc{name} type="linear" slope="{1 - amount}" intercept="{level * amount:.3f}"/>'
        for name, level in zip("RGB", palette.rgb(color))
    )
    return (
        '<filter id="haze" color-interpolation-filters="sRGB"><feComponentTransfer>'
        f'{channels}</feComponentTransfer></filter><g filter="url(#haze)">{"".join(markup)}</g>'
    )


def chance(*measures):
    """Returns a random generator that depends on the measures alone."""
    return random.Random(repr(measures))


def ink(color):
    """Returns the colour of the line round a fill."""
    return palette.mix(palette.shade(color), palette.outline(color), LINE_DARKNESS)


def dark(color, amount=1):
    """Returns a tone on the way to the shadow tone."""
    return palette.mix(color, palette.shade(color), amount)


def pale(color, amount=0.65):
    """Returns a tone on the way to the highlight."""
    return palette.mix(color, palette.light(color), amount)


def cel(color, *shapes, line=LINE, depth=1):
    """Paints shapes melted into one, outlined and shaded."""
    paths = "".join(f'<path d="{shape}"/>' for shape in shapes)
    return (
        f'<g class="cel" fill="{color}" data-outline="{ink(color)}" data-line="{line}" '
        f'data-light="{pale(color)}" data-depth="{depth}">{paths}</g>'
    )


def flat(color, *shapes, opacity=1):
    """Paints shapes in one plain colour."""
    paths = "".join(f'<path d="{shape}"/>' for shape in shapes)
    return f'<g fill="{color}" opacity="{opacity}">{paths}</g>'


def stroke(color, width, *lines, opacity=1):
    """Paints round-ended lines."""
    return (
        f'<path d="{"".join(lines)}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity}"/>'
    )


def lined(color, *shapes, line=LINE):
    """Paints shapes melted into one, outlined but not shaded."""
    return stroke(ink(color), 2 * line, *shapes) + flat(color, *shapes)


def _name(*content):
    return f"n{chance(*content).getrandbits(40):x}"


def inside(shape, *markup):
    """Shows markup only within a shape."""
    name = _name(shape, markup)
    clip = f'<clipPath id="{name}"><path d="{shape}"/></clipPath>'
    return f'{clip}<g clip-path="url(#{name})">{"".join(markup)}</g>'


def soft(blur, *markup):
    """Blurs markup."""
    name = _name(blur, markup)
    return (
        f'<filter id="{name}" x="-50%" y="-100%" width="200%" height="300%" '
        f'color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{blur}"/></filter>'
        f'<g filter="url(#{name})">{"".join(markup)}</g>'
    )


def placed(x, y, *markup, turn=0, scale=1):
    """Moves markup that was drawn about the origin."""
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{"".join(markup)}</g>'


def shadow(x, y, rx, ry):
    """Paints the shadow of something that stands on the ground."""
    return soft(1, flat(SHADOW_COLOR, oval(x, y, rx, ry), opacity=0.22))


def pair(point):
    """Writes a point as path data."""
    return f"{point[0]:.1f} {point[1]:.1f}"


def polar(x, y, degrees, rx, ry=None):
    """Returns the point of an ellipse at an angle, clockwise from straight up."""
    angle = math.radians(degrees)
    return x + rx * math.sin(angle), y - (rx if ry is None else ry) * math.cos(angle)


def between(start, end, amount=0.5):
    """Returns the point part of the way from one to another."""
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def spread(first, last, count):
    """Returns evenly spaced numbers, both ends included."""
    return [first + (last - first) * index / (count - 1) for index in range(count)]


def oval(x, y, rx, ry=None):
    """Returns an ellipse."""
    arc = f"A{rx:.1f} {rx if ry is None else ry:.1f} 0 0 1 "
    return f"M{pair((x - rx, y))}{arc}{pair((x + rx, y))}{arc}{pair((x - rx, y))}Z"


def polyline(points):
    """Returns an open line through points."""
    return "M" + "L".join(map(pair, points))


def rounded(points, amount=0.5):
    """Returns a polygon with its corners rounded: at 0.5, nothing straight is left."""
    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    pieces = [
        f"{pair(between(corner, before, amount))}Q{pair(corner)} "
        f"{pair(between(corner, after, amount))}"
        for before, corner, after in corners
    ]
    return "M" + "L".join(pieces) + "Z"


def ring(x, y, rx, ry, count, jitter):
    """Returns points unevenly spaced round an ellipse."""
    dice = chance(x, y, rx, ry)
    points = []
    for index in range(count):
        reach = 1 + dice.uniform(-jitter, jitter)
        angle = (index + dice.uniform(-0.22, 0.22)) * 360 / count
        points.append(polar(x, y, angle, rx * reach, ry * reach))
    return points


def blob(x, y, rx, ry, count=9, jitter=0.12):
    """Returns an uneven oval."""
    return rounded(ring(x, y, rx, ry, count, jitter))


def scallop(x, y, rx, ry, count=11, bulge=0.62):
    """Returns an oval edged with lobes. The nearer `bulge` is to 0.5, the rounder they are."""
    points = ring(x, y, rx, ry, count, 0.06)
    arcs = ""
    for start, end in zip(points, points[1:] + points[:1]):
        radius = math.dist(start, end) * bulge
        arcs += f"A{radius:.1f} {radius:.1f} 0 0 1 {pair(end)}"
    return f"M{pair(points[0])}{arcs}Z"


def star(x, y, rx, ry, count, waist, amount=0.25):
    """Returns a star with blunted points."""
    reaches = [1, waist] * count
    corners = [polar(x, y, 180 * i / count, rx * r, ry * r) for i, r in enumerate(reaches)]
    return rounded(corners, amount)


def leaf(x, y, degrees, length, width, bend=0):
    """Returns a pointed leaf that grows from (x, y); `bend` turns its tip aside, in degrees."""
    middle = polar(x, y, degrees, length * 0.55)
    left, right = polar(*middle, degrees - 90, width), polar(*middle, degrees + 90, width)
    tip = polar(x, y, degrees + bend, length)
    return f"M{pair((x, y))}Q{pair(left)} {pair(tip)}Q{pair(right)} {pair((x, y))}Z"


def spline(*numbers):
    """Returns many points on a smooth curve through the points x1, y1, x2, y2..."""
    knots = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
    knots = [knots[0], *knots, knots[-1]]
    points = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in spread(0, 1, SPLINE_STEPS + 1)[:-1]:
            bends = (2 * a - 5 * b + 4 * c - d) * t**2 + (3 * b - a - 3 * c + d) * t**3
            points.append(b + ((c - a) * t + bends) / 2)
    return [(point.real, point.imag) for point in [*points, knots[-1]]]


def limb(points, first_width, last_width):
    """Returns a tapering, round-ended band along points."""
    left, right = [], []
    for index, width in enumerate(spread(first_width, last_width, len(points))):
        before, after = points[max(0, index - 1)], points[min(len(points) - 1, index + 1)]
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        left.append(polar(*points[index], heading - 90, width / 2))
        right.insert(0, polar(*points[index], heading + 90, width / 2))
    tip, root = (f"A{width / 2} {width / 2} 0 0 1 " for width in (last_width, first_width))
    return f"{polyline(left)}{tip}{polyline(right)[1:]}{root}{pair(left[0])}Z"


def scatter(x, y, rx, ry, count):
    """Returns points spread evenly but not regularly over an ellipse, from the top down."""
    dice = chance(x, y, rx, ry, count)
    start, golden_angle = dice.uniform(0, 360), 137.5
    points = []
    for index in range(count):
        reach = math.sqrt((index + 0.5) / count)
        angle = start + index * golden_angle + dice.uniform(-14, 14) / math.sqrt(index + 1)
        points.append(polar(x, y, angle, rx * reach, ry * reach))
    return sorted(points, key=lambda point: point[1])


def dots(color, points, rx, ry=None, opacity=1):
    """Paints a spot at each point."""
    return flat(color, *(oval(x, y, rx, ry) for x, y in points), opacity=opacity)
