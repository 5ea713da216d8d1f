"""The loading screen: the sleeping dragons, the bar, and the rays that turn over the sun."""

import random

from art import kit
from dragons import trimmings
from dragons.cast import BRIAR, CINDER, RIME, UMBRA, place, sleeper, stand
from interface import paint


def _sleepers():
    sparkles = ((280, 96, 1.1), (246, 60, 0.6), (312, 44, 0.8), (236, 170, 0.6), (326, 160, 0.7))
    return kit.svg(
        560,
        360,
        paint.glow(280, 180, 178, "#ffd66a", 0.9),
        sleeper(BRIAR, 140, 196, 0.95),
        sleeper(UMBRA, 420, 200, 1, mirrored=True),
        paint.glow(280, 206, 110, "#fff3b0"),
        stand(kit.source("dragons/egg.svg"), 280, 268, 1.05),
        stand(kit.source("dragons/nest.svg"), 280, 288, 0.72),
        sleeper(CINDER, 112, 312, 0.95),
        sleeper(RIME, 448, 312, 0.95, mirrored=True),
        *(place(trimmings.SPARKLE, *at) for at in sparkles),
        kit.text("Loading...", 280, 328, 40, fill=("#fffbe0", "#ffd04d")),
    )


def _rays():
    fade = (
        '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="208">'
        '<stop stop-color="#fffbe0" stop-opacity="0.75"/>'
        '<stop offset="0.45" stop-color="#ffeaa0" stop-opacity="0.36"/>'
        '<stop offset="1" stop-color="#ffd66a" stop-opacity="0"/></radialGradient>'
        '<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>'
    )
    rays = "".join(
        f'<path transform="rotate({15 * index})" d="M0 0L208-{spread}V{spread}Z"/>'
        for index, spread in enumerate((19, 8) * 12)
    )
    wheel = f'<g fill="url(#fade)" filter="url(#soft)">{rays}</g>'
    return kit.svg(420, 420, fade, place(wheel, 210, 210))


def _trough():
    notches = "".join(
        f'<path d="M{x} 3.500l3 1.500l-3 1.500M{x} 29.500l3 1.500l-3 1.5"/>'
        for x in range(22, 500, 12)
    )
    return kit.svg(
        520,
        36,
        '<path class="cel" fill="#c98a3a" d="M12 2H508L518 12V24L508 34H12L2 24V12Z"/>',
        f'<g fill="none" stroke="#7a4620">{notches}</g>',
        '<rect x="9" y="7" width="502" height="22" rx="3" fill="#4a2612"/>',
        '<rect x="10" y="8" width="500" height="20" rx="2" fill="#2a161c"/>',
        '<rect x="10" y="8" width="500" height="5" fill="#170a10"/>',
        *(f'<circle cx="{x}" cy="18" r="2.2" fill="#ffe08a"/>' for x in (5.5, 514.5)),
    )


def _molten_gold():
    chance = random.Random(13)
    bubbles = "".join(
        f'<circle cx="{x + chance.uniform(0, 9):.1f}" cy="{chance.uniform(9, 17):.1f}" '
        f'r="{chance.uniform(0.7, 2):.1f}" fill="#fff3b0" opacity="0.8"/>'
        for x in range(2, 492, 13)
    )
    return kit.svg(
        500,
        20,
        '<rect width="500" height="20" fill="#f0781a"/>',
        f'<path fill="#ffab24" d="M0 0V15{"q12.5 5 25 0t25 0" * 10}V0Z"/>',
        f'<path fill="#ffd93e" d="M0 0V9{"q12.5-4 25 0t25 0" * 10}V0Z"/>',
        '<rect y="2" width="500" height="2.5" fill="#fffbd0"/>',
        bubbles,
    )


kit.frame("main_2", "main", _rays)
kit.frame("main_9", "main", _sleepers)
kit.frame("main_12", "main", _trough)
kit.frame("main_13", "main", _molten_gold, trim=False)
