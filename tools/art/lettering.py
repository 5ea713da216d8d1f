"""Words as outlines in the game's typeface, with an outline, a gradient and a drop shadow."""

import functools
import subprocess
import zlib

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from . import geometry, palette

_FONT_PATTERN = "Dosis:style=ExtraBold"
_MOST_SQUEEZE = 0.82  # Words too wide for their box narrow this far, and then shrink.
_ANCHORS = {"start": 0, "middle": 0.5, "end": 1}
CAP_HEIGHT = 0.73  # Of the font size.


@functools.cache
def _font():
    command = ["fc-match", "--format=%{file}", _FONT_PATTERN]
    path = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    if "dosis" not in path.lower():
        raise FileNotFoundError("the Dosis typeface is not installed (package fonts-dosis)")
    font = TTFont(path)
    return font.getGlyphSet(), font.getBestCmap(), font["head"].unitsPerEm


@functools.cache
def _outlines(letter):
    """Returns a letter's contours. The zero loses its dot, which makes it read as 8 when small."""
    glyphs, names, _ = _font()
    recording = DecomposingRecordingPen(glyphs)
    glyphs[names[ord(letter)]].draw(recording)
    if letter == "0":
        ends = [index for index, step in enumerate(recording.value) if step[0] == "closePath"]
        del recording.value[ends[1] + 1 :]
    return recording


def text_width(words, size, spacing=0):
    """Returns how far `words` advance at a font size."""
    glyphs, names, em = _font()
    advance = sum(glyphs[names[ord(letter)]].width for letter in words) * size / em
    return advance + spacing * (len(words) - 1)


def text_path(words, x, baseline, size, spacing=0, squeeze=1):
    """Returns the path data of `words`, starting at `x`."""
    glyphs, names, em = _font()
    pen, scale = geometry.path_pen(glyphs), size / em
    for letter in words:
        glyph = glyphs[names[ord(letter)]]
        _outlines(letter).replay(TransformPen(pen, (scale * squeeze, 0, 0, -scale, x, baseline)))
        x += (glyph.width * scale + spacing) * squeeze
    return pen.getCommands()


def usual_line(size):
    """Returns the width of the outline that suits a font size."""
    return 0.7 + size * 0.075


def text(
    words,
    x,
    y,
    size,
    fill=palette.CREAM,
    outline=palette.INK,
    line=None,
    shadow=None,
    fit=None,
    anchor="middle",
    spacing=None,
):
    """Returns markup for one line whose capitals are centred on `y`.

    `fill` is a colour, or several from top to bottom. `outline` may be None. `line` is the
    outline's width, `shadow` how far the shadow drops, and `fit` the greatest width.
    """
    line = 0 if outline is None else (usual_line(size) if line is None else line)
    shadow = line * 0.7 if shadow is None else shadow
    spacing = line * 0.3 if spacing is None else spacing
    width, squeeze = text_width(words, size, spacing), 1
    if fit and width > fit - 2 * line:
        ratio = (fit - 2 * line) / width
        squeeze = max(ratio, _MOST_SQUEEZE)
        size, spacing, width = size * ratio / squeeze, spacing * ratio / squeeze, width * ratio
    top, baseline = y - size * CAP_HEIGHT / 2, y + size * CAP_HEIGHT / 2
    data = text_path(words, x - width * _ANCHORS[anchor], baseline, size, spacing, squeeze)
    edge = f'fill="{outline}" stroke="{outline}" stroke-width="{2 * line}" stroke-linejoin="round"'
    drops = (shadow, shadow / 2, 0) if line else ()
    markup = "".join(f'<path d="{data}" {edge} transform="translate(0 {d})"/>' for d in drops)
    definition, paint = _paint(fill, top, baseline)
    return f'{markup}{definition}<path d="{data}" fill="{paint}" stroke="none"/>'


def _paint(fill, top, bottom):
    if isinstance(fill, str):
        return "", fill
    name = f"letters-{zlib.crc32(repr((fill, top, bottom)).encode()):x}"
    stops = "".join(
        f'<stop offset="{index / max(1, len(fill) - 1)}" stop-color="{color}"/>'
        for index, color in enumerate(fill)
    )
    span = f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top}" y2="{bottom}"'
    return f'<linearGradient id="{name}" {span}>{stops}</linearGradient>', f"url(#{name})"


def from_element(element):
    """Returns markup for a `<text class="lettering">` element."""

    def number(name):
        return float(element.get(name)) if name in element.attrib else None

    outline = element.get("data-outline", palette.INK)
    return text(
        "".join(element.itertext()).strip(),
        number("x") or 0,
        number("y") or 0,
        number("font-size"),
        fill=element.get("data-gradient", "").split() or element.get("fill", palette.CREAM),
        outline=None if outline == "none" else outline,
        line=number("data-line"),
        shadow=number("data-shadow"),
        fit=number("data-fit"),
        anchor=element.get("text-anchor", "middle"),
    )
