"""Gives each item its picture number. The drawings share the small things in `parts/`."""

from functools import partial

from PIL import Image, ImageFilter

from art import kit, palette

SHEET = "item"
OVERSAMPLING = 3
RIM_WIDTH = 1.1  # Points.
SOLID_ALPHA = 215  # Shadows, glows and smoke are fainter than this, and get no rim.
RIM_THRESHOLD = 40  # A blurred edge has fallen to this alpha one blur radius out.

# Large things to smash, which are also the levels' emblems on the map.
LANDMARKS = {
    10001: "forest/goblin_hut",
    10002: "forest/stump_house",
    10003: "forest/wooden_watchtower",
    10004: "forest/giant_beehive",
    10005: "forest/water_mill",
    10006: "forest/witch_cottage",
    10007: "forest/tree_house",
    10008: "forest/standing_stones",
    10009: "forest/war_tent",
    10010: "forest/thorn_keep",
    10011: "forest/mine_entrance",
    10012: "forest/owl_totem",
    20001: "sea/conch_house",
    20002: "sea/great_clam",
    20003: "sea/sunken_galleon",
    20004: "sea/coral_tower",
    20005: "sea/diving_bell",
    20006: "sea/toppled_lighthouse",
    20007: "sea/trident_temple",
    20008: "sea/copper_submarine",
    20009: "sea/black_coral_palace",
    20010: "sea/whale_skull_den",
    20011: "sea/sea_vent",
    20012: "sea/mermaid_fountain",
    30001: "desert/nomad_tent",
    30002: "desert/mud_brick_house",
    30003: "desert/oasis_well",
    30004: "desert/obelisk",
    30005: "desert/sphinx",
    30006: "desert/bazaar_stall",
    30007: "desert/caravan_wagon",
    30008: "desert/jackal_pyramid",
    30009: "desert/giants_skull",
    30010: "desert/sandstone_watchtower",
    30011: "desert/cobra_tomb",
    30012: "desert/giant_hourglass",
}

# Small things to smash.
OBJECTS = {
    11002: "forest/barrel",
    11003: "forest/crate",
    11004: "forest/pumpkin",
    11005: "forest/tall_toadstool",
    11006: "forest/haystack",
    11007: "forest/honey_pot",
    11008: "forest/treasure_chest",
    11009: "forest/skull_totem",
    11010: "forest/violet_crystals",
    11011: "forest/apple_cart",
    11012: "forest/log_stack",
    11013: "forest/stone_lantern",
    11014: "forest/scarecrow",
    11015: "forest/egg_nest",
    11019: "forest/war_drum",
    21000: "sea/barnacled_chest",
    21001: "sea/jellyfish",
    21002: "sea/rusty_anchor",
    21003: "sea/cracked_amphora",
    21004: "sea/pearl_clam",
    21005: "sea/sea_mine",
    21006: "sea/divers_helmet",
    21007: "sea/ships_wheel",
    21008: "sea/bronze_cannon",
    31000: "desert/painted_urn",
    31001: "desert/tomb_chest",
    31002: "desert/snake_basket",
    31003: "desert/rolled_carpets",
    31004: "desert/jackal_jar",
    31005: "desert/oil_lamp",
    31007: "desert/spice_sacks",
    31008: "desert/sarcophagus",
    31009: "desert/scarab_idol",
    31010: "desert/black_strongbox",
    31011: "desert/bronze_brazier",
    31012: "desert/powder_keg",
    31013: "desert/sundial",
}

# The emblems of the stage that still lies under clouds.
SKY_EMBLEMS = {
    40001: "sky/gate",
    40002: "sky/windmill",
    40003: "sky/bell_tower",
    40004: "sky/balloon",
    40005: "sky/rainbow_arch",
    40006: "sky/harp",
    40007: "sky/observatory",
    40008: "sky/floating_rock",
    40009: "sky/giant_feather",
    40010: "sky/sun_disc",
    40011: "sky/crescent_moon",
    40012: "sky/castle",
}


def plain(drawing):
    """Returns a drawing as it stands."""
    return kit.source(f"items/{drawing}.svg")


def rimmed(drawing):
    """Returns a drawing with a heavier outer contour, which tells a target from mere scenery."""
    picture = kit.render(plain(drawing), zoom=OVERSAMPLING)
    solid = picture.getchannel("A").point(lambda alpha: 255 * (alpha >= SOLID_ALPHA))
    spread = solid.filter(ImageFilter.GaussianBlur(RIM_WIDTH * OVERSAMPLING))
    rim = Image.new("RGBA", picture.size, palette.INK)
    rim.putalpha(spread.point(lambda alpha: 255 * (alpha >= RIM_THRESHOLD)))
    return kit.render(Image.alpha_composite(rim, picture), zoom=1 / OVERSAMPLING)


for drawings, draw in ((LANDMARKS, plain), (OBJECTS, rimmed), (SKY_EMBLEMS, plain)):
    for number, name in drawings.items():
        kit.frame(f"item_{number}", SHEET, partial(draw, name))
