"""The full portraits of the menus, and the heads beside the life bar."""

import functools

from art import kit
from dragons.cast import BRIAR, CINDER, RIME, UMBRA

HEAD_WIDTH = 72

# Dragon, the name of its head, and that picture's height.
HEADS = (
    (CINDER, "share_102", 66),
    (RIME, "bule_dragon", 66),
    (BRIAR, "green_dragon", 74),
    (UMBRA, "black_dragon", 74),
)


def _head(dragon, height):
    _, _, own_width, own_height = dragon.head_box
    fitted = min(height, own_height * HEAD_WIDTH / own_width)
    top = min(height - fitted, 6)
    return kit.svg(HEAD_WIDTH, height, kit.embed(dragon.head(), 0, top, HEAD_WIDTH, fitted))


for _dragon, _name, _height in HEADS:
    kit.frame(f"ui_{_dragon.number}00", "dragon1", _dragon.rig("standing").pose)
    kit.frame(_name, "share", functools.partial(_head, _dragon, _height))
