"""The ring of sparks that bursts when a star lands on the result board."""

import plistlib

from art import kit

from .paint import glow, sparkle

RING = {
    "texture": "ExplodingRing.png",
    "count": 48,
    "duration": 0.06,
    "life": 0.6,
    "lifeSpread": 0.15,
    "angle": 90.0,
    "angleSpread": 180.0,
    "speed": 270.0,
    "speedSpread": 45.0,
    "gravityX": 0.0,
    "gravityY": -90.0,
    "radialAcceleration": -260.0,
    "positionSpreadX": 4.0,
    "positionSpreadY": 4.0,
    "startSize": 38.0,
    "startSizeSpread": 12.0,
    "endSize": 10.0,
    "startColor": [1.0, 0.82, 0.2, 1.0],
    "endColor": [1.0, 0.4, 0.05, 0.2],
    "additive": False,  # Added light would not show on parchment.
}


def make_ring():
    """Returns the definition and its texture."""
    spark = kit.render(kit.svg(48, 48, glow(24, 24, 13, "#fff"), sparkle(24, 24, 23)))
    return {
        f"particle/{RING['texture']}": spark,
        "particle/ExplodingRing.plist": plistlib.dumps(RING),
    }


kit.files("ExplodingRing", make_ring)
