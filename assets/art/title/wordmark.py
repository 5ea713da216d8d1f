"""The game's name: under the opening crest, and as the title in each edition's colours."""

import functools

from art import kit
from dragons import trimmings
from dragons.cast import HIDDEN, place
from title import crest

NAME = "Dragonward"
GOLD_FACE = ("#fffbd0", "#ffd93e", "#ff9a1e", "#f0561e")
FLAME = place(trimmings.FIRE_PUFF, 0, 12, 0.36)
LEAF = place(trimmings.LEAF.format("#a9e04a"), 0, -8, 1.4, -70)
BOLT = trimmings.lightning((0, 10), (2, -26), seed=4, kinks=4)
SNOW = place(trimmings.SNOWFLAKE, 0, -10, 1.2)

# Picture, crest colours, the letters' face from top to bottom, their side, and an ornament.
TITLES = (
    ("main_3", crest.FIRE, GOLD_FACE, "#b02a1c", FLAME),
    ("main_10", crest.ICE, ("#ffffff", "#dff4ff", "#8fd0fa", "#4e9cf0"), "#2a5cb8", SNOW),
    ("main_11", crest.EMERALD, ("#fffbd0", "#ffe04d", "#8fdc48", "#24b060"), "#1c7a44", LEAF),
    ("main_14", crest.STORM, ("#ffffff", "#dfe0f0", "#c08cf8", "#8a48e0"), "#53299a", BOLT),
)


def _outline(size, arch):
    """Returns the name's path data about the middle of its baseline, with a tall initial."""
    sizes = [size * 1.22] + [size] * (len(NAME) - 1)
    widths = [kit.text_width(letter, own) + size * 0.025 for letter, own in zip(NAME, sizes)]
    x, paths = -sum(widths) / 2, []
    for letter, own, width in zip(NAME, sizes, widths):
        drop = arch * ((x + width / 2) / sum(widths) * 2) ** 2
        paths.append(kit.text_path(letter, x, drop, own))
        x += width
    return "".join(paths)


def _lettering(size, face, side, ink, arch=0):
    """Returns the name in thick bevelled letters on a dark plate."""
    data, unit = _outline(size, arch), size / 100

    def layer(paint, width, drop=0):
        return (
            f'<path d="{data}" fill="{paint}" stroke="{paint}" stroke-width="{width * unit}" '
            f'stroke-linejoin="round" transform="translate(0 {drop * unit})"/>'
        )

    stops = "".join(
        f'<stop offset="{offset}" stop-color="{color}"/>'
        for offset, color in zip((0, 0.38, 0.72, 1), face)
    )
    gradient = (
        f'<linearGradient id="face" gradientUnits="userSpaceOnUse" x2="0" y1="{-0.72 * size}" '
        f'y2="{0.14 * size}">{stops}</linearGradient>'
    )
    plate = "".join(layer(ink, 17, drop) for drop in (0, 4, 8))
    sides = "".join(layer(side, 6, drop) for drop in (6, 4, 2))
    return gradient + plate + sides + layer("#fffdf0", 5, -1.4) + layer("url(#face)", 3.6, 0.4)


def _title(colors, face, side, ornament):
    wings = kit.embed(crest.recolored(kit.source("title/banner_wings.svg"), colors), 110, 6)
    mask = crest.CREST.pose(tail=HIDDEN, wings=HIDDEN, shield=HIDDEN)
    head = place(kit.embed(crest.recolored(mask, colors), -145, 0), 260, 1, 0.72)
    ornaments = "".join(
        place(ornament, x, y, scale, turn)
        for x, y, scale, turn in ((112, 96, 1, -18), (414, 96, 1, 18), (440, 100, 0.7, 26))
    )
    letters = place(_lettering(91, face, side, colors[6], arch=9), 260, 143)
    glints = "".join(place(trimmings.SPARKLE, *at) for at in ((34, 76, 1), (330, 100, 0.7)))
    return kit.svg(520, 180, wings, ornaments, letters, head, glints)


def _signature():
    letters = _lettering(44, ("#fffbd0", "#ffe066", "#ffc531", "#d98a1e"), "#8a5214", "#2c1606")
    flourish = '<path fill="#ffc531" d="M138 0L146-6L154-1.5L208 0L154 1.5L146 6Z"/>'
    flourishes = "".join(place(flourish, 210, 34, mirrored=side) for side in (False, True))
    return kit.svg(420, 64, flourishes, place(letters, 210, 46.5))


kit.frame("logo_2", "logo", _signature)
for _name, *_look in TITLES:
    kit.frame(_name, "main", functools.partial(_title, *_look))
