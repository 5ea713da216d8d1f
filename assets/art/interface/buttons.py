"""Blank buttons, tabs and switches, and the gleams that play over them."""

import math

from art import kit, palette

from .lines import CREAM, ON_GREEN
from .materials import BRONZE, DARK_WOOD, GOLD, INK, SLATE, bevel, drop_shadow, face, metal
from .materials import parchment, round_slab, slab, stud, sunken, trim, wood
from .paint import blurred, box, cel, clipped, disc, fill, frame, glow, group, icon, inked
from .paint import mirrored, moved, polygon, sparkle, stroke

AMBER = "#f7a01f"
COPPER = "#b9662a"
GREEN = "#56b82c"
VIOLET = "#8e52dc"
CRIMSON = "#d42a32"
BATTLE_FACE = (25, 14, 150, 50, 15)
JEWELLED_RIM = (8, 16, 244, 61, 26)


def large(width, height, pressed):
    """Draws the usual amber button."""
    return slab(width, height, AMBER, pressed, radius=20, rim=6)


def small(width, height, color, pressed=False):
    """Draws the button that carries a price or one word."""
    return moved(0, 1, slab(width, height, color, pressed, radius=15, rim=3, tones=GOLD))


def claim(width, height):
    """Draws the finished button of an achievement's reward."""
    words = kit.text("Claim", width / 2, 24, 26, **ON_GREEN)
    return small(width, height, GREEN, True) + words + sparkle(132, 11, 10) + sparkle(17, 38, 7)


def round_bronze(width, height, pressed):
    """Draws the round button that carries a cream icon."""
    return round_slab(width / 2, height / 2, 36, COPPER, pressed, rim=6)


def close(width, height, pressed, cross):
    """Draws the red button in a dialog's corner."""
    button = round_slab(width / 2, height / 2, 28, CRIMSON, pressed, rim=4.5)
    return button + (icon("cream_cross", width / 2, height / 2 - 1, 30) if cross else "")


def plus(width, height, pressed):
    """Draws the button that opens the shop."""
    sign = "M22 13V28M14.5 20.5H29.5"
    button = slab(width, height + 1, GREEN, pressed, radius=12, rim=3, tones=GOLD)
    return button + stroke(sign, "#1b4a12", 8.5) + stroke(sign, "#fff", 5)


def chevron(_width, _height, pressed):
    """Draws the arrow that turns the carousel."""
    shape = "M38 7Q42 4 46 7L56 16Q59 19 56 23L36 43L56 63Q59 67 56 70L46 79Q42 82 38 79L7 47Q4 43 7 39Z"
    tones = ("#fffbd8", "#ffe14d") if pressed else ("#ffe25c", "#ffa81e")
    return drop_shadow(shape) + cel(shape, tones, data_line=2.6, data_shade="#e88f14")


def battle(width, _height, pressed):
    """Draws the crimson button that is gripped by talons."""
    outer = box(19, 8, 162, 62, 20)
    talons = (
        moved(4, y, cel("M0-2Q4-10 13-8Q25-6 29 6Q20 1 13 6Q2 8 0-2Z", palette.BONE), turn=turn)
        for y, turn in ((21, -8), (39, -3), (57, 2))
    )
    button = drop_shadow(outer, 4) + metal(outer, GOLD) + face(*BATTLE_FACE, CRIMSON, pressed)
    return button + mirrored(width, *talons)


def battle_gleam(time):
    """Draws the light that sweeps over the battle button."""
    x = 30 + time * 150
    bands = "".join(
        polygon([(x + a, 10), (x + b, 10), (x + b - 26, 68), (x + a - 26, 68)])
        for a, b in ((0, 18), (24, 30))
    )
    strength = 0.1 + 0.45 * math.sin(math.pi * time)
    return kit.svg(200, 80, clipped(box(*BATTLE_FACE), fill(bands, "#fff6d0", opacity=strength)))


def jewelled(width, height):
    """Draws the big gold button of the defeat board."""
    button = moved(2, 10, slab(width - 4, height - 20, "#ffb81f", radius=29, rim=8, tones=GOLD))
    jewels = (
        stud(11, 46, 7, palette.RED),
        stud(50, 17, 4, palette.BLUE),
        stud(50, 76, 4, palette.BLUE),
    )
    return button + mirrored(
        width, *jewels, stud(130, 17, 4, palette.RED), stud(130, 76, 4, palette.RED)
    )


def point_on_rim(turns):
    """Returns a point on the jewelled button's rim, which is nearly a flattened circle."""
    x, y, width, height, _ = JEWELLED_RIM
    across, down = math.cos(turns * math.tau), math.sin(turns * math.tau)
    return x + width / 2 * (1 + across), y + height / 2 * (
        1 + math.copysign(abs(down) ** 0.2, down)
    )


