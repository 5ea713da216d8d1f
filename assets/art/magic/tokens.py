"""The round tokens of the magics, and the skills' buttons with their halos."""

from functools import partial

from art import kit, palette
from effects.hits import mushroom
from effects.motion import polar
from effects.ramps import CRIMSON, EMBER, FIRE, FROST, GOLD, GOO, STORM, VENOM
from effects.reel import still
from effects.shapes import (
    circle,
    filled,
    glow,
    halo,
    line,
    place,
    radial,
    snowflake,
    sparkle,
    through,
    whirl,
)

TOKEN_SIZE, BUTTON_SIZE, HALO_SIZE = 68, 88, 112
RADIUS = BUTTON_SIZE / 2  # everything is drawn at a button's size; tokens are scaled down
FACE_RADIUS = 36.5
BRONZE_RIM = (
    '<linearGradient id="bronze" x2=".7" y2="1"><stop stop-color="#ffe6a0"/>'
    '<stop offset=".45" stop-color="#d9923a"/><stop offset="1" stop-color="#8a4c1e"/>'
    "</linearGradient>"
)
DARK_GREY = (
    '<filter id="grey" color-interpolation-filters="sRGB"><feColorMatrix values="'
    '.14 .27 .05 0 .05 .14 .27 .05 0 .05 .14 .27 .05 0 .07 0 0 0 1 0"/></filter>'
)


def centred(document, size):
    """A document fitted into a square round the origin."""
    return kit.embed(document, -size / 2, -size / 2, size, size)


def emblem(name):
    """One of the drawings in `emblems/`."""
    return centred(kit.source(f"magic/emblems/{name}.svg"), 64)


def shot(name, size, lift=0):
    """A shot flying to the upper right, moved forwards by `lift`."""
    return place(centred(kit.picture(f"magic_{name}"), size), polar(-45, lift), 45)


def blast(name):
    """One of the round explosions."""
    return centred(kit.picture(f"magic_{name}_explosion"), 70)


def comet_shower():
    """Three comets falling to the lower left."""
    comet = kit.picture("magic_firerain_10001")
    comets = (((-12, -14), 44), ((18, 9), 42), ((4, -3), 72))
    return [place(centred(comet, size), at, 220, (1.25, 1)) for at, size in comets]


def whirling_snowflake():
    """A snowflake in a gust."""
    return [whirl(34, 5, FROST.light), place(snowflake(27, FROST), turn=12)]


def mushroom_cloud():
    """The bomb's cloud at its height."""
    return place(mushroom(0.45, EMBER), (0, 22), scale=0.5)


# By magic type: the colours of the disc, and what is drawn on it.
MAGICS = {
    10100: (CRIMSON, partial(shot, "dragon_red", 84, 1)),
    10200: (FROST, partial(shot, "dragon_blue", 84, 1)),
    10300: (VENOM, partial(shot, "dragon_green", 84, -7)),
    10400: (STORM, partial(shot, "dragon_black", 84, 1)),
    10500: (FROST, partial(shot, "icebomb", 76, -4)),
    10600: (FROST, partial(shot, "icespear", 84, -6)),
    10700: (GOO, partial(shot, "poisonball", 68, -2)),
    10800: (VENOM, partial(shot, "poisonbomb", 70)),
    10900: (VENOM, partial(shot, "poisonspear", 82, -5)),
    11000: (CRIMSON, partial(blast, "firebomb")),
    11100: (FROST, partial(blast, "icebomb")),
    11200: (GOO, partial(blast, "poisonbomb")),
    11300: (CRIMSON, comet_shower),
    11400: (FROST, whirling_snowflake),
    11500: (FIRE, partial(emblem, "bomb")),
    11600: (CRIMSON, partial(blast, "firerain")),
    11700: (STORM, mushroom_cloud),
    11800: (GOLD, partial(emblem, "feather")),
    11900: (CRIMSON, partial(emblem, "jaws")),
    12000: (STORM, partial(emblem, "storm_cloud")),
    12100: (VENOM, partial(emblem, "skull_cloud")),
    12200: (GOLD, partial(emblem, "heart")),
    12300: (FROST, partial(emblem, "shield")),
}
SKILLS = (11400, 11500, 11900, 12000, 12100)
# Discs are dark, to set off a glowing emblem, except for these.
BRIGHT_DISCS = (11500, 12000, 12200)


def face(ramp, bright):
    """The disc behind an emblem: a pool of light with faint rays."""
    tones = (ramp.light, ramp.body, ramp.dark) if bright else (ramp.dark, ramp.edge, "#1e1230")
    stops = [(at, tone, 1) for at, tone in zip((0.1, 0.7, 1), tones)]
    rays = [
        filled(through([(0, 0), polar(angle, FACE_RADIUS), polar(angle + 14, FACE_RADIUS)]), "#fff")
        for angle in range(0, 360, 30)
    ]
    return radial(RADIUS - 1, stops) + place(rays, opacity=0.22 if bright else 0.08)


def rim():
    """The bronze ring with its rivets."""
    rivet = filled(circle(1.7), GOLD.light, palette.DARK_WOOD, 1.4)
    return [
        BRONZE_RIM,
        line(circle(39.75), "#47240f", 8.5),
        line(circle(39.6), "url(#bronze)", 5.2),
        line("M-39 -11A40.5 40.5 0 0 1 -11 -39", GOLD.core, 1.2),
        *(place(rivet, polar(angle, 39.6)) for angle in range(0, 360, 45)),
    ]


def medallion(magic):
    """A magic's emblem on its rimmed disc."""
    ramp, draw = MAGICS[magic]
    window = f'<clipPath id="face"><path d="{circle(FACE_RADIUS)}"/></clipPath>'
    picture = f'<g clip-path="url(#face)">{place(draw())}</g>'
    return place([face(ramp, magic in BRIGHT_DISCS), window, picture, *rim()])


def token(magic):
    """The medallion at a token's size."""
    return place(medallion(magic), scale=TOKEN_SIZE / BUTTON_SIZE)


def recharging(magic):
    """The medallion in dark grey."""
    return f'{DARK_GREY}<g filter="url(#grey)">{medallion(magic)}</g>'


def ready_halo(magic):
    """A ring of light that hugs the button."""
    ramp, _ = MAGICS[magic]
    twinkles = [
        place([glow(8, ramp.light), sparkle(size, ramp)], polar(angle, 48))
        for angle, size in ((-130, 9), (-40, 5), (48, 7.5), (140, 5))
    ]
    return [halo(42, HALO_SIZE / 2, ramp), *twinkles]


def register():
    """Registers every token, button and halo. The recharge gauge cuts the buttons, untrimmed."""
    for magic in MAGICS:
        still(f"magic_2_{magic}", "magic", (TOKEN_SIZE,) * 2)(partial(token, magic))
    for magic in SKILLS:
        for state, draw in ((3, recharging), (4, medallion)):
            button = still(f"magic_{state}_{magic}", "magic", (BUTTON_SIZE,) * 2, trim=False)
            button(partial(draw, magic))
        still(f"magic_5_{magic}", "magic", (HALO_SIZE,) * 2)(partial(ready_halo, magic))


register()
