"""What creeps into the top left corner of the screen; the game mirrors it into the other three."""

import math

from effects.flame import Tongue, blaze
from effects.motion import mix, swarm
from effects.ramps import FIRE, FROST, GOO, SNOW, STORM, THUNDERHEAD, VENOM
from effects.reel import still
from effects.shapes import (
    bubble,
    cloud,
    glow,
    lightning,
    place,
    radial,
    shard,
    snowflake,
    spark,
    sparkle,
    zigzag,
)

WIDTH, HEIGHT = 240, 200
CORNER = {"sheet": "magic", "size": (WIDTH, HEIGHT), "origin": (0, 0)}


def front(count, seed, depth):
    """Yields (mote, point, bulk) along a curve that hugs both edges of the screen.

    The curve crosses the diagonal about `depth` points from either edge, where `bulk` is 1; that
    dwindles towards the ends.
    """
    for mote in swarm(count, seed):
        along = mote.turn * 2 - 1
        bulk = 1 - 0.72 * abs(along)
        inset = depth * (1 - abs(along)) ** 1.5 + mote.side * 3
        yield mote, (inset + max(0, along) * 205, inset + max(0, -along) * 168), bulk


def veiled(ramp, *markup):
    """The markup over a wash of colour, all fading away from the corner."""
    squash = (1, HEIGHT / WIDTH)
    falloff = radial(WIDTH, [(0.4, "#fff", 0.95), (0.75, "#fff", 0.65), (1, "#fff", 0)])
    veil = f'<mask id="veil">{place(falloff, scale=squash)}</mask>'
    wash = place(glow(215, ramp.dark), scale=squash)
    return f'{veil}<g mask="url(#veil)">{wash}{"".join(markup)}</g>'


def strays(shape, ramp, size):
    """Small shapes drifting ahead of the front."""
    return "".join(
        place(
            shape(size * mote.vigour, ramp),
            (x * 0.85 + 40 * mote.vigour, y * 0.85 + 34 + mote.side * 12),
            135,
        )
        for mote, (x, y), _ in front(11, 9, 62)
    )


def bank(ramp, depth, radius, seed):
    """A bank of cloud along the front."""
    puffs = [(at, radius * bulk * mote.vigour) for mote, at, bulk in front(20, seed, depth)]
    return cloud(sorted(puffs, key=lambda puff: puff[1]), ramp)


def inward(mote):
    """The heading, in degrees, from a mote's place on the front into the screen."""
    return 45 + 22 * math.sin(mix(-1.5, 1.5, mote.turn)) + mote.side * 8


@still("fire_angle", **CORNER)
def flames():
    """Licking flames."""
    tongues = [
        Tongue(at, 21 * bulk, 100 * bulk * mote.vigour, inward(mote), mote.side * 0.7)
        for mote, at, bulk in front(19, 3, 22)
    ]
    tongues.append(Tongue((0, 0), 48, 90, 45))
    return veiled(FIRE, blaze(tongues, FIRE, 22, ripple=2.4), strays(spark, FIRE, 3.6))


@still("ice_angle", **CORNER)
def frost():
    """Crystals growing out of a snowdrift."""
    crystals = [
        place(shard(size * bulk * mote.vigour, FROST), at, inward(mote) + 90)
        for seed, depth, size in ((2, 40, 30), (5, 22, 22))
        for mote, at, bulk in front(17, seed, depth)
    ]
    drift = bank(SNOW, 6, 36, 4)
    return veiled(FROST, *crystals, drift, strays(snowflake, FROST, 11))


@still("fog_angle", **CORNER)
def mist():
    """Banks of poison. All in green, they would pass for bushes."""
    far = place(bank(GOO, 52, 38, 2), opacity=0.75)
    return veiled(GOO, far, bank(VENOM, 14, 46, 6), strays(bubble, VENOM, 8))


@still("smoke_angle", **CORNER)
def smoke():
    """Banks of thundercloud."""
    far = place(bank(THUNDERHEAD, 52, 38, 7), opacity=0.6)
    ends = (((20, 22), (112, 92)), ((62, 10), (168, 48)), ((10, 58), (44, 144)))
    bolts = [(zigzag(*pair, seed, 5, 0.11), 5) for seed, pair in enumerate(ends)]
    near = bank(THUNDERHEAD, 14, 46, 1)
    return veiled(STORM, far, near, lightning(bolts, STORM), strays(sparkle, STORM, 8))
