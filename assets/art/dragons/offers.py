"""The dialog pictures in which a dragon appears: the revival, the gifts and the parting offer."""

import functools
import random

from art import kit
from dragons import defeat, trimmings
from dragons.cast import BRIAR, CINDER, HIDDEN, UMBRA, face, place, stand
from interface import lines, materials, paint


def _heap(names, x, y, rows, side):
    """Returns a pyramid of icons that stands on (x, y), the top row drawn first."""
    chance = random.Random(rows)
    placings = []
    for row in range(1, rows + 1):
        for index in range(row):
            across = (index - (row - 1) / 2) * side * 0.72 + chance.uniform(-2, 2)
            up = (rows - row) * side * 0.42 + side * 0.4
            turn = chance.uniform(-24, 24)
            placings.append((chance.choice(names), x + across, y - up, side, turn))
    return paint.icons(*placings)


def _revival():
    return kit.svg(
        380,
        244,
        paint.glow(190, 58, 44, "#ffb02e"),
        trimmings.shadow(190, 158, 88),
        stand(defeat.flattened(face("dazed", "sad")), 190, 168, 0.72),
        defeat.circling_stars(190, 85, 0.15),
        stand(kit.source("dragons/phoenix_feather.svg"), 160, 62, 0.56, turn=44),
        paint.sparkles((150, 32, 7), (236, 46, 6), (224, 22, 4)),
        kit.text("Your dragon has fallen!", 190, 190, 32, **lines.CRIMSON),
        kit.text("Revive with full life?", 190, 224, 28, **lines.BROWN),
    )


def _gift(dragon, diamonds, rows, style):
    return kit.svg(
        372,
        196,
        paint.rays(284, 74, 74, "#7fd4ff"),
        stand(dragon.rig("standing").pose(), 102, 194, 0.63),
        trimmings.shadow(284, 114, 70),
        _heap(["diamond"], 284, 116, rows, 40),
        paint.sparkles((244, 46, 8), (326, 36, 6), (346, 78, 7)),
        kit.text(f"{diamonds} free diamonds:", 286, 134, 23, fit=170, **lines.ICE),
        kit.text("enough to unlock", 286, 158, 20, **lines.BROWN),
        kit.text(f"{dragon.name.title()}!", 286, 180, 24, **style),
    )


def _hoard():
    mound = "M44 312Q70 270 120 258Q190 226 256 258Q312 270 340 312Q190 330 44 312Z"
    chance = random.Random(6)
    spots = [(x, chance.uniform(268 + abs(x - 192) / 3.6, 314)) for x in range(60, 330, 5)]
    treasure = [
        ("diamond" if chance.random() < 0.12 else "coin_flat", x, y, 27, chance.uniform(-25, 25))
        for x, y in sorted(spots, key=lambda spot: spot[1])
    ]
    waving = CINDER.rig("standing").pose(
        {"arm-far": kit.Part(turn=-48, move=(14, 6), scale=1.2), "wing-far": kit.Part(turn=34)},
        head=kit.Part(turn=-9),
        shadow=HIDDEN,
    )
    return "".join(
        (
            trimmings.shadow(192, 318, 160),
            paint.cel(mound, "#ffc531"),
            stand(waving, 190, 294, 0.72),
            paint.icons(("goblet", 76, 272, 50, -14), ("crown", 302, 268, 50, 16), *treasure),
            paint.sparkles((112, 280, 8), (270, 292, 7), (322, 232, 9)),
        )
    )


def _parting_offer():
    return kit.svg(
        698,
        420,
        place(materials.board(698, 400), 0, 20),
        paint.rays(192, 200, 150, "#ffc531"),
        _hoard(),
        materials.ribbon(349, 40, 420, 72),
        kit.text("Before you go...", 349, 31, 36, **lines.CREAM),
        paint.icon("coin", 394, 126, 56),
        kit.text("20000 gold", 430, 126, 42, anchor="start", fit=226, **lines.GOLD),
        kit.text("+", 510, 166, 36, **lines.BROWN),
        paint.icon("diamond", 394, 206, 56),
        kit.text("120 diamonds", 430, 206, 42, anchor="start", fit=226, **lines.ICE),
        place(kit.text("Free", 0, 0, 68, **lines.FIRE), 510, 276, turn=-6),
        paint.sparkles((420, 284, 12), (600, 258, 13), (612, 290, 7)),
    )


kit.frame("share_191", "share", _revival)
kit.frame("ui_646", "prize", functools.partial(_gift, BRIAR, 90, 3, lines.LEAF))
kit.frame("ui_647", "prize", functools.partial(_gift, UMBRA, 180, 5, lines.STORM))
kit.frame("ui_706", "prize", _parting_offer)