def rim_spark(time):
    """Draws the bright rim with two sparks chasing each other round it."""
    rim = box(*JEWELLED_RIM)
    sparks = (
        sparkle(*point_on_rim(time / 2 + side + 0.1 - lag * 0.02), 10 - lag * 2)
        for side in (0, 0.5)
        for lag in range(4)
    )
    light = blurred(2, stroke(rim, "#fff3a0", 5, opacity=0.6)) + stroke(rim, "#fffbe0", 1.6)
    return kit.svg(260, 96, fill(rim, "#ffc94a", opacity=0.1), light, *sparks)


def plank(width, height):
    """Draws a button of the pause menu."""
    outer = box(4, 4, width - 8, height - 12, 16)
    cap = metal("M20 3H36Q28 35 36 67H20Q3 67 3 50V20Q3 3 20 3Z") + stud(18, 21) + stud(18, 49)
    timber = wood(outer, width, height, ("#d08a44", "#96522a"))
    return group(
        drop_shadow(outer, 4), stroke(outer, INK, 5), timber, bevel(outer, 3), mirrored(width, cap)
    )


def page_tab(width, height, selected):
    """Draws a tab that stands over a panel or over the shop's cards."""
    shape = box(8, 7, width - 16, height - 14, 15)
    if selected:
        return parchment(shape, width, height, edge=8) + trim(shape, 3.5, palette.GOLD)
    return (
        stroke(shape, INK, 4) + wood(shape, width, height, ("#7a4526", DARK_WOOD[1])) + bevel(shape)
    )


def hanging_tab(width, height, selected):
    """Draws a tab under the dragon card."""
    shape = f"M4 0V50Q4 68 22 68H{width - 22}Q{width - 4} 68 {width - 4} 50V0Z"
    tones = ("#b9662a", "#f7a83a", "#ffc65a") if selected else SLATE[::-1]
    shade = fill(box(4, 0, width - 8, 16, 0), ("#000/.45", "#000/0"))
    return (
        drop_shadow(shape)
        + fill(shape, tones)
        + shade
        + trim(shape[:-1], 3, BRONZE[1] if selected else "#7d7794")
    )


def switch_track(width, height, on):
    """Draws the groove of a switch."""
    pill = box(2, 2, width - 4, height - 4, height / 2 - 2)
    tones = ("#3f9a22", "#7ad63c") if on else ("#6f6872", "#a39ca3")
    words = kit.text("On", 29, 19, 21, **ON_GREEN) if on else kit.text("Off", 67, 19, 21, **CREAM)
    return inked(pill, tones, INK) + sunken(pill, "#000", 5, 0.4) + words


def knob(_width, _height):
    """Draws the knob of a switch."""
    ball = cel(disc(22, 21.5, 18.5), "#fff4d6", data_outline=INK, data_depth=0.7)
    return ball + stroke("M17 16V27M22 15V28M27 16V27", "#c9a56a", 2) + glow(15, 13, 6, "#fff")


# Normal and pressed (or unselected and selected) pictures: names, sheet, size, drawing.
PAIRS = (
    ("share_001", "share_002", "share", 184, 70, large),
    ("share_020", "share_021", "share", 90, 90, round_bronze),
    ("share_107", "share_108", "share", 44, 44, plus),
    ("share_231", "share_232", "share", 200, 80, battle),
    ("share_236", "share_237", "share", 64, 88, chevron),
    ("share_051", "share_050", "share", 134, 64, page_tab),
    ("ui_023", "ui_022", "newUI", 116, 80, hanging_tab),
)

for resting, active, *picture in PAIRS:
    frame(resting, *picture, False)
    frame(active, *picture, True)
frame("share_069", "share", 96, 40, switch_track, True, trim=False)
frame("share_070", "share", 96, 40, switch_track, False, trim=False)
frame("share_071", "share", 44, 44, knob)
frame("share_129", "share", 64, 64, close, False, False)
frame("share_138", "share", 148, 52, small, GREEN)
frame("share_139", "share", 148, 52, small, GREEN, True)
frame("share_140", "share", 148, 52, small, VIOLET)
frame("share_220", "share", 260, 96, jewelled)
frame("ui_601", "newUI", 280, 74, plank)
frame("ui_618", "newUI", 64, 64, close, False, True)
frame("ui_619", "newUI", 64, 64, close, True, True)
frame("achievement_lingqu", "achievement", 148, 52, claim)
kit.animation("share_{}", range(221, 226), "share", rim_spark)
kit.animation("ui_{}", range(501, 512), "newUI", battle_gleam, loop=False)
