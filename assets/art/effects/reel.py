"""Decorators that register drawing functions as frames.

A drawing function returns markup, or a list of it, drawn round `origin`: by default the middle of
the frame.
"""

from art import kit
from effects.shapes import place

FIRST_FRAME = 10001


def still(name, sheet, size, origin=None, trim=True):
    """Registers `draw()` as one frame."""

    def register(draw):
        kit.frame(name, sheet, lambda: _document(draw(), size, origin), trim=trim)
        return draw

    return register


def reel(name, count, sheet, size, origin=None, loop=False):
    """Registers `draw(t)` as an animation.

    A loop starts at t = 0. One that plays once is sampled between 0 and 1 and at neither, so that
    its first and last frames are not empty.
    """

    def register(draw):
        def frame(time):
            t = time if loop else (time * (count - 1) + 1) / (count + 0.6)
            return _document(draw(t), size, origin)

        kit.animation(name + "_{}", range(FIRST_FRAME, FIRST_FRAME + count), sheet, frame, loop)
        return draw

    return register


def _document(markup, size, origin):
    """The markup as a picture of that size."""
    width, height = size
    return kit.svg(width, height, place(markup, origin or (width / 2, height / 2)))
