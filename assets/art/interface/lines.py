"""The styles of lettering, and ways to set lines of it."""

from art import kit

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


def label(width, height, words, size, style, anchor="middle"):
    """Sets one line in a box, a little high so that descenders and the shadow fit."""
    x = {"start": _MARGIN + size * 0.1, "middle": width / 2, "end": width - _MARGIN - size * 0.1}
    y = height / 2 - min(2, max(0, size * 0.7 + 1.5 - height / 2))
    return kit.text(words, x[anchor], y, size, fit=width - 2 * _MARGIN, anchor=anchor, **style)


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
