"""Effects that ride on a monster, an object or the dragon."""

import math

from effects.flame import Tongue, blaze, wreath
from effects.motion import burst, fade, mix, polar, swarm, swell
from effects.ramps import CRIMSON, FIRE, GOLD, STORM, THUNDERHEAD, VENOM
from effects.reel import reel, still
from effects.shapes import (
    bubble,
    circle,
    cloud,
    filled,
    glow,
    halo,
    lightning,
    line,
    place,
    spark,
    sparkle,
    whirl,
    zigzag,
)

# The signs on the power-up ring, which repeats them all the way round.
RUNES = (
    "M0 0C-3 -1 -1 -4 2 -3C6 0 3 5 -1 4.5C-6 3 -6 -3 -2 -5.5",
    "M0 -5.5L3.5 0L0 5.5L-3.5 0Z",
    "M-4 -2Q-6 2 -4 4M0 -5Q-2 1 0 5M4 -3Q2.5 2 4 4",
    "M-5 0Q0 -7 5 0Q0 7 -5 0ZM0 -1V1",
    "M-4 -1L0 -5L4 -1M-4 5L0 1L4 5",
)
RUNE_REPEATS = 6
RAY = "M0 -35Q1 -8 5 0Q1 8 0 35Q-1 8 -5 0Q-1 -8 0 -35Z"


@reel("effect_burning", 14, "effect1", (64, 84), origin=(32, 82))
def burning(t):
    """Flames that flare and die down."""
    size = mix(0.25, 1, burst(t * 3.5)) * fade(t, 0.55, 1.12)
    flames = []
    for index, (x, radius, length) in enumerate(
        ((-17, 8, 36), (17, 8, 42), (-4, 13, 60), (7, 11, 48))
    ):
        beat = math.sin(math.tau * (t * 3 + index * 0.37))
        base = (x * mix(0.6, 1, size), -3 - radius * size - abs(x) * 0.2)
        flames.append(
            Tongue(
                base, radius * size, length * size * (0.9 + 0.1 * beat), x * 0.4 - 90, beat * 0.5
            )
        )
    embers = []
    for mote in swarm(5, 3):
        age = (mote.turn + t * 2) % 1
        ember = spark(2.6 * swell(age) * fade(t, 0.7, 1.2), FIRE)
        embers.append(place(ember, (mote.side * 22, -20 - 54 * age * burst(t * 3)), 180))
    return [
        place(glow(31, FIRE.body, 0.6), (0, -30), opacity=size),
        blaze(flames, FIRE, 4 + 8 * size, t * 3, ripple=1.4),
        *embers,
    ]


@reel("effect_poison", 8, "effect1", (96, 96), loop=True)
def poisoned(t):
    """Bubbles that rise and pop; each takes two loops, and its twin follows one behind."""
    bubbles = []
    for index, mote in enumerate(swarm(5, 12)):
        for lap in (0, 1):
            age = ((index * 0.4 + t) % 1 + lap) / 2
            x = mix(-38, 38, mote.turn) + 4 * math.sin(age * 8 + index)
            radius = 9 * mote.vigour * burst(age * 1.4)
            popped = whirl(radius + 2, 2.2, VENOM.light, arms=5)
            shape = bubble(radius, VENOM) if age < 0.92 else popped
            bubbles.append(place(shape, (x, 34 + mote.side * 6 - 64 * age)))
    return bubbles


@reel("effect_ps", 8, "effect1", (96, 96), loop=True)
def drained(t):
    """Three wisps of smoke chasing each other round, crackling."""
    wisps = []
    for index in range(3):
        lead = 120 * (index + t)
        trail = [(_orbit(lead - 13 * step), 9.5 - 1.4 * step) for step in range(5, -1, -1)]
        arc = zigzag(_orbit(lead - 50), _orbit(lead + 12), round(t * 8) + index, 3, 0.16)
        twinkle = sparkle(5 + 2 * math.sin(math.radians(lead * 6)), STORM)
        wisps += [
            place(cloud(trail, THUNDERHEAD), opacity=0.9),
            lightning([(arc, 1.6)], STORM),
            place(twinkle, _orbit(lead + 28)),
        ]
    return wisps


def _orbit(degrees):
    """A point on the tilted ring round a monster."""
    x, y = polar(degrees, 35)
    return x, y * 0.75 - x * 0.2


@reel("effect_item_light", 14, "effect1", (80, 80))
def glint(t):
    """A star that grows and turns. The game fades the last frame out."""
    size = burst(t * 1.3) * fade(t, 0.7, 1.7)
    rays = [place(filled(RAY, GOLD.core, GOLD.body, 1.4), turn=turn) for turn in (0, 90)]
    star = [glow(22, GOLD.light), place(rays, turn=45, scale=0.42), *rays, glow(13, GOLD.core, 1)]
    sparks = [
        place(sparkle(6 * swell(t * 2 - mote.turn), GOLD), polar(mote.angle, 27))
        for mote in swarm(3, 2)
    ]
    return [place(star, turn=90 * t, scale=size), *sparks]


@reel("effect_special", 2, "effect1", (124, 124), loop=True)
def bounty_halo(t):
    """A golden ring, bright and then dim."""
    stars = [
        place(sparkle(10 if index % 2 else 5.5, GOLD), polar(45 * index + 90 * t, 49))
        for index in range(8)
    ]
    ring = [
        halo(43, 61, GOLD._replace(core=GOLD.light, light=GOLD.body)),
        line(circle(51.5), GOLD.dark, 1.2),
        *stars,
    ]
    return place(ring, opacity=1 - 0.8 * t)


@reel("effect_bullet", 6, "effect1", (170, 170), loop=True)
def rune_ring(t):
    """A burning band of runes that turns by one repeat of its pattern in a loop."""
    repeat = 360 / RUNE_REPEATS
    motes = [
        mote._replace(angle=repeat * (index + mote.turn + t))
        for index in range(RUNE_REPEATS)
        for mote in swarm(4, 5)
    ]
    runes = [
        place(place(_rune(data), (0, -59)), turn=repeat * (index + step / len(RUNES) + t))
        for index in range(RUNE_REPEATS)
        for step, data in enumerate(RUNES)
    ]
    rims = [
        line(circle(radius), colour, width)
        for colour, width in ((FIRE.edge, 3.6), (GOLD.body, 2))
        for radius in (51.5, 66.5)
    ]
    return [
        halo(46, 84, FIRE),
        blaze(wreath(motes, 66, 7.5, 24, lean=-55), FIRE, 7, t, ripple=0.8),
        line(circle(59), CRIMSON.dark, 15),
        *rims,
        *runes,
    ]


def _rune(data):
    """One glowing sign."""
    return place([line(data, FIRE.body, 3.8), line(data, FIRE.core, 1.7)], scale=0.85)


@still("effect_bullet_10007", "effect1", (170, 170))
def spent_rune_ring():
    """The ring's last frame, almost gone."""
    return place(rune_ring(5 / 6), opacity=0.22)
