"""What a beaten monster or a smashed object leaves behind."""

import math

from effects.hits import ring_of_puffs
from effects.motion import burst, clamp, fade, polar, swarm, swell
from effects.ramps import DUST, GOLD, GOO
from effects.reel import reel
from effects.shapes import (
    bubble,
    circle,
    cloud,
    droplet,
    filled,
    line,
    place,
    scatter,
    sparkle,
    through,
    whirl,
)

PUDDLE = (
    "M-22 0C-24 -6 -14 -9 -8 -7C-2 -11 10 -10 12 -6C22 -7 26 0 19 3C20 9 8 10 3 7"
    "C-3 11 -15 9 -14 5C-19 5 -21 3 -22 0Z"
)
SPLASH = (
    "M-13 2Q-13 -6 -19 -13C-22 -19 -15 -20 -13 -15Q-8 -5 -5 -9Q-3 -13 -4 -19C-4 -25 4 -25 3 -19"
    "Q2 -8 6 -8Q10 -8 13 -14C16 -19 22 -15 18 -11Q12 -5 13 2Q0 8 -13 2Z"
)


@reel("effect_yanwu", 8, "effect", (84, 84))
def vanishing_puff(t):
    """White smoke that swells and scatters."""
    grown = burst(t * 1.2)
    puffs = ring_of_puffs(
        swarm(8, 4), 6 + 14 * grown + 13 * t, (8 + 10 * grown) * fade(t, 0.3, 1.4)
    )
    puffs.append(((-1, -2), (12 + 12 * grown) * fade(t, 0.3, 0.7)))
    gust = place(whirl(20 + 20 * grown, 4 * fade(t, 0.3), DUST.core, arms=4), turn=80 * t)
    return [
        place([gust, cloud(puffs, DUST)], opacity=fade(t, 0.5, 1.1)),
        scatter(sparkle, GOLD, swarm(5, 8), 18 + 19 * grown, 5.5 * swell(t)),
    ]


@reel("effect_blood", 8, "effect", (68, 48), origin=(34, 29))
def goo(t):
    """Goo that splashes up and settles into a stain, too faint to be taken for a monster."""
    puddle = [
        filled(PUDDLE, GOO.dark),
        place(filled(PUDDLE, GOO.body), (0, 1), scale=(0.9, 0.78)),
        line("M-16 -2Q-14 -4 -10 -3M-2 -5Q1 -6 5 -5", GOO.light, 1.6),
        place(bubble(3.2 * clamp(t * 2 - 0.8), GOO), (8, 1)),
        place(bubble(2 * clamp(t * 2 - 0.9), GOO), (-8, 4)),
    ]
    leap = swell(0.12 + t * 1.25)
    splash = f'<path class="cel" fill="{GOO.body}" d="{SPLASH}"/>'
    drops = []
    for x, y in ((-28, -11), (28, -9), (-25, 13), (20, 13), (11, -15)):
        at = (x * burst(t), y * t - 13 * swell(t * 1.2))
        landed = place(filled(circle(2.4), GOO.dark), at, scale=(1.2, 0.7), opacity=0.6)
        drops.append(place(droplet(2.3, GOO), at, math.copysign(200 * t, x)) if t < 0.8 else landed)
    return [
        place(puddle, scale=0.3 + 0.7 * burst(t), opacity=1 - 0.4 * t),
        place(splash, scale=(0.6 + t, leap)) if leap > 0.2 else "",
        *drops,
    ]


@reel("effect_gold_1", 19, "effect", (32, 32))
def coin(t):
    """A coin that spins, bounces twice and vanishes in a glint."""
    bounce = abs(math.sin(t * 2.6 * math.pi)) * fade(t, 0, 0.85)
    width, size = max(0.12, abs(math.cos(t * 4 * math.pi))), fade(t, 0.76, 0.92)
    star = through([polar(36 * step - 90, 2.3 if step % 2 else 5) for step in range(10)]) + "Z"
    face = [
        filled(circle(8.5), GOLD.light),
        filled(circle(6.6), GOLD.dark),
        filled(circle(6, (0.5, 0.5)), GOLD.body),
        filled(star, GOLD.core, GOLD.dark, 1.2),
    ]
    offsets = [(side * 1.6 * (1 - width), 0) for side in (1, 0, -1)]
    layers = [
        place(
            filled(circle(radius), colour), offset, scale=((radius - 8.5 * (1 - width)) / radius, 1)
        )
        for radius, colour in ((9.8, GOLD.edge), (8.5, GOLD.dark))
        for offset in offsets
    ]
    layers.append(place(face, offsets[-1], scale=(width, 1)))
    return [
        place(layers, (0, 4.5 - 10.5 * bounce), scale=size) if size else "",
        place(sparkle(13 * swell((t - 0.7) / 0.31), GOLD), (0, 1), 120 * t),
    ]
