"""Heaps, sacks and chests of goods. Each is drawn standing on the origin."""

import functools
import math

from art import kit, palette

from .lines import GOLD, ON_RED
from .materials import ribbon
from .paint import cel, disc, fill, frame, glow, ground_shadow, group, icon, icons, inked, moved
from .paint import polar, scatter, sparkle, sparkles, stroke

BURLAP = "#cf9a58"
SACK = "M-16-76C-42-62-56-38-52-18C-49-2-26 2 0 2S49-2 52-18C56-38 42-62 16-76Z"
SACK_RUFF = "M-15-75Q-30-86-31-99Q-20-103-13-96Q-7-107 2-100Q11-107 16-96Q24-102 32-97Q29-85 15-75Z"
BOW = (
    "M0-75C-14-94-36-88-32-74C-28-64-12-68 0-75ZM0-75C12-68 28-64 32-74C36-88 14-94 0-75Z",
    "M-2-74L-22-50L-12-52L-8-44ZM2-74L8-44L12-52L22-50Z",
)

# Name: cloth, essence.
ESSENCE_POUCHES = {
    "ui_523": ("#cf3430", "fire_essence"),
    "ui_524": ("#2f6fd0", "ice_essence"),
    "ui_525": ("#3c9440", "mist_essence"),
    "ui_526": ("#4b4560", "storm_essence"),
}


def heap(name, width, height, side, seed=1):
    """Draws a mound of one icon, from the back row to the front."""
    rows, pieces = max(1, round(height / (side * 0.36))), []
    for row in range(rows):
        span = (width - side) * math.sqrt((row + 0.25) / rows)
        count = int(span / (side * 0.6)) + 1
        for index, (x, y, turn) in enumerate(scatter(seed + row, count, -2, -2, 4, 4)):
            x += span * ((index + 0.5) / count - 0.5) * 1.15
            pieces.append(
                icon(name, x, y - height + height * (row + 0.5) / rows, side, turn * 50 - 25)
            )
    return group(*pieces)


def gold_heap(width, height, side=26):
    """Draws a mound of coins."""
    mound = f"M{-width * 0.44} 0Q0 {-height * 1.8} {width * 0.44} 0Z"
    return fill(mound, "#b8690e") + heap("coin_flat", width, height, side)


def coin_stack(x, y, count, side=46):
    """Draws a pile of coins."""
    return icons(
        *(
            ("coin_flat", x + index % 2 * 2.5, y - index * side * 0.17, side)
            for index in range(count)
        )
    )


def few_coins():
    """Draws a modest sum."""
    stacks = coin_stack(-8, -30, 6, 54) + coin_stack(-36, -12, 3, 54)
    return (
        ground_shadow(0, -4, 66)
        + stacks
        + icon("coin", 30, -28, 62, 10)
        + sparkles((-38, -68, 9), (52, -62, 7))
    )


def sack(cloth, emblem="", contents="", tie=palette.GOLD):
    """Draws a bulging sack; with contents, they fill its open mouth."""
    folds = stroke(
        "M-10-70Q-22-60-26-50M12-70Q22-62 26-52M-12-82L-17-92M2-82V-94M12-82L18-91",
        palette.outline(cloth),
        1.6,
        opacity=0.55,
    )
    cord = cel("M-18-80Q0-75 18-80Q22-76 18-72Q0-66-18-72Q-22-76-18-80Z", tie, data_line=1.6)
    return group(
        ground_shadow(0, 0, 62),
        contents,
        cel(SACK_RUFF, cloth),
        cel(SACK, cloth, data_depth=0.7),
        folds,
        cord,
        emblem,
    )


def gold_sack():
    """Draws a sack that spills coins."""
    emblem = group(icon("sigil", -4, -36, 46), opacity=0.75)
    top = icons(("coin", -14, -103, 26, -20), ("coin", 13, -105, 28, 15))
    spill = moved(34, 6, gold_heap(70, 28)) + icons(
        ("coin", -42, -8, 30, -15), ("coin_flat", -16, 3, 28)
    )
    return (
        moved(-4, -2, sack(BURLAP, emblem, top, palette.RED))
        + spill
        + sparkles((48, -72, 9), (-50, -84, 6))
    )


