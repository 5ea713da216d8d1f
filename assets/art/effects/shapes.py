"""The vector vocabulary of the effects. Every function returns SVG markup.

Shapes are drawn round the origin, pointing up, and put in their place with `place`.
"""

import math
import random

from effects.motion import polar, swarm

ROUNDED = 'stroke-linejoin="round" stroke-linecap="round"'
SMALLEST = 0.6  # points; a particle under this size has burnt out


def place(markup, at=(0, 0), turn=0, scale=1, opacity=1):
    """Moves, turns (degrees), scales (a number or a pair) and fades markup, or a list of it."""
    if opacity <= 0:
        return ""
    across, down = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({pair(at)}) rotate({turn:.1f}) scale({across:.3f} {down:.3f})"
    return f'<g transform="{transform}" opacity="{opacity:.3f}">{"".join(markup)}</g>'


def pair(point):
    """A point as path data."""
    return f"{point[0]:.2f} {point[1]:.2f}"


def through(points):
    """Path data of straight lines through the points."""
    return "M" + "L".join(map(pair, points))


def filled(data, colour, edge=None, width=2.4):
    """A filled path; half of the `width` of its edge shows outside it."""
    behind = line(data, edge, width) if edge else ""
    return f'{behind}<path d="{data}" fill="{colour}"/>'


def line(data, colour, width):
    """A stroked path."""
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" {ROUNDED}/>'


def circle(radius, at=(0, 0)):
    """Path data of a circle."""
    left, right = pair(polar(180, radius, at)), pair(polar(0, radius, at))
    arc = f"A{radius:.2f} {radius:.2f} 0 0 1 "
    return f"M{left}{arc}{right}{arc}{left}Z"


def radial(radius, stops):
    """A disc shaded outwards through stops of (offset, colour, opacity)."""
    name = "radial" + "".join(f"-{at:.3f}{colour[1:]}{alpha}" for at, colour, alpha in stops)
    markup = "".join(
        f'<stop offset="{at:.3f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
        for at, colour, alpha in stops
    )
    gradient = f'<radialGradient id="{name}">{markup}</radialGradient>'
    return f'{gradient}<circle r="{radius:.2f}" fill="url(#{name})"/>'


def glow(radius, colour, strength=0.8):
    """A soft light that has faded to nothing at `radius`."""
    falloff = ((0, 1), (0.45, 0.7), (0.75, 0.22), (1, 0))
    return radial(radius, [(at, colour, round(strength * share, 2)) for at, share in falloff])


def halo(inner, outer, ramp):
    """A soft ring of light between two radii, clear inside."""
    profile = (
        (0, ramp.light, 0),
        (0.14, ramp.core, 1),
        (0.3, ramp.light, 1),
        (0.46, ramp.body, 0.95),
        (0.68, ramp.dark, 0.55),
        (1, ramp.dark, 0),
    )
    start = inner / outer
    return radial(outer, [(start + (1 - start) * at, *tone) for at, *tone in profile])


def sparkle(radius, ramp):
    """A four-pointed twinkle."""
    if radius < SMALLEST:
        return ""
    points = "".join(
        f"Q{pair(polar(angle - 45, radius * 0.09))} {pair(polar(angle, radius))}"
        for angle in (90, 180, 270, 360)
    )
    return filled(f"M{radius:.2f} 0{points}Z", ramp.core, ramp.dark, min(1.5, radius * 0.25))


def starburst(radius, ramp, seed, spikes=9):
    """A comic-book flash with uneven spikes and a white heart."""
    motes = swarm(spikes, seed)
    tips = [pair(polar(mote.angle, radius * mote.vigour)) for mote in motes]
    dips = [pair(polar(mote.angle - 180 / spikes, radius * 0.28)) for mote in motes]
    data = f"M{tips[-1]}" + "".join(f"Q{dip} {tip}" for dip, tip in zip(dips, tips)) + "Z"
    inner = ((ramp.body, 0.86), (ramp.light, 0.68), (ramp.core, 0.46))
    return filled(data, ramp.dark, ramp.edge) + "".join(
        place(filled(data, colour), scale=scale) for colour, scale in inner
    )


def spark(size, ramp):
    """A flying ember: a round head and a thin tail."""
    if size < SMALLEST:
        return ""
    data = "M0 -1C1.1 -1 1 .6 0 3.4C-1 .6 -1.1 -1 0 -1Z"
    heart = place(filled(data, ramp.core), scale=0.5)
    return place([filled(data, ramp.light, ramp.dark, 1.6 / size), heart], scale=size)


def droplet(size, ramp):
    """A glossy drop, flying round end first."""
    if size < SMALLEST:
        return ""
    data = "M-1 0A1 1 0 0 1 1 0C1 .8 .3 1.2 0 2.3C-.3 1.2 -1 .8 -1 0Z"
    shine = filled(circle(0.34, (-0.25, -0.25)), ramp.core)
    return place([filled(data, ramp.body, ramp.edge, 2 / size), shine], scale=size)


def shard(size, ramp):
    """A faceted splinter of crystal, four times `size` long."""
    if size < SMALLEST:
        return ""
    facets = [
        filled("M0 -2.4L.8 .2L0 1.6L-.8 .3Z", ramp.body, ramp.edge, 2 / size),
        filled("M0 -2.4L.1 .4L-.8 .3Z", ramp.core),
        filled("M-.8 .3L.1 .4L0 1.6Z", ramp.light),
        filled("M.8 .2L.1 .4L0 1.6Z", ramp.dark),
    ]
    return place(facets, scale=size)


