"""The dragons' breath skills, each a column that leaves the dragon's mouth at the origin."""

import math
from typing import NamedTuple

from effects.flame import Tongue, blaze
from effects.motion import burst, clamp, fade, mix, polar, swarm
from effects.ramps import FIRE, FROST, GOO, SNOW, STORM, THUNDERHEAD, VENOM
from effects.reel import reel
from effects.shapes import (
    bubble,
    cloud,
    glow,
    lightning,
    place,
    shard,
    snowflake,
    spark,
    sparkle,
    starburst,
    zigzag,
)


class Jet(NamedTuple):
    """A widening stream: its head races up, and half-way through its tail lets go."""

    length: float
    width: float  # from the axis to the edge, at its widest
    drift: float = 0  # how far right of the mouth the axis ends

    def motes(self, t, count, seed, spread):
        """Yields (mote, point, girth) for the particles that are in the stream at `t`.

        `girth` is the stream's half-width at the point, and `spread` the share of it over which
        the particles stray. The highest particle comes first.
        """
        head, tail = burst(t * 1.7), (t - 0.55) * 1.75
        flowing = [((mote.turn + t * 0.8) % 1, mote) for mote in swarm(count, seed)]
        for share, mote in sorted(flowing, reverse=True):
            along = share * head
            life = clamp((along - tail) * 3.5) * fade(t, 0.62, 1.2) * fade(share, 0.86, 1.12)
            girth = self.width * mix(0.2, 1, math.sin(min(along * 1.9, math.pi / 2)))
            x = self.drift * burst(along) + mote.side * girth * spread
            if life > 0.05:
                yield mote, (x, -10 - along * self.length), girth * life

    def puffs(self, t, count, seed, spread, size):
        """Puffs for `cloud` that fill the stream."""
        return [
            (at, girth * size * mote.vigour)
            for mote, at, girth in self.motes(t, count, seed, spread)
        ]

    def debris(self, t, shape, ramp, count, size):
        """Small shapes carried along all over the stream."""
        return "".join(
            place(shape(size * mote.vigour * (girth / self.width) ** 0.5, ramp), at, mote.side * 18)
            for mote, at, girth in self.motes(t * 1.01, count, seed=count, spread=0.92)
        )

    def light(self, t, colour):
        """The glow round the stream."""
        reach = self.length * burst(t * 1.7) / 2
        at, stretch = (self.drift, -12 - reach), (1.1, (reach + 10) / self.width)
        return place(glow(self.width, colour), at, scale=stretch, opacity=fade(t, 0.5, 0.9))


@reel("effect_fire", 10, "effect", (116, 340), origin=(38, 338))
def inferno(t):
    """A torrent of flame."""
    jet = Jet(length=268, width=47, drift=19)

    def tongues(count, seed, spread, size):
        return [
            Tongue(at, girth * size * mote.vigour, 8 + girth * 1.3, mote.side * 12 - 90, mote.side)
            for mote, at, girth in jet.motes(t, count, seed, spread)
        ]

    flames = tongues(46, 1, 0.62, 0.32) + tongues(36, 2, 0.14, 0.62)
    return [
        jet.light(t, FIRE.body),
        blaze(flames, FIRE, 6 + 15 * fade(t, 0.6, 1.3), t * 3, ripple=2.2),
        place(jet.debris(t, spark, FIRE, 18, 3), (0, -24 * t)),
    ]


@reel("effect_ice", 10, "effect", (116, 340), origin=(58, 338))
def blizzard(t):
    """A blast of snow and shards."""
    jet = Jet(length=292, width=48)
    gusts = [
        Tongue(at, girth * 0.3 * mote.vigour, 8 + girth, mote.side * 14 - 90, 0)
        for mote, at, girth in jet.motes(t, 56, 4, 0.72)
    ]
    return [
        jet.light(t, FROST.light),
        blaze(gusts, FROST, 13, ripple=0),
        cloud(jet.puffs(t, 42, 3, 0.36, 0.55), SNOW),
        jet.debris(t, shard, FROST, 15, 9.5),
        jet.debris(t, snowflake, FROST, 10, 12),
    ]


@reel("effect_fog", 11, "effect", (116, 300), origin=(68, 298))
def venom_mist(t):
    """A plume of poison, fringed with violet so that it shows on grass."""
    jet = Jet(length=254, width=48, drift=-10)
    plume = cloud(jet.puffs(t, 36, 5, 0.66, 0.46), GOO)
    plume += cloud(jet.puffs(t, 34, 6, 0.34, 0.58), VENOM)
    return [
        jet.light(t, VENOM.light),
        place(plume, opacity=0.95 * fade(t, 0.6, 1.25)),
        jet.debris(t, bubble, VENOM, 16, 8),
    ]


@reel("effect_smoke", 6, "effect", (116, 300), origin=(58, 298))
def thunderstorm(t):
    """A column of black smoke with lightning in it."""
    jet = Jet(length=254, width=48)
    bolts = []
    for index, (mote, at, girth) in enumerate(jet.motes(t, 6, 7, 0.2)):
        heading = (-1) ** index * 32 + mote.side * 12 - 90
        ends = polar(heading, -girth, at), polar(heading, girth * 0.9, at)
        bolts.append((zigzag(*ends, round(t * 40) + index, 4, 0.16), girth * 0.15))
    return [
        jet.light(t, STORM.dark),
        cloud(jet.puffs(t, 52, 8, 0.55, 0.56), THUNDERHEAD),
        lightning(bolts, STORM),
        jet.debris(t, sparkle, STORM, 15, 9),
    ]


@reel("effect_elec", 5, "effect", (480, 320), origin=(240, 0))
def lightning_sheet(t):
    """Forked bolts from the top of the screen, in new places on every frame."""
    seed, power = round(t * 100), fade(t, 0.6, 1.3)
    bolts, flashes = [], []
    for index, mote in enumerate(swarm(4 if t < 0.8 else 3, seed)):
        top = (mix(-250, 250, mote.turn), -20)
        foot = (top[0] * 0.8 + mote.side * 22, 280 * mote.vigour)
        trunk = zigzag(top, foot, seed + index, kinks=10, stray=0.07)
        bolts += [(trunk, 6.5 * power), *_forks(trunk, seed + index)]
        flashes.append(place([glow(30, STORM.body), starburst(16, STORM, seed)], foot))
    return place([lightning(bolts, STORM), *flashes], opacity=fade(t, 0.7, 1.6))


def _forks(trunk, seed):
    """Thinner bolts that leave the trunk to either side."""
    forks = []
    for index, mote in enumerate(swarm(4, seed)):
        x, y = root = trunk[2 + index * 2]
        tip = (x + (-1) ** index * 48 * mote.vigour, y + 48 + 20 * mote.side)
        forks.append((zigzag(root, tip, seed + index, kinks=4, stray=0.12), 2.2))
    return forks
