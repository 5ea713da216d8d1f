"""The opening story: the valley under a storm, and the horde closing in on the last nest."""

import random

from art import kit
from dragons import trimmings
from dragons.cast import BRIAR, CINDER, RIME, UMBRA, place, stand
from interface import paint
from title import valley

MIDDLE = valley.WIDTH / 2
RAISE = 150  # The land is lifted by this much, to leave the bottom to the caption.
STORM_SKY = ("#120c30", "#120c30", "#2c1850", "#7a2c68", "#f0704a")

# Monster id, where its feet are, and its scale; from back to front. All face the nest.
GIANTS = ((24, 400, 268, 1.2), (25, 760, 262, 1.1), (27, 1130, 304, 1.25))
SWIMMERS = ((6, 630, 216, 0.7), (19, 912, 176, 0.8), (22, 960, 278, 0.66), (23, 1016, 300, 0.7))
FLYERS = (
    (12, 556, 150, 0.9),
    (2, 530, 232, 0.8),
    (2, 290, 140, 0.7),
    (12, 170, 190, 0.7),
    (20, 980, 100, 0.9),
    (13, 1000, 196, 0.8),
    (13, 1210, 130, 0.7),
    (20, 1330, 170, 0.7),
)
WALKERS = (
    (4, 300, 322, 0.75),
    (1, 492, 314, 0.8),
    (21, 1196, 330, 0.8),
    (5, 200, 344, 0.8),
    (11, 366, 346, 0.85),
    (10, 1070, 348, 0.85),
    (17, 1290, 352, 0.85),
    (8, 452, 362, 0.85),
    (26, 1144, 368, 0.9),
    (3, 1030, 430, 0.85),
    (18, 96, 392, 1),
    (16, 1390, 398, 1),
    (18, 304, 410, 1.1),
    (4, 196, 424, 1),
    (16, 1200, 424, 1.1),
    (9, 1290, 428, 1),
    (5, 398, 432, 1.1),
    (17, 1116, 434, 1.05),
)
FOREST_MONSTERS = (1, 4, 5, 8, 11, 18)
DESERT_MONSTERS = (9, 10, 16, 17, 21, 26)


def _troop(members):
    return "".join(
        stand(kit.picture(f"monster_{monster}_10001"), x, y, scale, mirrored=x < MIDDLE)
        for monster, x, y, scale in members
    )


def _stragglers():
    """Returns the small, far ranks of the horde."""
    chance = random.Random(11)
    ranks = []
    for index in range(18):
        y = 268 + index * 2.4
        ranks.append((chance.choice(FOREST_MONSTERS), chance.uniform(20, 560), y + 8, 0.5))
        ranks.append((chance.choice(DESERT_MONSTERS), chance.uniform(1150, 1480), y, 0.5))
    return _troop(ranks)


def _tinted(markup, red, green, blue):
    name = f"tint-{red}-{green}-{blue}"
    return (
        f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="'
        f'{red} 0 0 0 0.03 0 {green} 0 0 0 0 0 {blue} 0 0.08 0 0 0 1 0"/></filter>'
        f'<g filter="url(#{name})">{markup}</g>'
    )


def _stormy_valley():
    banks = [(x, 196 + x % 70, 1.3 + x % 4 / 6, 0.85) for x in range(30, valley.WIDTH, 237)]
    bolts = (((640, 190), (604, 388)), ((1290, 200), (1250, 380)), ((120, 210), (150, 340)))
    return place(
        valley.sky(STORM_SKY)
        + "".join(trimmings.lightning(*ends, seed, 7) for seed, ends in enumerate(bolts))
        + valley.clouds("#2a1a4c", "#6a3070", banks)
        + _tinted(valley.wilderness(), 0.56, 0.44, 0.6),
        0,
        -RAISE,
    )


def _wakes():
    """Returns the foam round whatever rises from the sea."""
    return "".join(
        f'<ellipse cx="{x}" cy="{y}" rx="{reach}" ry="{reach / 8}" fill="none" stroke="#b8d8f0" '
        'stroke-width="3" stroke-dasharray="26 7" stroke-linecap="round" opacity="0.7"/>'
        for x, y, reach in ((760, 252, 104), (760, 254, 128), (960, 272, 36), (1016, 294, 38))
    )


def _guardians():
    egg = kit.source("dragons/egg.svg")
    return "".join(
        (
            paint.glow(MIDDLE, 380, 250, "#ffc860", 0.75),
            stand(BRIAR.rig("standing").pose(), 668, 394, 0.52, mirrored=True),
            paint.glow(856, 300, 120, "#ffe0b0", 0.9),
            stand(UMBRA.rig("standing").pose(), 842, 394, 0.56),
            paint.glow(MIDDLE, 390, 90, "#fff3b0"),
            stand(egg, MIDDLE, 420, 0.56),
            stand(egg, MIDDLE - 32, 426, 0.44, turn=-14),
            stand(egg, MIDDLE + 32, 426, 0.44, turn=14),
            stand(kit.source("dragons/nest.svg"), MIDDLE, 446, 0.66),
            stand(CINDER.rig("standing").pose(), 580, 452, 0.54, mirrored=True),
            place(trimmings.FIRE_PUFF, 536, 362, 0.8, -88),
            stand(RIME.rig("standing").pose(), 926, 456, 0.52),
            *(
                place(trimmings.SNOWFLAKE, 1002 + 17 * n, 348 + 9 * (-1) ** n, 0.6 + n / 5)
                for n in range(3)
            ),
        )
    )


def _story():
    ground = "M0 372Q300 340 560 352Q750 318 940 352Q1200 346 1494 376V640H0Z"
    night = (
        '<linearGradient id="night" x2="0" y2="1"><stop stop-color="#100c24" stop-opacity="0"/>'
        '<stop offset="0.45" stop-color="#100c24" stop-opacity="0.9"/>'
        '<stop offset="1" stop-color="#100c24"/></linearGradient>'
        f'<rect y="430" width="{valley.WIDTH}" height="210" fill="url(#night)"/>'
    )
    return kit.svg(
        valley.WIDTH,
        valley.HEIGHT,
        _stormy_valley(),
        *(paint.glow(x, y - 100, 190, "#ff5a6a", 0.5) for _, x, y, _ in GIANTS),
        _wakes(),
        _tinted(_stragglers(), 0.6, 0.5, 0.66),
        _tinted(_troop(GIANTS + SWIMMERS), 0.85, 0.76, 0.86),
        valley.graded(ground, ("#4f7048", "#1c3038"), 330, 520),
        _troop(FLYERS + WALKERS),
        _guardians(),
        night,
    )


kit.jpeg("storybackground_02.jpg", _story)
