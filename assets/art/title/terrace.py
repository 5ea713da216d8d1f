"""The round terrace of stone on which the carousel's dragons stand."""

import math
import random

from art import palette
from interface.paint import blurred, box, clipped, disc, fill, inked, moved, stroke

RADIUS, SQUASH = 318, 0.135
WALL = 44
INK = "#5a4668"
PAVING = ("#f6dfc4", "#dcc0b4")
STONE = "#b8a4b8"
IVY = "M0 0Q-11 3-9 13Q-3 12 0 19Q3 12 9 13Q11 3 0 0Z"


def _on_rim(turns, radius=RADIUS):
    """Returns a point of the edge: 0 is the right end, and a quarter is the front."""
    angle = math.tau * turns
    return radius * math.cos(angle), radius * SQUASH * math.sin(angle)


def _wall(chance):
    blocks, count, course = [], 26, WALL / 2
    for row in range(2):
        for index in range(-1, count):
            shares = (min(max((index + side + row / 2) / count, 0), 1) for side in (0, 1))
            (x0, y0), (x1, y1) = (_on_rim(share / 2, RADIUS - 8) for share in shares)
            tone = palette.mix(STONE, "#ffd8b0" if x0 > 0 else "#7c749c", abs(x0) / RADIUS * 0.55)
            tone = palette.mix(tone, "#8c7c9c", chance.random() * 0.35)
            block = f"M{x0} {y0 + row * course}v{course}L{x1} {y1 + (row + 1) * course}v-{course}Z"
            blocks.append(fill(block, tone) + stroke(block, INK, 1.4, opacity=0.7))
    return "".join(blocks)


def _floor():
    top = disc(0, 0, RADIUS, SQUASH)
    rings = "".join(disc(0, 0, RADIUS * share, SQUASH) for share in (0.88, 0.62))
    joints = "".join(
        "M{} {}L{} {}".format(*_on_rim(turns, RADIUS * 0.62), *_on_rim(turns))
        for turns in ((index + 0.5) / 24 for index in range(24))
    )
    return (
        fill(disc(0, 15, RADIUS - 8, SQUASH), INK, opacity=0.3)
        + inked(disc(0, 8, RADIUS, SQUASH), "#c4acb4", INK, 1.6)
        + inked(top, PAVING, INK, 1.2)
        + clipped(top, stroke(rings + joints, "#a88c98", 1.3, opacity=0.7))
        + stroke(disc(0, 8, RADIUS * 0.42, SQUASH), "#f0b440", 3)
    )


def _steps():
    front = RADIUS * SQUASH
    treads = ((86 + 14 * step, front + 3 + 16 * step) for step in (2, 1, 0))
    return "".join(
        inked(box(-half, y, 2 * half, 17, 3), "#b8a0b0", INK, 1.3)
        + fill(box(-half, y, 2 * half, 6, 3), PAVING[0])
        for half, y in treads
    )


def _ivy(chance):
    leaves = []
    for turns in (0.04, 0.1, 0.16, 0.335, 0.41, 0.46):
        x, y = _on_rim(turns, RADIUS - 12)
        for height in range(chance.randint(14, 26), WALL, 4):
            leaf = inked(IVY, chance.choice(("#5aa84c", "#7cc050", "#469450")), "#2a6440", 0.9)
            spread = chance.uniform(-0.5, 0.5) * height
            leaves.append(moved(x + spread, y + height - 6, leaf, turn=-spread * 3, scale=0.75))
    return "".join(leaves)


def terrace(x, y):
    """Returns the terrace with the middle of its floor at (x, y)."""
    chance = random.Random(5)
    shadow = blurred(5, fill(disc(-8, WALL + 6, RADIUS + 6, SQUASH), "#1c4a3c", opacity=0.45))
    return moved(x, y, shadow, _wall(chance), _floor(), _steps(), _ivy(chance))
