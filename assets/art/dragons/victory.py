"""How each dragon celebrates a won level."""

import math

from art import kit
from dragons import trimmings
from dragons.cast import BRIAR, CINDER, HIDDEN, RIME, UMBRA, face, pair, place
from interface import paint

WIDTH, HEIGHT = 260, 280
MIDDLE, GROUND = 130, 270
LEAF_COLORS = ("#a9e04a", "#ffb13c", "#6cc233", "#ff8fa8")


def _scene(dragon, parts, behind="", before="", lift=0):
    figure = kit.embed(dragon.rig("front").pose(parts), 0, -lift)
    shadow = trimmings.shadow(MIDDLE, GROUND, 80 - lift)
    return kit.svg(WIDTH, HEIGHT, shadow, behind, figure, before)


def _cinder(time):
    """Crouches, hops, and throws his head back to puff a flame at the top of the hop."""
    airborne = (time - 0.17) / 0.72
    height = math.sin(math.pi * airborne) if 0 < airborne < 1 else 0
    squash = -0.05 * height if height else 0.04 + 0.07 * abs(kit.wave(time, 0.14))
    lift = 30 * height
    parts = {
        **face("happy" if time else "open"),
        **pair("arm", turn=15 - 95 * height),
        **pair("wing", turn=16 - 36 * height, scale=0.86),
        **pair("leg", turn=-24 * height),
        "dragon": kit.Part(scale=(1 + squash, 1 - squash)),
        "tail": kit.Part(turn=14 * height, scale=0.92),
        "tail-flame": kit.Part(turn=10 * kit.wave(time, cycles=2)),
    }
    fire = ""
    if height > 0.6:
        parts |= {"head": HIDDEN, "head-turned": kit.Part(show=True, turn=-24, move=(14, 2))}
        fire = place(trimmings.FIRE_PUFF, 146, 153 - lift, 0.5 + 0.7 * airborne, 92 - 24 * time)
    elif time > 0.7:
        fire = place(trimmings.FIRE_PUFF, 226, 250 - 190 * time, 2.2 - 2.2 * time, 14)
    return _scene(CINDER, parts, before=fire, lift=lift)


def _flurry(time, near):
    """Returns the near or the far half of a spiral of snow."""
    flakes = []
    for index in range(14):
        rise = (index + time * 2) % 14 / 14
        angle = math.tau * rise * 3.3
        if (math.sin(angle) > 0) == near:
            x, y = MIDDLE + (70 + 44 * rise) * math.cos(angle), 256 - 230 * rise
            shape = trimmings.SNOWFLAKE if index % 2 else trimmings.SPARKLE
            size = 0.35 + 0.8 * math.sin(math.pi * rise)
            flakes.append(place(shape, x, y + 10 * math.sin(angle), size, 200 * rise))
    return "".join(flakes)


def _rime(time):
    """Skips from foot to foot, and looks the way she leans."""
    side = kit.wave(time)
    parts = {
        **face("happy"),
        **pair("wing", turn=-6 * abs(side), scale=(0.97 - 0.25 * abs(side), 1)),
        **pair("arm", turn=-55 - 45 * abs(side)),
        **pair("leg", turn=14 * abs(side), move=(-5 * abs(side), 0)),
        "dragon": kit.Part(turn=5 * side, scale=0.97),
        "head": kit.Part(turn=10 * side),
        "tail": kit.Part(turn=10 * side),
    }
    if abs(side) > 0.9:
        turned = kit.Part(show=True, scale=(math.copysign(1, side), 1))
        parts |= {"head": HIDDEN, "head-turned": turned}
    return _scene(RIME, parts, _flurry(time, False), _flurry(time, True), 2 + 10 * abs(side))


def _falling_leaves(time):
    leaves = []
    for index in range(9):
        fall = (time + index * 0.37) % 1
        x = 24 + index * 26.5 + 9 * kit.wave(fall, index / 3)
        y = 10 + (index * 53) % 50 + 130 * fall
        leaf = trimmings.LEAF.format(LEAF_COLORS[index % len(LEAF_COLORS)])
        size = min(1, 2.5 * math.sin(math.pi * fall))
        leaves.append(place(leaf, x, y, max(size, 0.05), 50 * kit.wave(fall) + 70 * index))
    return "".join(leaves)


def _briar(time):
    """Bows with a hand on the heart while the wings open like a fan."""
    bow = (1 - math.cos(math.tau * time)) / 2
    parts = {
        **face("happy" if bow > 0.4 else "open"),
        **pair("wing", turn=-8 * bow, move=(0, 12 * bow), scale=0.9 + 0.07 * bow),
        **pair("leaf-high", turn=16 - 26 * bow),
        **pair("leaf-low", turn=-18 + 24 * bow),
        "torso": kit.Part(scale=(1, 1 - 0.16 * bow), turn=-5 * bow),
        "head": kit.Part(move=(0, 30 * bow), turn=-12 * bow, scale=1 + 0.1 * bow),
        "fin": kit.Part(scale=(1 + 0.25 * bow, 1 + 0.1 * bow)),
        "arm-right": kit.Part(turn=-10 - 40 * bow),
        "arm-left": kit.Part(turn=-40 - 80 * bow),
        "tail": kit.Part(turn=6 + 6 * kit.wave(time)),
    }
    return _scene(BRIAR, parts, _falling_leaves(time))


def _umbra(time):
    """Roars, shaking, while lightning leaps between horns, wings and sky."""
    force, seed = kit.wave(time), round(time * 100)
    parts = {
        **face(mouth="roar"),
        **pair("wing", turn=-3 - 5 * force, scale=0.97),
        **pair("arm", turn=-20 - 8 * force),
        **pair("glow", opacity=0.75 + 0.25 * kit.wave(time, cycles=2)),
        "body": kit.Part(scale=1.01 + 0.015 * force),
        "head": kit.Part(move=(0, -8 - 4 * force), turn=3 * kit.wave(time, cycles=2)),
        "mouth-roar": kit.Part(show=True, move=(0, -2 + 2 * force)),
    }
    sway = 26 * kit.wave(time, 0.2, 2)
    bolts = (
        ((92, 28), (168, 28)),
        ((34 + sway, 8), (62, 56)),
        ((226 + sway, 8), (198, 56)),
        ((14, 160 + sway), (30, 258)) if seed % 40 else ((246, 160 + sway), (232, 258)),
    )
    crackle = "".join(trimmings.lightning(*ends, seed + n) for n, ends in enumerate(bolts))
    aura = paint.glow(MIDDLE, 140, 128, "#a050ff", 0.6 + 0.2 * force)
    return _scene(UMBRA, parts, aura + crackle)


kit.animation("dragon_1{}", range(20001, 20010), "dragon2", _cinder)
kit.animation("dragon_2{}", range(20001, 20011), "dragon2", _rime)
kit.animation("dragon_3{}", range(20001, 20012), "dragon2", _briar)
kit.animation("dragon_4{}", range(20001, 20006), "dragon2", _umbra)
