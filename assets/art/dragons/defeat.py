"""How each dragon takes a lost level."""

import math

from art import kit
from dragons import trimmings
from dragons.cast import BRIAR, CINDER, HIDDEN, RIME, UMBRA, face, pair, place, stand

RAIN_CLOUD = (
    '<g class="cel" fill="#7f86a8"><ellipse cy="8" rx="58" ry="13"/><circle cx="-34" r="17"/>'
    '<circle cx="-8" cy="-10" r="22"/><circle cx="22" cy="-5" r="19"/>'
    '<circle cx="43" cy="4" r="13"/></g>'
    '<path d="M-26 4Q-16 12-4 6M8 8Q20 14 30 6" fill="none" stroke="#5a5f85" stroke-width="2" '
    'stroke-linecap="round"/>'
)
RAINDROP = '<path class="line" data-line="0.8" fill="#9fdcff" d="M0-8Q5 1 3 3Q0 6-3 3Q-5 1 0-8Z"/>'
SMOKE_RING = "".join(
    f'<ellipse rx="17" ry="9" fill="none" stroke="{color}" stroke-width="{width}" cy="{y}"/>'
    for color, width, y in (("#4f4858", 10, 0), ("#a49dac", 7, 0), ("#dcd7e0", 2.5, -1.5))
)


def _scene(size, drawing, before):
    width, height = size
    shadow = trimmings.shadow(width / 2, height - 10, 88)
    return kit.svg(width, height, shadow, stand(drawing, width / 2, height - 1), before)


def flattened(expression, cough=0):
    """Returns Cinder flat on his belly; a cough of 1 jolts him."""
    return CINDER.rig("front").pose(
        expression
        | pair("wing", turn=32 - 14 * cough, move=(4, 34), scale=0.84)
        | pair("arm", turn=-14, move=(8, 58))
        | pair("leg", turn=-115, move=(12, -24 - 4 * cough), scale=0.8),
        body=kit.Part(scale=(1.25, 0.86 + 0.06 * cough)),
        head=kit.Part(move=(0, 88 - 7 * cough), turn=-5 + 5 * cough, scale=(1, 0.95)),
        tail=kit.Part(turn=-48 - 8 * cough, move=(0, -30)),
        **{"tail-flame": kit.Part(scale=0.45 + 0.2 * cough, turn=40)},
    )


def _cinder(time):
    cough = max(0, kit.wave(time, 0.1))
    expression = face("shut", "round") if cough > 0.5 else face("sad", "sad")
    rings = ""
    for delay in (0.1, 0.3):
        age = (time - delay) % 1
        x, y = 118 - 82 * math.sqrt(age), 160 - 135 * age
        rings += place(SMOKE_RING, x, y, 0.45 + 0.85 * age, -25, min(1, 3 * (1 - age)))
    return _scene((250, 180), flattened(expression, cough), rings)


def _rime(time):
    sob = kit.wave(time, cycles=2)
    drawing = RIME.rig("front").pose(
        face("sad", "sad")
        | pair("wing", turn=42 + 3 * sob, move=(0, 14), scale=0.8)
        | pair("arm", turn=52, move=(0, 18))
        | pair("leg", turn=-48, move=(4, 6)),
        body=kit.Part(scale=(1.08, 0.82 + 0.015 * sob)),
        head=kit.Part(move=(0, 42 - 3 * sob), turn=4 * kit.wave(time)),
        tail=kit.Part(turn=6),
    )
    cubes = ""
    for side in (-1, 1):
        for x, y, turn in ((84, 222, 0), (103, 222, 8), (94, 205, -12)):
            cubes += place(trimmings.ICE_CUBE, 130 + side * x, y, 1, side * turn)
        for delay in (0, 0.33, 0.66):
            age = (time + delay + side / 12) % 1
            x, y = 130 + side * (26 + 68 * age), 114 - 70 * age + 160 * age**2
            cubes += place(trimmings.ICE_CUBE, x, y, 0.45 + 0.55 * age, side * 200 * age)
    return _scene((260, 234), drawing, cubes)


def circling_stars(x, y, time):
    """Returns three stars that circle a dizzy head; they loop as `time` runs from 0 to 1."""
    ring = (
        f'<ellipse cx="{x}" cy="{y}" rx="52" ry="11" fill="none" stroke="#ffe98a" '
        'stroke-width="2" opacity="0.7"/>'
    )
    angles = [math.tau * (time + index) / 3 for index in range(3)]
    return ring + "".join(
        place(trimmings.STAR, x + 52 * math.cos(a), y + 11 * math.sin(a), 0.85 + 0.25 * math.sin(a))
        for a in angles
    )


def _briar(time):
    sway, lag = kit.wave(time), kit.wave(time, -0.12)
    drawing = BRIAR.rig("front").pose(
        face("dazed", "sad")
        | pair("wing", show=False)
        | pair("leg", turn=-30, move=(0, 5))
        | {
            "wilted-right": kit.Part(show=True, turn=5 * lag, move=(6 * sway, 8)),
            "wilted-left": kit.Part(show=True, turn=5 * lag, move=(6 * sway, 8)),
            "arm-right": kit.Part(turn=42 + 14 * lag),
            "arm-left": kit.Part(turn=-42 + 14 * lag),
            "eye-right": kit.Part(turn=360 * time),
            "eye-left": kit.Part(turn=-360 * time),
        },
        torso=kit.Part(turn=9 * sway, move=(0, 10)),
        head=kit.Part(turn=12 * lag, move=(0, 8)),
        fin=kit.Part(turn=16 * lag, scale=(1.05, 0.72)),
    )
    return _scene((260, 238), drawing, circling_stars(130 + 30 * sway, 40, 2 * time))


def _umbra(time):
    sigh = kit.wave(time)
    drawing = UMBRA.rig("front").pose(
        face("sad", "sad")
        | pair("wing", turn=24 + 2 * sigh, move=(-8, 44), scale=0.74)
        | pair("arm", turn=24)
        | {"glow-left": HIDDEN, "glow-right": HIDDEN},
        body=kit.Part(scale=(1, 0.86 + 0.015 * sigh)),
        head=kit.Part(move=(0, 50 - 3 * sigh), turn=-4),
        tail=kit.Part(scale=0.9, turn=4),
    )
    rain = ""
    for index in range(11):
        fall = (time + index * 0.38) % 1
        rain += place(RAINDROP, 80 + index * 10, 56 + 100 * fall, opacity=min(1, 5 * (1 - fall)))
    cloud = place(RAIN_CLOUD, 130 + 3 * kit.wave(time, 0.25), 40 + 2 * sigh)
    return _scene((260, 280), drawing, rain + cloud)


kit.animation("dragon_1{}", range(30001, 30011), "dragon3", _cinder)
kit.animation("dragon_2{}", range(30001, 30011), "dragon3", _rime)
kit.animation("dragon_3{}", range(30001, 30015), "dragon3", _briar)
kit.animation("dragon_4{}", range(30001, 30009), "dragon3", _umbra)
