"""The shots that are made of flame. The solid ones are SVG files beside this one."""

import math

from effects.flame import Tongue, blaze
from effects.motion import mix, swarm, swell
from effects.ramps import FIRE, FROST, STORM, THUNDERHEAD
from effects.reel import reel, still
from effects.shapes import (
    circle,
    cloud,
    filled,
    glow,
    lightning,
    line,
    place,
    spark,
    sparkle,
    zigzag,
)

DOWN = 90

still("magic_blank", "magic", (8, 8))(list)


def flaming_ball(ramp, curl):
    """A round head just above the origin with three tongues streaming below it."""
    tongues = [
        Tongue((0, -9), 13, 20, DOWN, 0),
        Tongue((0, 0), 7.5, 28, DOWN, curl),
        Tongue((-8, -4), 4.6, 19, DOWN + 12, curl),
        Tongue((8, -4), 4.6, 22, DOWN - 9, -curl),
    ]
    return place(glow(18, ramp.light), (0, -9)) + blaze(tongues, ramp, 8.5, ripple=0.5)


@still("magic_dragon_red", "magic", (36, 64))
def fireball():
    """The red dragon's shot."""
    embers = [place(spark(1.6, FIRE), at) for at in ((-8, 21), (7, 24))]
    return [flaming_ball(FIRE, 0.45), *embers]


@still("magic_dragon_blue", "magic", (36, 64))
def frost_fire():
    """The blue dragon's shot."""
    snow = [place(sparkle(4, FROST), at) for at in ((-9, 21), (7, 26), (12, 19))]
    return [flaming_ball(FROST, -0.3), place(sparkle(10, FROST), (0, -9)), *snow]


@still("magic_dragon_black", "magic", (40, 64))
def storm_orb():
    """The black dragon's shot."""
    smoke = [((2, 26), 3), ((-3, 19), 4.5), ((2, 12), 6.5), ((-1, 4), 9)]
    orb = [
        glow(20, STORM.body, 1),
        filled(circle(13.5), STORM.light, STORM.dark),
        filled(circle(11.5, (0.3, 0.5)), THUNDERHEAD.edge),
        filled(circle(8, (-1.5, -1.5)), THUNDERHEAD.body),
        line("M-7 -3Q-6 -7 -2 -8", STORM.core, 2),
    ]
    arcs = [((7, -15), (-2, 12)), ((-12, -2), (-10, 25)), ((12, 0), (9, 28))]
    bolts = [(zigzag(*ends, seed, 3, 0.13), 1.8) for seed, ends in enumerate(arcs)]
    return [cloud(smoke, THUNDERHEAD), place([*orb, lightning(bolts, STORM)], (0, -8))]


@reel("magic_firerain", 4, "magic", (80, 220), origin=(40, 29), loop=True)
def comet(t):
    """A blazing head with a long flickering tail."""
    tongues = [Tongue((0, 0), 26, 110, DOWN, 0)]
    tongues.append(Tongue((0, 50), 16, 132, DOWN, 0.3 * math.cos(math.tau * t)))
    embers = []
    for index, mote in enumerate(swarm(10, 2)):
        age, side = (mote.turn + t) % 1, (-1) ** index
        base = (side * mix(20, 8, age), 6 + 112 * age)
        radius = 9 * swell(0.15 + 0.8 * age) * mote.vigour
        tongues.append(Tongue(base, radius, 48 * mote.vigour, DOWN - side * 10, mote.side * 0.7))
        embers.append(place(spark(2.8 * swell(age), FIRE), (mote.side * 30, 60 + 118 * age)))
    return [
        place(glow(39, FIRE.body), (0, 50), scale=(1, 2)),
        blaze(tongues, FIRE, 17, -t, ripple=1.3),
        *embers,
    ]
