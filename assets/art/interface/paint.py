"""Short ways to write the markup that all of the interface is made of."""

import math
import random
import re
import zlib

from art import kit

box = kit.rounded_box
SMALL_ICON = 36  # Points; narrower than this, an icon gives way to its simpler twin.
SIMPLER_ICONS = {"coin": "coin_small"}


def _attributes(values):
    return " ".join(f'{name.replace("_", "-")}="{value}"' for name, value in values.items())


def _name(*parts):
    return f"p{zlib.crc32(repr(parts).encode()):x}"


def _stops(colors):
    """Each colour is "#rgb" or "#rgb/opacity"; they are spread evenly."""
    markup = ""
    for index, stop in enumerate(colors):
        color, _, opacity = stop.partition("/")
        at = index / (len(colors) - 1)
        markup += f'<stop offset="{at}" stop-color="{color}" stop-opacity="{opacity or 1}"/>'
    return markup


def frame(name, sheet, width, height, draw, *arguments, trim=True):
    """Registers a frame whose markup is `draw(width, height, *arguments)`."""
    kit.frame(name, sheet, lambda: kit.svg(width, height, draw(width, height, *arguments)), trim)


def disc(x, y, radius, squash=1):
    """Returns the path data of a circle, or of an ellipse `squash` times as high as wide."""
    return box(x - radius, y - radius * squash, 2 * radius, 2 * radius * squash, radius, 9999)


def fill(data, paint, across=False, **more):
    """Fills a path with a colour, or with a tuple of them from top to bottom (or across)."""
    if isinstance(paint, str):
        return f'<path d="{data}" fill="{paint}" {_attributes(more)}/>'
    name = _name(paint, across)
    ends = f'x2="{int(across)}" y2="{int(not across)}"'
    gradient = f'<linearGradient id="{name}" {ends}>{_stops(paint)}</linearGradient>'
    return gradient + fill(data, f"url(#{name})", **more)


def cel(data, paint, **more):
    """Fills a path in the house style."""
    return fill(data, paint, **{"class": "cel"}, **more)


def inked(data, paint, ink, width=2, **more):
    """Fills a path and outlines it."""
    return stroke(data, ink, 2 * width) + fill(data, paint, **more)


def stroke(data, color, width, **more):
    """Draws a round-ended line."""
    ends = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return fill(data, "none", stroke=color, stroke_width=width, **ends, **more)


def radial(data, *colors):
    """Fills a path with colours that run from its centre outwards."""
    name = _name("radial", colors)
    gradient = f'<radialGradient id="{name}">{_stops(colors)}</radialGradient>'
    return gradient + fill(data, f"url(#{name})")


def glow(x, y, radius, color, opacity=1, squash=1):
    """Draws a soft pool of light."""
    strengths = (opacity, opacity * 0.75, opacity * 0.28, 0)
    return radial(disc(x, y, radius, squash), *(f"{color}/{each}" for each in strengths))


def ground_shadow(x, y, radius):
    """Draws the contact shadow of something that stands at (x, y)."""
    return fill(disc(x, y, radius, 0.17), "#000", **{"class": "ground-shadow"})


def group(*markup, **attributes):
    """Groups markup, for a shared transform or opacity."""
    return f'<g {_attributes(attributes)}>{"".join(markup)}</g>'


def moved(x, y, *markup, turn=0, scale=1):
    """Scales and turns markup about its origin, and puts that at (x, y)."""
    return group(*markup, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def mirrored(width, *markup):
    """Draws markup, and again mirrored within that width."""
    return group(*markup) + group(*markup, transform=f"matrix(-1 0 0 1 {width} 0)")


def clipped(data, *markup):
    """Shows markup only inside a path."""
    name = _name("clip", data)
    clip = f'<clipPath id="{name}"><path d="{data}"/></clipPath>'
    return clip + group(*markup, clip_path=f"url(#{name})")


def filtered(primitives, *markup):
    """Draws markup through SVG filter primitives."""
    name = _name(primitives)
    region = 'x="-.2" y="-.3" width="1.4" height="1.6" color-interpolation-filters="sRGB"'
    definition = f'<filter id="{name}" {region}>{primitives}</filter>'
    return definition + group(*markup, filter=f"url(#{name})")


def blurred(radius, *markup):
    """Softens markup."""
    return filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', *markup)


def silhouette(color, *markup):
    """Draws markup in one flat colour."""
    flood = f'<feFlood flood-color="{color}"/><feComposite in2="SourceAlpha" operator="in"/>'
    return filtered(flood, *markup)


def haloed(markup):
    """Gives markup a pale edge, which keeps it clear of a ground of its own colour."""
    edge = (
        '<feGaussianBlur in="SourceAlpha" stdDeviation="1.4"/>'
        '<feColorMatrix values="0 0 0 0 1 0 0 0 0 .98 0 0 0 0 .86 0 0 0 7 -.3"/>'
    )
    return filtered(edge, markup) + markup


def icon(name, x, y, width, turn=0):
    """Centres a drawing from icons/ on (x, y), keeping its outline readable at any size."""
    name = SIMPLER_ICONS.get(name, name) if width < SMALL_ICON else name
    source = kit.source(f"interface/icons/{name}.svg")
    own_width, own_height = map(float, re.search(r'viewBox="0 0 (\d+) (\d+)', source).groups())
    weight = (own_width / width) ** 0.45
    source = re.sub(r'(data-line=")([\d.]+)', lambda m: f"{m[1]}{float(m[2]) * weight:.2f}", source)
    shown = kit.embed(source, -own_width / 2, -own_height / 2)
    return moved(x, y, shown, turn=turn, scale=width / own_width)


def icons(*placings):
    """Draws icons from back to front, each given as the arguments of `icon`."""
    return "".join(icon(*placing) for placing in placings)


def sparkle(x, y, radius, color="#fff"):
    """Draws a four-pointed glint."""
    points = "M0-1Q.1-.1 1 0Q.1 .1 0 1Q-.1 .1-1 0Q-.1-.1 0-1Z"
    halo = glow(x, y, radius * 0.9, "#ffe98a", 0.6)
    return halo + moved(x, y, fill(points, color), scale=radius)


def sparkles(*placings):
    """Draws glints, each given as (x, y, radius)."""
    return "".join(sparkle(*placing) for placing in placings)


def polar(x, y, radius, turns):
    """Returns the point at a distance from (x, y), `turns` of a circle clockwise from the top."""
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


def polygon(points):
    """Returns the path data that joins points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def rays(x, y, radius, color, opacity=0.8, count=14):
    """Draws a sunburst that fades outwards."""
    name = _name("rays", x, y, radius, color, opacity)
    stops = _stops([f"{color}/{opacity * each}" for each in (1, 0.9, 0.55, 0)])
    place = f'gradientUnits="userSpaceOnUse" cx="{x}" cy="{y}" r="{radius}"'
    beams = "".join(
        polygon([(x, y), *(polar(x, y, radius, (index + side) / count) for side in (-0.25, 0.25))])
        for index in range(count)
    )
    gradient = f'<radialGradient id="{name}" {place}>{stops}</radialGradient>'
    return gradient + fill(beams, f"url(#{name})")


def scatter(seed, count, x, y, width, height):
    """Yields (x, y, a number from 0 to 1) for points strewn over a rectangle."""
    chance = random.Random(seed)
    for _ in range(count):
        yield x + chance.random() * width, y + chance.random() * height, chance.random()
