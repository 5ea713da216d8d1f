"""The pictures of gifts and offers: goods together with the words that describe them."""

from art import kit, palette

from . import treasure
from .lines import BROWN, GOLD, ON_GREEN, paragraph
from .materials import GOLD as GOLD_METAL
from .materials import board, ribbon, slab, sunken
from .paint import (
    box,
    cel,
    filtered,
    frame,
    glow,
    ground_shadow,
    group,
    icon,
    inked,
    moved,
    polar,
    polygon,
)
from .paint import rays, scatter, silhouette, stroke

CONFETTI = (palette.RED, palette.GOLD, palette.BLUE, palette.GREEN, palette.PINK, palette.PURPLE)
GIFT_GOODS = (("diamond", "50 diamonds"), ("coin", "50000 gold"), ("bomb", "5 bombs"))

# The columns of the gifts board: x, width, drawing, words.
GIFT_COLUMNS = (
    (202, 224, treasure.big_gift, "50 diamonds,|50000 gold, 5 bombs"),
    (
        432,
        208,
        lambda: treasure.essence_pouch(*treasure.ESSENCE_POUCHES["ui_523"]),
        "15 Fire Essence",
    ),
    (647, 194, lambda: treasure.hoard("diamond"), "180 diamonds"),
)


def free_tag(x, y, radius=32):
    """Draws the green rosette that says "Free"."""
    burst = polygon(polar(0, 0, 32 if index % 2 else 27, index / 28) for index in range(28))
    rosette = cel(burst, "#5cc22e", data_depth=0.4) + kit.text("Free", 0, 0, 23, **ON_GREEN)
    return moved(x, y, rosette, turn=12, scale=radius / 32)


def shining(x, y, radius):
    """Draws the golden light behind goods on parchment."""
    return rays(x, y, radius, "#ffb81f", 0.7) + glow(x, y, radius * 0.7, "#fffbe0")


def heading(x, y, width, words, size=38):
    """Draws a board's title on a ribbon."""
    height = size * 1.75
    return ribbon(x, y, width, height) + kit.text(words, x, y - height * 0.12, size, **GOLD)


def pause_offer(width, height, goods, words, color):
    """Draws an offer button of the pause menu."""
    plate = moved(0, 10, slab(width, height - 10, color, radius=22, rim=5, tones=GOLD_METAL))
    title = kit.text(words, 200, 41, 31, fit=160, **GOLD)
    tag = ribbon(200, 79, 130, 32, "#4cb02c") + kit.text("Free", 200, 75, 20, **ON_GREEN)
    return (
        plate + glow(66, 56, 50, "#ffe98a", 0.7) + moved(66, 88, goods(), scale=0.66) + title + tag
    )


def dialog_offer(width, _height, goods, title, words):
    """Draws an offer inside the usual dialog."""
    x = width / 2
    return group(
        shining(x, 108, 90),
        moved(x, 160, goods(), scale=0.92),
        kit.text(title, x, 21, 36, **GOLD),
        free_tag(x + 128, 92),
        kit.text(words, x, 184, 23, fit=width - 4, **BROWN),
    )


def ran_out(width, _height, picture, news, question):
    """Draws something used up, above the offer of one more."""
    words = kit.text(news, width / 2, 142, 32, "#b3281e", None)
    return picture(width / 2) + words + kit.text(question, width / 2, 178, 28, **BROWN)


def spent_orb(x):
    """Draws a skill orb that has gone dark and cracked."""
    dull = filtered('<feColorMatrix type="saturate" values=".18"/>', icon("orb", x, 62, 104))
    crack = stroke(f"M{x + 12} 28l-9 16l11 10l-8 14m8-14l12 3", "#2b2438", 2.4)
    smoke = stroke(
        f"M{x + 50} 40q12-6 6-16t8-16M{x - 52} 48q-12-6-6-14t-6-14", "#a898b8", 4, opacity=0.6
    )
    return ground_shadow(x, 108, 52) + dull + crack + smoke


def empty_rack(x):
    """Draws a rack that holds only the ghosts of bombs."""
    ghosts = (icon("bomb", x + 4 + side * 55, 50, 66) for side in (-1, 0, 1))
    faint = group(silhouette("#fffaf0", *ghosts), opacity=0.6)
    return ground_shadow(x, 104, 112) + icon("rack", x, 58, 220) + faint


def gift_goods(width, _height):
    """Lists what the big gift held."""
    step = width / len(GIFT_GOODS)
    return "".join(
        icon(name, step * (index + 0.5), 19, 38)
        + kit.text(words, step * (index + 0.5), 48, 20, **BROWN)
        for index, (name, words) in enumerate(GIFT_GOODS)
    )


def confetti(x, width, height):
    """Strews scraps of coloured paper over a strip."""
    scrap = "M-7-3Q0-6 7-3V4Q0 1-7 4Z"
    return "".join(
        moved(
            x,
            20 + index * (height - 60) / 15 + y,
            cel(scrap, CONFETTI[index % len(CONFETTI)]),
            turn=spin * 360,
            scale=0.8 + spin * 0.5,
        )
        for index, (x, y, spin) in enumerate(scatter(x, 16, x, 0, width, 14))
    )


def prize_board(width, height):
    """Draws the offer that a prize pickup opens."""
    x = width / 2
    return group(
        confetti(10, 36, height),
        confetti(width - 46, 36, height),
        moved(54, 26, board(456, 350, 13)),
        shining(x, 160, 115),
        moved(x - 8, 218, treasure.opened_gift(), scale=1.1),
        heading(x, 40, 320, "Prize Box", 36),
        free_tag(x - 146, 160, 36),
        kit.text("10000 gold + 4 bombs", x, 252, 30, **BROWN),
    )


def gifts_board(width, height):
    """Draws the three free gifts side by side."""
    columns = []
    for x, span, goods, words in GIFT_COLUMNS:
        niche = box(x - span / 2, 104, span, 336, 16)
        columns += [
            inked(niche, ("#e6c384", "#f0d8a2"), "#b9853f", 1.2),
            sunken(niche, "#a86a28", 8),
        ]
        columns += [shining(x, 204, 100), moved(x, 268, goods(), scale=1.05)]
        columns.append(paragraph(x, 326, words, 24, fit=span - 16))
    return (
        moved(14, 12, board(width - 28, height - 14))
        + group(*columns)
        + heading(width / 2, 44, 420, "Free Gifts", 44)
    )


frame("share_169", "share", 380, 200, ran_out, empty_rack, "No bombs left!", "Drop one right now?")
frame(
    "ui_625",
    "newUI",
    380,
    200,
    ran_out,
    spent_orb,
    "No skill charges left!",
    "Unleash one right now?",
)
frame("ui_545", "newUI", 380, 60, gift_goods)
frame("ui_600", "newUI", 300, 104, pause_offer, treasure.gold_chest, "Big Gift", palette.PURPLE)
frame("ui_604", "newUI", 300, 104, pause_offer, treasure.bomb_crate, "Bomb Pack", "#2f84d8")
frame("ui_620", "prize", 564, 420, prize_board)
frame(
    "ui_626",
    "prize",
    380,
    200,
    dialog_offer,
    treasure.big_gift,
    "Big Gift",
    "50 diamonds + 50000 gold + 5 bombs",
)
frame("ui_627", "prize", 380, 200, dialog_offer, treasure.bomb_crate, "Bomb Pack", "5 bombs")
frame("ui_628", "prize", 850, 490, gifts_board)
