"""The styles of lettering, and ways to set lines of it."""

from art import kit, lettering

CREAM = {"fill": ("#ffffff", "#ffe9b0"), "outline": "#47200e"}
DIM = {"fill": ("#e2c79a", "#bf9a66"), "outline": "#3a1c0e"}
GOLD = {"fill": ("#fffbc8", "#ffd23c", "#ff9f1c"), "outline": "#4f200a"}
ON_GREEN = {"fill": ("#ffffff", "#efffd2"), "outline": "#1b4a12"}
ON_RED = {"fill": ("#ffffff", "#ffe08a"), "outline": "#560d18"}
ON_DARK = {"fill": "#fff1d0", "outline": "#1c1020", "line": 1.4}
BROWN = {"fill": "#57301a", "outline": None}
SOFT_BROWN = {"fill": "#8a5a30", "outline": None}
CRIMSON = {"fill": "#b3281e", "outline": None}
FIRE = {"fill": ("#fff0a0", "#ffa62e", "#f5502a"), "outline": "#4f0f14"}
ICE = {"fill": ("#ffffff", "#a6e8ff", "#4cb0f5"), "outline": "#12275e"}
LEAF = {"fill": ("#f2ffb8", "#a0e84a", "#4cb83a"), "outline": "#123d1c"}
STORM = {"fill": ("#fbf0ff", "#d2a6ff", "#a262f5"), "outline": "#25104a"}

_LEADING = 1.22
_MARGIN = 2
_ASCENT, _DESCENT = 0.42, 0.59  # From the middle of the capitals, in font sizes, with ascenders.
_DESCENDING = "gjpqyQ"


def label(width, height, words, size, style, anchor="middle"):
    """Sets one line in a box, raised or shrunk just enough for descenders and shadow to fit."""
    edge = style.get("line", lettering.usual_line(size)) if style["outline"] else 0
    descends = any(letter in _DESCENDING for letter in words)
    above = size * _ASCENT + edge
    below = size * (_DESCENT if descends else _ASCENT) + edge + style.get("shadow", edge * 0.7)
    if above + below > height:
        return label(width, height, words, size - 0.5, style, anchor)
    inset = _MARGIN + edge
    x = {"start": inset, "middle": width / 2, "end": width - inset}[anchor]
    y = max(above, min(height / 2 - edge * 0.35, height - below))
    return kit.text(words, x, y, size, fit=width - 2 * _MARGIN, anchor=anchor, **style)


def paragraph(x, y, words, size, style=BROWN, fit=None, anchor="middle"):
    """Sets lines, separated by "|", as a block whose middle is at height `y`."""
    rows = words.split("|")
    if fit:
        size = min(size, size * (fit - 6) / max(kit.text_width(row, size) for row in rows))
    top = y - (len(rows) - 1) * size * _LEADING / 2
    return "".join(
        kit.text(row, x, top + index * size * _LEADING, size, fit=fit, anchor=anchor, **style)
        for index, row in enumerate(rows)
    )
