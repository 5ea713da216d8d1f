"""Lines and outlines as lists of (x, y) points, and the plain markup that paints them."""

import math
import zlib

from art import geometry


def points(text):
    """Returns the points of a text such as "10,20 30,40"."""
    numbers = geometry.numbers(text)
    return list(zip(numbers[::2], numbers[1::2]))


def _between(before, start, end, after, time):
    return tuple(
        b + time * (c - a + time * (2 * a - 5 * b + 4 * c - d + time * (3 * (b - c) + d - a))) / 2
        for a, b, c, d in zip(before, start, end, after)
    )


def spline(knots, closed=False, step=5):
    """Returns a smooth line through the knots (points or their text), about `step` apart."""
    knots = points(knots) if isinstance(knots, str) else list(knots)
    padded = [knots[-1], *knots, *knots[:2]] if closed else [knots[0], *knots, knots[-1]]
    line = []
    for span in zip(padded, padded[1:], padded[2:], padded[3:]):
        count = max(1, round(math.dist(span[1], span[2]) / step))
        line += [_between(*span, index / count) for index in range(count)]
    return line if closed else line + knots[-1:]


def shifted(line, across, down):
    """Returns a line moved as a whole."""
    return [(x + across, y + down) for x, y in line]


def roughened(line, chance, amount):
    """Returns a line with every point pushed aside by up to `amount`."""
    return [
        (x + chance.uniform(-1, 1) * amount, y + chance.uniform(-1, 1) * amount) for x, y in line
    ]


def oval(x, y, across, down, count=10):
    """Returns points round an ellipse, clockwise from its right end."""
    angles = (math.tau * index / count for index in range(count))
    return [(x + across * math.cos(angle), y + down * math.sin(angle)) for angle in angles]


def blob(chance, x, y, across, down, wobble=0.18):
    """Returns the outline of an uneven ellipse."""
    return spline(roughened(oval(x, y, across, down), chance, down * wobble), closed=True)


def headings(line):
    """Returns the direction of a line at each of its points, in radians."""
    ends = zip(line[:1] + line, line[1:] + line[-1:])
    return [math.atan2(after[1] - before[1], after[0] - before[0]) for before, after in ends]


def paced(line, gap):
    """Yields (x, y, heading in degrees) every `gap` points along a line."""
    walked = gap / 2
    for (x, y), (next_x, next_y) in zip(line, line[1:]):
        length = math.hypot(next_x - x, next_y - y)
        heading = math.degrees(math.atan2(next_y - y, next_x - x))
        while walked < length:
            yield x + (next_x - x) * walked / length, y + (next_y - y) * walked / length, heading
            walked += gap
        walked -= length


def ribbon(line, width, taper=False):
    """Returns the clockwise outline of a band that swells and narrows along a line."""
    left, right = [], []
    for index, ((x, y), heading) in enumerate(zip(line, headings(line))):
        half = width / 2 * (1 + 0.1 * math.sin(x / 23 + y / 31) + 0.06 * math.sin(x / 9 - y / 11))
        if taper:
            half *= abs(math.sin(math.pi * index / (len(line) - 1))) ** 0.7
        across, down = half * math.sin(heading), -half * math.cos(heading)
        left.append((x + across, y + down))
        right.append((x - across, y - down))
    return left + right[::-1]


def data(shape, closed=True):
    """Returns the path data of a list of points; path data itself is passed through."""
    if isinstance(shape, str):
        return shape
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in shape) + "Z" * closed


def fill(shape, color, opacity=1):
    """Returns a filled shape."""
    return f'<path d="{data(shape)}" fill="{color}" fill-opacity="{opacity}"/>'


def stroke(shape, color, width, opacity=1, closed=False, dashes="none"):
    """Returns a round-ended line."""
    return (
        f'<path d="{data(shape, closed)}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-opacity="{opacity}" stroke-dasharray="{dashes}" stroke-linecap="round" '
        'stroke-linejoin="round"/>'
    )


def inked(shape, color, ink, width=1.5):
    """Returns a filled shape with a line round it."""
    return stroke(shape, ink, 2 * width, closed=True) + fill(shape, color)


def _name(*values):
    return f"m{zlib.crc32(repr(values).encode()):x}"


def inside(shape, *markup):
    """Returns markup cut to a shape."""
    name = _name(shape)
    return (
        f'<clipPath id="{name}"><path d="{data(shape)}"/></clipPath>'
        f'<g clip-path="url(#{name})">{"".join(markup)}</g>'
    )


def graded(shape, start, end, *colors):
    """Returns a shape whose colour runs evenly through `colors` between two points."""
    name = _name(start, end, colors)
    stops = "".join(
        f'<stop offset="{index / (len(colors) - 1):.3f}" stop-color="{color}"/>'
        for index, color in enumerate(colors)
    )
    return (
        f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="{start[0]}" '
        f'y1="{start[1]}" x2="{end[0]}" y2="{end[1]}">{stops}</linearGradient>'
    ) + fill(shape, f"url(#{name})")


def haze(x, y, across, down, color, opacity):
    """Returns an ellipse of colour that fades to nothing at its edge."""
    name = _name(color, opacity)
    stops = "".join(
        f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity * share:.3f}"/>'
        for at, share in ((0, 1), (0.4, 0.8), (0.75, 0.25), (1, 0))
    )
    return (
        f'<radialGradient id="{name}">{stops}</radialGradient>'
        f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{across}" ry="{down}" fill="url(#{name})"/>'
    )
