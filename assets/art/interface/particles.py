"""The ring of little stars that bursts when a star lands on the result board."""

import plistlib

from art import kit

from .paint import icon

RING = {
    "texture": "ExplodingRing.png",
    "count": 40,
    "duration": 0.06,
    "life": 0.7,
    "lifeSpread": 0.15,
    "angle": 90.0,
    "angleSpread": 180.0,
    "speed": 470.0,
    "speedSpread": 130.0,
    "gravityX": 0.0,
    "gravityY": -160.0,
    "radialAcceleration": -560.0,
    "positionSpreadX": 16.0,
    "positionSpreadY": 16.0,
    "startSize": 40.0,
    "startSizeSpread": 12.0,
    "endSize": 8.0,
    "startColor": [1.0, 1.0, 1.0, 1.0],
    "endColor": [1.0, 0.8, 0.5, 0.7],
    "additive": False,  # Added light would not show on parchment.
}


def make_ring():
    """Returns the definition and its texture."""
    spark = kit.render(kit.svg(48, 48, icon("star", 24, 24, 40)))
    return {
        f"particle/{RING['texture']}": spark,
        "particle/ExplodingRing.plist": plistlib.dumps(RING),
    }


kit.files("ExplodingRing", make_ring)
