"""The wingbeats of the battle, seen from above. The snout stays still, as shots leave from it."""

import functools
import math

from art import kit
from dragons.cast import BRIAR, CINDER, RIME, UMBRA, pair, place
from interface import paint

WIDTH, HEIGHT = 196, 130

# Dragon, frames, how far the span shrinks, degrees of wing sweep, degrees of tail swing.
WINGBEATS = (
    (CINDER, 14, 0.42, 17, 10),
    (RIME, 13, 0.40, 13, 12),
    (BRIAR, 12, 0.36, 20, 18),
    (UMBRA, 11, 0.36, 11, 9),
)


def _fly(dragon, fold, sweep, swing, time):
    # The wings row forwards half folded, then pull back at full span.
    stroke = time + 0.05 * kit.wave(time)
    folded = (1 - math.cos(math.tau * stroke)) / 2
    heave = kit.wave(stroke, 0.15)
    figure = dragon.rig("flying").pose(
        pair(
            "wing",
            turn=sweep * kit.wave(stroke) - 8 * folded,
            scale=(0.97 - fold * folded, 1 - 0.12 * folded),
        )
        | pair("leg", turn=9 * kit.wave(time, -0.2)),
        body=kit.Part(scale=(1 + 0.035 * heave, 1 - 0.02 * heave)),
        tail=kit.Part(turn=swing * kit.wave(time, -0.15), move=(0, -3)),
    )
    return kit.svg(WIDTH, HEIGHT, paint.haloed(place(kit.embed(figure, 0, 0), 3, 2, 0.97)))


for _dragon, _frames, *_beat in WINGBEATS:
    kit.animation(
        f"dragon_{_dragon.number}{{}}",
        range(10001, 10001 + _frames),
        "dragon1",
        functools.partial(_fly, _dragon, *_beat),
    )
