"""The crest: whole, and in the steel halves that fly together when the game starts."""

import functools
import math

from art import document, kit
from dragons import trimmings
from dragons.cast import HIDDEN, place
from interface import paint

CREST = kit.Rig("title/crest.svg")
PARTS = ("tail", "wings", "shield", "horns", "head")

# The colours in which the crest is drawn: skin, bone, membrane, its edge, trim, horn, ink, field.
FIRE = ("#ee4a32", "#c5302c", "#ff9838", "#ffd45e", "#ffc531", "#f8e0b0", "#5a1420", "#27407a")
ICE = ("#4ea8f4", "#3379d6", "#9fd8ff", "#ffffff", "#dff6ff", "#e6f8ff", "#16306e", "#27407a")
EMERALD = ("#3fb858", "#238a4a", "#a9e04a", "#f0f4a6", "#ffc531", "#f8e0b0", "#14452c", "#27407a")
STORM = ("#6a5a9c", "#453a70", "#9a55e8", "#dcb0ff", "#d5d9ea", "#e2dcee", "#191228", "#27407a")
STEEL = ("#a9b8c9", "#7c8ba3", "#c3cfdc", "#eef4fa", "#dbe4ee", "#eef4fa", "#262c40", "#5d6b86")


def recolored(drawing, colors):
    """Returns a drawing in the crest's own colours, repainted in another scheme."""
    for own, other in zip(FIRE, colors):
        drawing = drawing.replace(own, other)
    return drawing


def only(part):
    """Returns the crest with all but one of its parts hidden."""
    return CREST.pose({other: HIDDEN for other in PARTS if other != part})


def _cut(drawing, left, top, width, height):
    return kit.svg(width, height, kit.embed(drawing, -left, -top))


def _steel_half(part, box):
    flame_in_steel = {"#ff8a1e": STEEL[1], "#ffd23e": STEEL[2]}
    drawing = recolored(only(part), STEEL)
    for own, other in flame_in_steel.items():
        drawing = drawing.replace(own, other)
    return _cut(drawing, *box)


def _horn_outline():
    """Returns the path data of the crest's left horn."""
    root = document.parse(only("horns"))
    return root.find(".//*[@id='horn-left']/*").get("d")


def _hot_horn():
    """The left horn, white-hot: a white core, a golden rim and a heat haze that hugs its curve."""
    outline = _horn_outline()
    heat = (
        '<linearGradient id="heat" gradientUnits="userSpaceOnUse" x1="84" y1="62" x2="33" y2="4">'
        '<stop offset="0.05" stop-color="#ff7a1a" stop-opacity="0"/>'
        '<stop offset="0.35" stop-color="#ff8a1e" stop-opacity="0.9"/>'
        '<stop offset="0.75" stop-color="#ffb030" stop-opacity="0.75"/>'
        '<stop offset="1" stop-color="#ffd23e" stop-opacity="0"/></linearGradient>'
        '<linearGradient id="white-hot" gradientUnits="userSpaceOnUse" x1="80" y1="58" x2="34" '
        'y2="6"><stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="#fffbe6"/>'
        '<stop offset="1" stop-color="#ffe39a"/></linearGradient>'
    )
    haze = paint.blurred(
        3,
        f'<path d="{outline}" fill="url(#heat)" stroke="url(#heat)" stroke-width="9" '
        'stroke-linejoin="round"/>',
    )
    horn = (
        f'<path class="line" data-outline="#ff9f1c" data-line="1.6" fill="url(#white-hot)" '
        f'd="{outline}"/>'
        '<path fill="none" stroke="#ffc95a" stroke-width="1.3" stroke-linecap="round" '
        'd="M73.8 44.8Q65.6 51.8 67 62.4M66.2 41.2Q56.9 47.4 57.1 58.6M59.9 37.3Q50 41.4 48 51.9'
        'M51.6 31.3Q42.7 33.4 39.5 42M44.5 24.6Q37.7 24.2 33.6 29.7"/>'
        '<path fill="none" stroke="#ffffff" stroke-width="2.4" stroke-linecap="round" '
        'opacity="0.9" d="M75 56Q52 48 37 14"/>'
    )
    return kit.svg(64, 80, heat, place(haze + horn, -24, -1))


def _flash():
    burst = [paint.glow(0, 0, 158, "#ffc94a")]
    for index in range(24):
        reach = (152, 96, 124, 84)[index % 4]
        ray = f'<path fill="#fff6cf" d="M0-5L{reach} 0L0 5Z"/>'
        burst.append(place(ray, 0, 0, turn=15 * index, opacity=0.85))
        angle, distance = 2.4 * index, 78 + index * 37 % 62
        spark = distance * math.cos(angle), distance * math.sin(angle)
        burst.append(place(trimmings.SPARKLE, *spark, 1.5 - distance / 130))
    burst += [paint.glow(0, 0, radius, "#ffffff") for radius in (100, 70)]
    return kit.svg(320, 320, place("".join(burst), 160, 160))


kit.frame("logo_1", "logo", CREST.pose)
# Each box is where the opening scene lands that half, measured in the whole crest.
kit.frame("logo_3", "logo", functools.partial(_steel_half, "head", (49, 10, 96, 110)))
kit.frame("logo_4", "logo", functools.partial(_steel_half, "wings", (1, 84, 144, 130)))
kit.frame("logo_5", "logo", functools.partial(_steel_half, "shield", (53, 137, 92, 120)))
kit.frame("logo_6", "logo", _hot_horn)
kit.frame("logo_7", "logo", _flash)
