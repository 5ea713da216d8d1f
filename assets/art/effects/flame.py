"""Cartoon fire: tongues melted into one shape, rippled, and painted in flat bands of heat."""

import math
import random
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageColor

from art import kit
from effects.motion import polar

SAMPLES = 2  # pixels a point
MELT = 1.1  # points over which neighbouring tongues run together
OUTLINE = 1.3  # points
BANDS = (0.2, 0.48, 0.8)  # depths of the body, light and core tones, as shares of the full heat


class Tongue(NamedTuple):
    """One lick of flame: a round base drawn out to a tip, bent into an S by `curl`."""

    base: tuple
    radius: float
    length: float
    heading: float = -90  # degrees; -90 is up
    curl: float = 0.3


def blaze(tongues, ramp, heat, t=0.0, ripple=1.5):
    """The tongues as one fire, in SVG markup.

    `heat` is how many points inside its edge the fire is white-hot. The ripples, `ripple` points
    high, travel upwards and repeat as `t` goes from 0 to 1.
    """
    tongues = [tongue for tongue in tongues if tongue.radius > 0.7]
    if not tongues:
        return ""
    left, top, right, bottom = _bounds(tongues, margin=ripple * 2 + 4)
    samples = np.mgrid[top * SAMPLES : bottom * SAMPLES, left * SAMPLES : right * SAMPLES]
    y, x = (samples + 0.5) / SAMPLES
    wavelength = 12 + heat * 1.6
    bent_x = x + ripple * _waves(x, y, t, wavelength, seed=1)
    bent_y = y + ripple * _waves(x, y, t, wavelength, seed=2)
    mass = np.full(x.shape, 1e-9)
    for tongue in tongues:
        x0, y0, x1, y1 = _bounds([tongue], margin=ripple * 2 + 8)
        rows = slice(max(0, y0 - top) * SAMPLES, (y1 - top) * SAMPLES)
        columns = slice(max(0, x0 - left) * SAMPLES, (x1 - left) * SAMPLES)
        near = rows, columns
        mass[near] += np.exp(_depth(bent_x[near], bent_y[near], tongue) / MELT)
    depth = MELT * np.log(mass) - MELT / 2
    flicker = 1 + 0.2 * _waves(x, y * 0.5, t, wavelength * 0.5, seed=3)
    picture = _paint(depth, depth * flicker, ramp, heat)
    return kit.embed(picture, left, top, right - left, bottom - top)


def wreath(motes, distance, radius, length, lean=0):
    """Tongues standing outwards round a circle, leaning clockwise by `lean` degrees."""
    return [
        Tongue(
            polar(mote.angle, distance),
            radius * mote.vigour,
            length * mote.vigour,
            mote.angle + lean,
            mote.side * 0.5,
        )
        for mote in motes
    ]


def _bounds(tongues, margin):
    """Left, top, right and bottom of a box round the tongues, in whole points."""
    discs = [
        (point, tongue.radius + margin)
        for tongue in tongues
        for point in (tongue.base, polar(tongue.heading, tongue.length, tongue.base))
    ]
    low = [math.floor(min(point[axis] - reach for point, reach in discs)) for axis in (0, 1)]
    high = [math.ceil(max(point[axis] + reach for point, reach in discs)) for axis in (0, 1)]
    return (*low, *high)


def _depth(x, y, tongue):
    """How many points inside the tongue each sample lies; negative outside."""
    forward_x, forward_y = polar(tongue.heading, 1)
    x, y = x - tongue.base[0], y - tongue.base[1]
    along, aside = x * forward_x + y * forward_y, y * forward_x - x * forward_y
    share = np.clip(along / tongue.length, 0, 1)
    aside = aside - tongue.curl * tongue.radius * share * 2 * np.sin(share * 5.2)
    girth = tongue.radius * (1 - share**2) * (1 - 0.6 * share**1.5)
    return girth - np.hypot(aside, along - share * tongue.length)


def _waves(x, y, t, wavelength, seed):
    """Smooth noise of about -1 to 1 that drifts upwards and loops in `t`."""
    dice = random.Random(seed)
    total = 0
    for _ in range(4):
        across, down = polar(dice.uniform(25, 155), dice.uniform(0.6, 1.3) / wavelength)
        total = total + np.sin(math.tau * (x * across + y * down + t + dice.random()))
    return total / 2.5


def _paint(depth, inner_depth, ramp, heat):
    """Colours the samples by their depth."""
    colour = np.full((*depth.shape, 3), ImageColor.getrgb(ramp.edge), dtype=float)
    levels = [depth] + [inner_depth - band * heat for band in BANDS]
    for level, tone in zip(levels, ramp[1:]):
        cover = np.clip(level * SAMPLES + 0.5, 0, 1)[..., None]
        colour += (np.array(ImageColor.getrgb(tone)) - colour) * cover
    alpha = np.clip((depth + OUTLINE) * SAMPLES + 0.5, 0, 1) * 255
    return Image.fromarray(np.dstack([colour, alpha]).astype(np.uint8))
