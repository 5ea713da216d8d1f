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


def _roar_rings(x, y, roar):
    """Returns the arcs of a roar, spreading from the mouth as it opens."""
    arcs = []
    for index in range(3):
        reach = 58 + 22 * index + 16 * roar
        fade = max(0, roar - 0.25 * index) * 0.9
        for side in (-1, 1):
            start = (x + side * reach * 0.64, y - reach * 0.77)
            end = (x + side * reach * 0.94, y + reach * 0.34)
            arcs.append(
                f'<path d="M{start[0]:.1f} {start[1]:.1f}A{reach:.1f} {reach:.1f} 0 0 '
                f'{int(side > 0)} {end[0]:.1f} {end[1]:.1f}" fill="none" stroke="#e6c8ff" '
                f'stroke-width="{4 - index:.1f}" stroke-linecap="round" opacity="{fade:.2f}"/>'
            )
    return "".join(arcs)


def _umbra(time):
    """Rears up, throws his wings wide and roars, while lightning leaps from horns to sky."""
    roar = (1 - math.cos(math.tau * time)) / 2  # 0 at rest, 1 at the height of the roar.
    shake, seed = kit.wave(time, cycles=2), 7 + round(time * 5)
    parts = {
        **face(mouth="roar"),
        **pair("wing", turn=4 + 15 * roar, scale=(0.94 + 0.04 * roar, 0.94 + 0.08 * roar)),
        **pair("arm", turn=-14 - 38 * roar, move=(0, -4 * roar)),
        **pair("glow", opacity=0.6 + 0.4 * roar),
        "dragon": kit.Part(scale=(0.85 + 0.01 * roar, 0.85 - 0.03 * (1 - roar))),
        "body": kit.Part(scale=(1 - 0.02 * roar, 1 + 0.05 * roar)),
        "head": kit.Part(move=(0, -6 - 10 * roar), turn=2.5 * shake * roar, scale=1 + 0.05 * roar),
        "mouth-roar": kit.Part(show=True, move=(0, -2 + 3 * roar), scale=(1, 0.85 + 0.2 * roar)),
        "tail": kit.Part(turn=-6 + 14 * roar),
    }
    sway = 10 * kit.wave(time, 0.2)
    bolts = [((104, 44), (156, 44)), ((40 + sway, 14), (70, 64)), ((220 - sway, 14), (190, 64))]
    crackle = "".join(trimmings.lightning(*ends, seed + n) for n, ends in enumerate(bolts))
    aura = paint.glow(MIDDLE, 150, 122, "#a050ff", 0.45 + 0.4 * roar)
    rings = _roar_rings(MIDDLE, 150 - 12 * roar, roar)
    return _scene(UMBRA, parts, aura + rings + crackle)


kit.animation("dragon_1{}", range(20001, 20010), "dragon2", _cinder)
kit.animation("dragon_2{}", range(20001, 20011), "dragon2", _rime)
kit.animation("dragon_3{}", range(20001, 20012), "dragon2", _briar)
kit.animation("dragon_4{}", range(20001, 20006), "dragon2", _umbra)
