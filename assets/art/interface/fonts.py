"""The bitmap fonts. Each is a strip of glyphs and a .fnt file that describes them."""

import functools
from dataclasses import dataclass, field

from PIL import Image

from art import kit, lettering

from .lines import BROWN, CREAM, GOLD
from .paint import group, icon

DIGITS = "0123456789"
WHITE = {"fill": ("#ffffff", "#ffffff", "#e6e4f0"), "outline": "#2b1620"}
YELLOW = {"fill": ("#fffbc0", "#ffe12e", "#ffbe1c"), "outline": "#4f200a"}
PAGE_WIDTH = 512
OVERHANG = 6  # Room either side of a glyph's advance, for its outline.
OUTLINE_PER_HEIGHT = 0.095


@dataclass(frozen=True)
class Font:
    """A font's measures in points. `rise` is how far digits sit above the middle of the line."""

    line_height: int
    digit_height: int
    advance: int
    rise: int
    style: dict
    signs: dict = field(default_factory=dict)  # Character: advance.
    icons: dict = field(default_factory=dict)  # Character: (icon, advance).
    words: dict = field(default_factory=dict)  # Character: the text that it shows.


GOAL_WORDS = {
    "a": "Win ",
    "b": " of the levels with 3 stars",
    "c": "Collect ",
    "d": " stars",
    "e": "Smash ",
    "f": " objects",
    "g": " gold in battle",
    "h": "Slay ",
    "i": " monsters",
    "l": " cups",
    "m": " reached",
    "n": "Ice Shot level ",
    "o": "Ice Bomb level ",
    "p": "Poison Bomb level ",
}

FONTS = {
    "num_base": Font(36, 20, 14, 7, WHITE, {"-": 8}),
    "num_state": Font(56, 40, 28, -5, CREAM, dict.fromkeys("+-/", 22)),
    "num_shop": Font(40, 30, 20, 0, GOLD),
    "num_button": Font(40, 22, 15, 8, WHITE),
    "num_gold": Font(32, 24, 16, 0, YELLOW, {"+": 16, "-": 12}, {"g": ("coin", 24)}),
    "num_ui_state": Font(32, 18, 12, 6, WHITE, {" ": 5, "/": 8}),
    "num_ui_advance": Font(30, 22, 16, -2, GOLD),
    "num_ui_big": Font(32, 24, 16, 0, CREAM, {" ": 5, "(": 8, ")": 8, "/": 10}),
    "num_achiev": Font(26, 18, 12, 2, BROWN, icons={"g": ("coin", 22), "d": ("diamond", 22)}),
    "num_achievone": Font(28, 16, 12, 5, WHITE, words={"l": "/"}),
    "num_achievtwo": Font(28, 16, 11, 0, BROWN, words=GOAL_WORDS),
}


def glyphs(font):
    """Yields (character, advance, markup centred on the origin) for each glyph."""
    line = font.digit_height * OUTLINE_PER_HEIGHT if font.style["outline"] else 0
    size = (font.digit_height - line) / lettering.CAP_HEIGHT

    def letters(words, advance):
        markup = kit.text(words, 0, 0, size, line=line, shadow=line / 2, spacing=0, **font.style)
        squeeze = min(1, (advance - line / 2) / kit.text_width(words, size))
        return group(markup, transform=f"scale({max(squeeze, 0.75)} 1)")

    for character, advance in {**dict.fromkeys(DIGITS, font.advance), **font.signs}.items():
        yield character, advance, letters(character, advance)
    for character, words in font.words.items():
        advance = round(kit.text_width(words, size) + line)
        yield character, advance, letters(words, advance)
    for character, (name, advance) in font.icons.items():
        yield character, advance, icon(name, 0, 0, advance)


def make_font(name, font):
    """Returns the font's page and its description."""
    cell_height = font.digit_height + 2 * OVERHANG
    top = (font.line_height - cell_height) // 2 - font.rise
    page, records, x, y = Image.new("RGBA", (PAGE_WIDTH, PAGE_WIDTH)), [], 0, 0
    for character, advance, markup in glyphs(font):
        width = advance + 2 * OVERHANG
        centred = group(markup, transform=f"translate({width / 2} {cell_height / 2})")
        if x + width > PAGE_WIDTH:
            x, y = 0, y + cell_height
        page.paste(kit.render(kit.svg(width, cell_height, centred)), (x, y))
        records.append(
            f"char id={ord(character)} x={x} y={y} width={width} height={cell_height} "
            f"xoffset={-OVERHANG} yoffset={top} xadvance={advance} page=0"
        )
        x += width
    page = page.crop((0, 0, PAGE_WIDTH, y + cell_height))
    header = [
        f"common lineHeight={font.line_height} base={top + OVERHANG + font.digit_height} "
        f"scaleW={page.width} scaleH={page.height} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(records)}",
    ]
    return {
        f"font/{name}.png": page,
        f"font/{name}.fnt": "\n".join(header + records + [""]).encode(),
    }


for name, font in FONTS.items():
    kit.files(name, functools.partial(make_font, name, font))