def essence_pouch(cloth, essence):
    """Draws a pouch that spills one kind of essence."""
    patch = inked(disc(0, -36, 22), palette.CREAM, palette.GOLD, 2.5) + icon(essence, 0, -36, 36)
    top = icons((essence, -15, -106, 32, -20), (essence, 14, -108, 36, 14))
    spill = icons(
        (essence, 54, -28, 36, 10),
        (essence, -56, -13, 40, -20),
        (essence, 72, -10, 34, 32),
        (essence, 40, -8, 38, -8),
    )
    return sack(cloth, patch, top) + spill + sparkles((-58, -70, 9), (58, -84, 7))


def mystery_pouch():
    """Draws a pouch that might hold any essence."""
    lights = (
        ("#ff4a3c", -48, -84),
        ("#3aa8ff", 48, -84),
        ("#5fe04a", -56, -34),
        ("#c05aff", 56, -34),
    )
    glows = (glow(x, y, 42, color) + sparkle(x * 1.25, y, 10) for color, x, y in lights)
    return group(*glows, sack("#a8683c", kit.text("?", 0, -36, 62, **GOLD)))


def chest(*contents):
    """Draws an open chest, heaped with gold and the icons given."""
    gold = glow(0, -62, 58, "#ffe98a", 0.9) + moved(0, -42, gold_heap(104, 32, 24))
    return group(
        ground_shadow(0, -2, 70),
        icon("chest_back", 0, -50, 128),
        gold,
        icons(*contents),
        icon("chest_front", 0, -50, 128),
    )


def gold_chest():
    """Draws a chest of coins."""
    spill = icons(("coin_flat", -52, 0, 28), ("coin", 52, -8, 28, 12), ("coin_flat", 30, 3, 28))
    return (
        chest(("coin", -20, -66, 26, -15), ("coin", 16, -74, 28, 12))
        + spill
        + sparkles((-40, -84, 9), (46, -70, 7))
    )


def big_gift():
    """Draws a chest of diamonds, gold and bombs."""
    inside = ("bomb", -24, -74, 50, -25), ("diamond", 30, -66, 38, 18), ("diamond", 4, -58, 34, -8)
    spill = moved(-58, 4, gold_heap(60, 22, 24)) + icons(
        ("bomb", 68, -20, 50), ("diamond", 42, -6, 30, 14), ("diamond", -70, -24, 28, -20)
    )
    return chest(*inside) + spill + sparkles((-66, -80, 10), (66, -88, 8), (12, -88, 7))


def few_diamonds():
    """Draws three diamonds."""
    gems = icons(
        ("diamond", -38, -26, 58, -22), ("diamond", 38, -26, 58, 22), ("diamond", 0, -44, 84)
    )
    return ground_shadow(0, -4, 62) + gems + sparkles((-44, -72, 9), (46, -78, 7))


def diamond_goblet():
    """Draws a goblet that overflows with diamonds."""
    fallen = icons(
        ("diamond", -44, -10, 32, -25), ("diamond", 46, -10, 30, 20), ("diamond", 54, -52, 24, 40)
    )
    gems = moved(0, -72, heap("diamond", 104, 34, 34))
    return (
        ground_shadow(0, -1, 60)
        + gems
        + icon("goblet", 0, -56, 122)
        + fallen
        + sparkles((-54, -96, 9), (46, -104, 7))
    )


def hoard(name):
    """Draws a great heap of gems."""
    return (
        ground_shadow(0, -2, 84) + heap(name, 160, 84, 46) + sparkles((-52, -78, 9), (54, -84, 8))
    )


