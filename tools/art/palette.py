"""The game's colours, and the rules that derive a shape's other tones from its base colour."""

import colorsys

from PIL import ImageColor

INK = "#3a1f24"
CREAM = "#fff4d6"
PARCHMENT = "#f4dfae"
WOOD = "#a5622f"
DARK_WOOD = "#6b3a1f"
GOLD = "#ffc531"
STEEL = "#a9b8c9"
STONE = "#9c9aa3"
BONE = "#f1e6c8"
RED = "#e8452f"
ORANGE = "#ff8a24"
YELLOW = "#ffe14d"
GREEN = "#6cc233"
LEAF = "#3f9a45"
TEAL = "#2fc2b4"
ICE = "#a6e8ff"
BLUE = "#3a9cf0"
PURPLE = "#9257d6"
PINK = "#ff7fa8"
STORM = "#4b4a68"
SAND = "#e8c078"

_COOL_HUE = 0.72  # Shadows lean towards violet,
_WARM_HUE = 0.15  # and highlights towards yellow.
_GREY_SATURATION = 0.06


def rgb(color):
    """Returns any CSS colour as three numbers from 0 to 1."""
    return tuple(channel / 255 for channel in ImageColor.getrgb(color)[:3])


def to_hex(channels):
    """Returns three numbers from 0 to 1 as "#rrggbb"."""
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02x}" for c in channels)


def mix(first, second, amount=0.5):
    """Returns the colour `amount` of the way from `first` to `second`."""
    return to_hex(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def _hsv(color):
    hue, saturation, value = colorsys.rgb_to_hsv(*rgb(color))
    return (_COOL_HUE - 0.08 if saturation < _GREY_SATURATION else hue), saturation, value


def _lean(hue, target, most):
    distance = (target - hue + 0.5) % 1 - 0.5
    return (hue + max(-most, min(most, distance))) % 1


def _from_hsv(hue, saturation, value):
    return to_hex(colorsys.hsv_to_rgb(hue, min(1, saturation), min(1, value)))


def shade(color):
    """Returns the shadow tone: darker, richer and cooler."""
    hue, saturation, value = _hsv(color)
    darkening = 0.88 - 0.09 * min(1, saturation * 1.5)
    return _from_hsv(_lean(hue, _COOL_HUE, 0.03), saturation * 0.95 + 0.13, value * darkening)


def light(color):
    """Returns the highlight tone: brighter, paler and warmer."""
    hue, saturation, value = _hsv(color)
    return _from_hsv(_lean(hue, _WARM_HUE, 0.025), saturation * 0.66, value * 1.08 + 0.15)


def outline(color):
    """Returns the outline tone: very dark, but still coloured."""
    hue, saturation, value = _hsv(color)
    return _from_hsv(_lean(hue, _COOL_HUE, 0.055), 0.42 + saturation * 0.45, 0.1 + value * 0.21)
