"""The band behind a skill's name, the ground shadow and the empty frames."""

from effects.motion import burst, fade, mix, swarm
from effects.ramps import GOLD
from effects.reel import reel, still
from effects.shapes import filled, glow, place, sparkle

NIGHT = "#21142f"
FADED_ENDS = (
    '<linearGradient id="ends"><stop stop-color="#000"/><stop offset=".2" stop-color="#fff"/>'
    '<stop offset=".8" stop-color="#fff"/><stop offset="1" stop-color="#000"/></linearGradient>'
    '<mask id="band"><rect x="-190" y="-36" width="380" height="72" fill="url(#ends)"/></mask>'
)
BAND_ZOOM = 1.75
STREAK = "M-1 0Q-.7 -1 1 0Q-.7 1 -1 0Z"

for blank, sheet in (("effect_blank", "effect"), ("effect_blank1", "effect1")):
    still(blank, sheet, (8, 8))(list)


@still("effect_shadow_1", "effect", (64, 24))
def shadow():
    """A soft oval."""
    return place(glow(32, NIGHT, 0.55), scale=(1, 0.375))


@reel("effect_text_bg", 12, "effect", (666, 126))
def name_band(t):
    """A dark band of speed lines that snaps open, streams and closes."""
    opening = burst(t * 4 - 0.2) * fade(t, 0.76, 0.98)
    band = [place(filled("M-190 -31H190V31H-190Z", NIGHT), opacity=0.88)]
    for index, mote in enumerate(swarm(20, 6)):
        x = mix(240, -240, (index * 0.382 + t * 2.4 * mote.vigour) % 1)
        streak = filled(STREAK, GOLD.light if index % 3 == 0 else "#8a70c0")
        size = (64 * mote.vigour, 2.4 + mote.side)
        band.append(place(streak, (x, mix(-28, 28, mote.turn)), scale=size, opacity=0.65))
    for side in (-1, 1):
        trim = filled("M-190 -1.2H190V1.2H-190Z", GOLD.body, GOLD.edge, 1.6)
        band.append(place(trim, (0, side * 31)))
    glints = [
        place(sparkle(5.5, GOLD), (side * mix(150, -150, t), side * 28 * opening))
        for side in (-1, 1)
    ]
    masked = f'<g mask="url(#band)">{place(band, scale=(1, opening))}</g>'
    return place([FADED_ENDS, masked, *glints], scale=BAND_ZOOM)