def bomb_crate():
    """Draws five bombs in a crate."""
    bombs = [
        ("bomb", x, y, 54, turn)
        for x, y, turn in (
            (-16, -92, -25),
            (24, -92, 0),
            (-36, -64, -35),
            (42, -64, 10),
            (3, -64, -10),
        )
    ]
    return ground_shadow(0, -1, 76) + icons(*bombs) + icon("crate", 0, -28, 128)


def opened_gift():
    """Draws the prize box with its lid flying off."""
    inside = moved(0, -50, gold_heap(96, 30)) + icons(
        ("bomb", -20, -78, 52, -25), ("bomb", 28, -70, 44), ("coin", 4, -60, 28)
    )
    body = cel("M-46-54H46L42 0H-42Z", "#e03a34", data_depth=0.6) + cel(
        "M-9-54H9V0H-9Z", palette.GOLD
    )
    lid = (
        cel("M-44-74H44V-58H-44Z", "#f5503c")
        + cel("M-8-74H8V-58H-8Z", palette.GOLD)
        + cel(BOW[0], palette.GOLD, transform="translate(0 -5)")
    )
    coins = icons(("coin", -72, -70, 26, -20), ("coin", -60, -10, 30), ("coin_flat", 58, -4, 32))
    return ground_shadow(0, 0, 72) + inside + body + moved(38, -26, lid, turn=52, scale=0.9) + coins


def gift_sack():
    """Draws the sack of the main screen's gift button."""
    bow = cel(BOW[1], palette.RED) + cel(BOW[0], palette.RED) + cel(disc(0, -75, 6), "#ff6a4a")
    top = icons(("diamond", -15, -104, 28, -20), ("coin", 14, -104, 28, 15))
    return sack("#e0aa5c", icon("star", 0, -32, 30) + bow, top)


def standing(width, height, draw, scale=1, margin=14):
    """Stands a drawing at the bottom centre of a picture."""
    return moved(width / 2, height - margin, draw(), scale=scale)


def gift_ribbon(width, _height):
    """Draws the label of the gift button."""
    return ribbon(width / 2, 88, width - 6, 27) + kit.text(
        "Free Gifts", width / 2, 85, 16, fit=70, **ON_RED
    )


def twinkles(time):
    """Draws glints that come and go round the gift sack."""
    places = ((16, 24), (92, 50), (42, 10), (14, 58), (88, 16), (66, 44))
    sizes = (10 * kit.wave(time, index / len(places)) for index in range(len(places)))
    return kit.svg(110, 104, *(sparkle(*at, size) for at, size in zip(places, sizes) if size > 1))


def bubble(time):
    """Draws the ring of sparks round a pickup; a third of a turn brings it back to its start."""
    film = fill(disc(52, 52, 41), "#fff6c0", opacity=0.14) + stroke(
        disc(52, 52, 41), "#ffc531", 6, opacity=0.4
    )
    ring = stroke(disc(52, 52, 41), "#fff6c0", 2)
    sparks = (
        sparkle(
            *polar(52, 52, 41, (comet + time) / 3 - lag * 0.04),
            10.5 - lag * 1.7,
            "#fff" if lag < 2 else "#ffe14d",
        )
        for comet in range(3)
        for lag in range(5)
    )
    return kit.svg(104, 104, film, ring, *sparks)


for number, goods in enumerate(
    (few_coins, gold_sack, gold_chest, few_diamonds, diamond_goblet), 45
):
    frame(f"share_{number:03}", "share", 150, 140, standing, goods)
for name, look in ESSENCE_POUCHES.items():
    frame(name, "prize", 200, 150, standing, functools.partial(essence_pouch, *look), 1.05)
frame("ui_521", "prize", 200, 150, standing, big_gift, 1.06, 20)
frame("ui_522", "prize", 200, 150, standing, mystery_pouch, 1, 18)
frame("ui_631", "newUI", 110, 104, standing, gift_sack, 0.76)
frame("ui_632", "newUI", 110, 104, gift_ribbon)
kit.animation("ui_{}", range(633, 640), "newUI", twinkles)
kit.animation("common_{}", range(10001, 10011), "prize", bubble)
