"""Freezes a picture of a monster: ice blue, with rime on top and icicles underneath."""

import random

from PIL import Image, ImageChops, ImageFilter, ImageOps

from art import kit

_DEEP_ICE = "#12306e"
_ICE = "#7cc4f2"
_RIME = "#f6fdff"
_OUTLINE_GREY = 30  # This grey and darker become _DEEP_ICE.
_ICE_GREY = 95  # Low, so that dark monsters turn pale too.
_SOLID = 230  # Fainter pixels are glow or mist, and carry no ice.
_OUTLINE = 2  # Points, as are the next four.
_RIME_DEPTH = 2
_ICICLE_SPACING = 7
_ICICLE_LENGTHS = (6, 11)
_GLINT_SPACING = 30


def freeze(picture):
    """Returns a frozen copy of an RGBA picture, of the same size."""
    chance = random.Random(picture.width)
    solid = picture.getchannel("A").point(lambda alpha: 255 * (alpha >= _SOLID))
    ice = ImageOps.colorize(
        picture.convert("L"), _DEEP_ICE, _RIME, _ICE, blackpoint=_OUTLINE_GREY, midpoint=_ICE_GREY
    )
    ice.paste(_RIME, mask=_upper_edges(solid).filter(ImageFilter.SMOOTH))
    ice.putalpha(picture.getchannel("A"))
    frozen = kit.render(kit.svg(*picture.size, *_icicles(solid, chance)))
    frozen.alpha_composite(ice)
    frozen.alpha_composite(kit.render(kit.svg(*picture.size, *_glints(solid, chance))))
    return frozen


def _lowered(mask, distance):
    lowered = Image.new("L", mask.size)
    lowered.paste(mask, (0, distance))
    return lowered


def _upper_edges(solid):
    """Returns a mask of the band just inside the outline, wherever it faces the sky."""
    inside = ImageChops.darker(solid, _lowered(solid, _OUTLINE))
    return ImageChops.subtract(inside, _lowered(solid, _OUTLINE + _RIME_DEPTH))


def _column(solid, x):
    """Returns the top and bottom of the figure at `x`, or None where there is none."""
    box = solid.crop((x, 0, x + 1, solid.height)).getbbox()
    return box and (box[1], box[3])


def _icicles(solid, chance):
    for x in range(_ICICLE_SPACING, solid.width - _OUTLINE, _ICICLE_SPACING):
        column, length = _column(solid, x), chance.uniform(*_ICICLE_LENGTHS)
        if column and column[1] + length < solid.height:
            yield (
                f'<path d="M{x - 2} {column[1] - _OUTLINE}h5l-2.5 {length:.1f}z" fill="{_RIME}" '
                f'stroke="{_DEEP_ICE}" stroke-width="0.8" stroke-linejoin="round"/>'
            )


def _glints(solid, chance):
    for x in range(_GLINT_SPACING * 2 // 3, solid.width - _ICICLE_SPACING, _GLINT_SPACING):
        if column := _column(solid, x):
            y = column[0] + chance.uniform(0.1, 0.3) * (column[1] - column[0])
            yield f'<path d="M{x} {y - 5:.1f}q.6 4.4 5 5q-4.4.6-5 5q-.6-4.4-5-5q4.4-.6 5-5z" fill="#fff"/>'
