"""Decorators that register drawing functions as frames.

A drawing function returns markup, or a list of it, drawn round `origin`: by default the middle of
the frame.
"""

from functools import partial

from art import kit
from effects.shapes import place

FIRST_FRAME = 10001


def still(name, sheet, size, origin=None, trim=True):
    """Registers `draw()` as one frame."""

    def register(draw):
        width, height = size
        at = origin or (width / 2, height / 2)
        kit.frame(name, sheet, lambda: kit.svg(width, height, place(draw(), at)), trim=trim)
        return draw

    return register


def reel(name, count, sheet, size, origin=None, loop=False):
    """Registers `draw(t)` as an animation.

    A loop starts at t = 0. One that plays once is sampled between 0 and 1 and at neither, so that
    its first and last frames are not empty.
    """

    def register(draw):
        for index in range(count):
            t = index / count if loop else (index + 1) / (count + 0.6)
            still(f"{name}_{FIRST_FRAME + index}", sheet, size, origin)(partial(draw, t))
        return draw

    return register
