"""The purse, the bars and the small fittings shown over the battle."""

import numpy
from PIL import Image

from art import kit, palette

from .materials import DARK_WOOD, INK, drop_shadow, hollow, metal, stud, trim, wood
from .paint import box, cel, disc, fill, frame, group, icon, inked, polar, stroke

HURT_COLOR = (200, 10, 24)

# Name, sheet, width, height, the filling's tones or None for the empty trough.
BARS = (
    ("share_091", "share", 56, 8, None),
    ("share_092", "share", 56, 8, ("#ff8a70", "#f0302a", "#c4182a")),
    ("achievement_chegnjiu2", "achievement", 200, 26, None),
    ("achievement_chengjiu1", "achievement", 200, 26, ("#7fd648", "#3c9e2c", "#26782a")),
)


def bar(width, height, tones):
    """Draws a trough, or the filling that lies exactly over it."""
    rim = 1 + height / 20
    inside = box(rim, rim, width - 2 * rim, height - 2 * rim, height * 0.4 - rim)
    return fill(box(0, 0, width, height, height * 0.4), "#24101a") + fill(
        inside, tones or ("#2e1a1c", "#5a3c34")
    )


def life_bar(width, height, tones):
    """Draws the dragon's own bar, in a rim that sets it off from any field."""
    return bar(width, height, tones) + trim(box(2.5, 2.5, width - 5, height - 5, 7), 2)


def medallion(_width, _height):
    """Draws the setting of the star total."""
    rivets = (stud(*polar(38, 37, 31, index / 10), 1.3) for index in range(10))
    rim = disc(38, 37, 34.5)
    return group(
        drop_shadow(rim, 2),
        metal(rim),
        *rivets,
        inked(disc(38, 37, 26.5), ("#2a1430", "#55284a"), INK, 1.2),
    )


def purse(width, height):
    """Draws the plate that shows gold and diamonds."""
    plate = box(3, 3, width - 6, height - 6, 12)
    slots = (hollow(box(42, y, 142, 23, 10), ("#1c0d0a", "#2e1810")) for y in (8, 34.5))
    return group(wood(plate, width, height, ("#7a4526", DARK_WOOD[0])), *slots, trim(plate, 2.6))


def plaque(x, y, width, height, tones=("#2e1810", "#55301c")):
    """Draws a dark, bronze-edged plate for a number."""
    plate = box(x, y, width, height, min(10, height / 2))
    return fill(plate, tones) + trim(plate, 2.2)


def progress_rail(width, _height):
    """Draws the rail from the first wave to the last."""
    rail = box(7, 4.5, width - 18, 9, 4.5)
    notches = "".join(f"M{8 + index * 50.5} 5.5v7" for index in (1, 2, 3))
    flag = cel("M4 2Q10 0 13 3T21 4L18 7L20 11Q14 12 12 10T4 9Z", palette.RED, data_line=1)
    return group(
        inked(rail, ("#ffdf94", "#b8742c"), INK, 1.6),
        stroke(notches, INK, 1.4),
        flag,
        stroke("M3.5 2V16", INK, 3.6),
        stroke("M3.5 2V16", palette.CREAM, 1.4),
        icon("skull", width - 11, 9, 20),
    )


def claw_marker(_width, _height):
    """Draws the three talons that travel under the rail."""
    talons = "M14 2.5Q18 8 17 15Q21 13 23 7Q27 16 21 22Q14 28 7 22Q1 16 5 7Q7 13 11 15Q10 8 14 2.5Z"
    return cel(talons, palette.GOLD, data_line=1.8) + stud(14, 20, 2.4, palette.RED)


def hurt_glow(width=240, height=200):
    """Returns the red glow of one corner of the screen."""
    down, across = numpy.mgrid[0 : 1 : height * 1j, 1 : 0 : width * 1j]
    nearness = numpy.clip(1 - (across**0.8 + down**0.8) ** 1.25, 0, 1)
    image = Image.new("RGBA", (width, height), HURT_COLOR)
    image.putalpha(Image.fromarray((nearness**1.2 * 235).astype(numpy.uint8)))
    return image


for name, sheet, width, height, tones in BARS:
    frame(name, sheet, width, height, bar, tones, trim=False)
frame("share_104", "share", 164, 22, life_bar, None, trim=False)
frame("share_105", "share", 164, 22, life_bar, ("#ff9a8a", "#f0302a", "#b4142a"), trim=False)
frame("share_015", "share", 76, 76, medallion)
frame("share_016", "share", 210, 66, purse)
frame("share_151", "share", 220, 18, progress_rail)
frame("share_152", "share", 28, 28, claw_marker)
frame("share_166", "share", 64, 48, lambda *_: plaque(11, 9, 42, 30, ("#b3202c", "#6e1020")))
frame("share_167", "share", 90, 30, lambda *_: plaque(3, 3, 84, 24))
kit.frame("share_101", "share", hurt_glow, trim=False)