def bubble(radius, ramp):
    """A see-through bubble with a shine."""
    if radius < SMALLEST:
        return ""
    skin = radial(1, [(0, ramp.light, 0.55), (0.65, ramp.body, 0.8), (1, ramp.body, 1)])
    parts = [
        skin,
        filled("M.9 -.35A.96 .96 0 0 1 -.35 .9A1.15 1.15 0 0 0 .9 -.35Z", ramp.dark),
        line(circle(1), ramp.edge, min(0.3, 1.4 / radius)),
        line("M-.62 -.15A.65 .65 0 0 1 -.2 -.6", ramp.core, 0.22),
    ]
    return place(parts, scale=radius)


def snowflake(radius, ramp):
    """A six-armed flake."""
    if radius < SMALLEST:
        return ""
    arm = "M0 0V-1M-.24 -.8L0 -.58L.24 -.8"
    layers = ((ramp.edge, 0.16 + 2.4 / radius), (ramp.light, 0.16), (ramp.core, 0.08))
    arms = [
        place(line(arm, colour, width), turn=angle)
        for colour, width in layers
        for angle in range(0, 360, 60)
    ]
    heart = through([polar(angle, 0.27) for angle in range(30, 390, 60)]) + "Z"
    arms += [filled(heart, ramp.core), place(filled(heart, ramp.body), scale=0.5)]
    return place(arms, scale=radius)


def scatter(shape, ramp, motes, distance, size):
    """Particles of one shape flying outwards from the origin."""
    return "".join(
        place(
            shape(size * (1.5 - mote.vigour * 0.6), ramp),
            polar(mote.angle, distance * mote.vigour),
            mote.angle + 90,
        )
        for mote in motes
    )


def cloud(puffs, ramp):
    """Billowing smoke under one outline, from puffs of (point, radius), the farthest first."""
    lobed = [
        (at, radius, _lobes(radius, seed))
        for seed, (at, radius) in enumerate(puffs)
        if radius > SMALLEST * 2
    ]
    outline = [place(line(data, ramp.edge, 3), at) for at, _, data in lobed]
    return "".join(outline + [place(_puff(data, radius, ramp), at) for at, radius, data in lobed])


def _lobes(radius, seed):
    """Path data of a round shape with a scalloped edge."""
    corners = [polar(mote.angle, radius * 0.8) for mote in swarm(6, seed)]
    data = f"M{pair(corners[-1])}"
    for index, corner in enumerate(corners):
        bend = math.dist(corners[index - 1], corner) * 0.6
        data += f"A{bend:.2f} {bend:.2f} 0 0 1 {pair(corner)}"
    return data + "Z"


def _puff(data, radius, ramp):
    """One puff, lit from the upper left."""
    return [
        filled(data, ramp.dark),
        place(filled(data, ramp.body), (-radius * 0.09, -radius * 0.13), scale=0.84),
        place(filled(data, ramp.light), (-radius * 0.26, -radius * 0.36), -25, (0.46, 0.34)),
    ]


def zigzag(start, end, seed, kinks=6, stray=0.09):
    """The corners of a lightning path; `stray` is a share of its length."""
    dice = random.Random(seed)
    run, drop = end[0] - start[0], end[1] - start[1]
    corners = []
    for index in range(1, kinks + 1):
        along = (index + dice.uniform(-0.35, 0.35)) / (kinks + 1)
        aside = stray * dice.uniform(0.15, 1) * (-1) ** (index + seed)
        corners.append(
            (start[0] + run * along - drop * aside, start[1] + drop * along + run * aside)
        )
    return [start, *corners, end]


def lightning(paths, ramp):
    """Glowing bolts that merge where they meet, from pairs of (corners, width)."""
    layers = ((ramp.dark, 1, 7, 0.22), (ramp.dark, 1, 2.6, 1), (ramp.body, 1, 1, 1))
    return "".join(
        place(
            [
                filled(_ribbon(corners, width * share), colour, colour, spread)
                for corners, width in paths
            ],
            opacity=opacity,
        )
        for colour, share, spread, opacity in (*layers, (ramp.core, 0.62, 0.3, 1))
    )


def _ribbon(corners, width):
    """Path data of a band along the corners, pointed at both ends."""
    left, right = [], []
    for index in range(1, len(corners) - 1):
        before, corner, after = corners[index - 1 : index + 2]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        half = width * (0.7 - 0.45 * index / len(corners)) * (1 if index % 2 else 0.7)
        left.append(polar(heading - 90, half, corner))
        right.append(polar(heading + 90, half, corner))
    return through([corners[0], *left, corners[-1], *reversed(right)]) + "Z"


def swoosh(radius, sweep, width):
    """Path data of a crescent along `sweep` degrees of a circle, pointed at both ends."""
    steps = [index / 20 for index in range(21)]
    outside = [polar(sweep * step, radius) for step in steps]
    inside = [
        polar(sweep * step, radius - width * math.sin(math.pi * step**1.6)) for step in steps
    ]
    return through(outside + inside[::-1]) + "Z"


def whirl(radius, width, colour, arms=3):
    """A broken ring of crescents chasing each other."""
    crescent = filled(swoosh(radius, 330 / arms, width), colour)
    return "".join(place(crescent, turn=360 * index / arms) for index in range(arms))
