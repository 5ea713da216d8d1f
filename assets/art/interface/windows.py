"""The arched views behind the dragon on the result board."""

from art import palette

from .boards import STONE_INK, arch
from .map_marks import FLUFFY, puffs, rock, tuft
from .materials import sunken, trim
from .paint import cel, clipped, disc, fill, frame, glow, group, moved, rays, scatter, stroke


def window(opening, keystone, *view):
    """Frames a view in a stone arch."""
    joints = stroke(opening, STONE_INK, 13, stroke_dasharray="2 40").replace('"round"', '"butt"', 1)
    return group(
        clipped(opening, *view),
        sunken(opening, "#1c1030", 16, 0.4),
        trim(opening, 13, "#a8a2b4"),
        joints,
        keystone,
    )


def keystone(x, jewel):
    """Draws the top stone of an arch."""
    return moved(x, 3, rock("M-19 0H19L14 30H-14Z", "#bdb5bd"), cel("M0 6L7 14L0 23L-7 14Z", jewel))


def fair_view(width, height):
    """Draws blue sky over a sunlit rock."""
    clouds = (
        moved(x, y, fill(puffs(FLUFFY, 0.8), ("#ffffff", "#d8ecff")), scale=scale)
        for x, y, scale in ((0, 120, 0.7), (205, 78, 0.65), (225, 175, 0.6))
    )
    crag = "M62 380L72 300Q74 282 98 278Q160 266 222 278Q246 282 248 300L262 380Z"
    turf = "M68 296Q70 278 98 274Q160 262 222 274Q250 278 252 296Q238 306 226 298Q208 312 190 300Q168 314 148 301Q126 312 110 299Q88 308 68 296Z"
    return window(
        arch(12, 14, width - 24, height - 26),
        keystone(width / 2, palette.RED),
        fill(f"M0 0H{width}V{height}H0Z", ("#3a9cf0", "#8fd8ff", "#fff4c8", "#fff4c8")),
        *clouds,
        fill("M0 262L44 214L80 250L120 228L190 262L262 208L320 256V380H0Z", ("#9db4e6", "#d5e6e6")),
        fill("M0 280Q60 250 130 290Q240 250 320 278V380H0Z", ("#9ad66a", "#4fa04a")),
        cel(crag, "#d2a672", data_depth=0.8),
        stroke("M104 318L112 336L104 352M206 316L198 334L208 346", "#7d5434", 2),
        cel(turf, "#86d444", data_depth=0.7),
        tuft(88, 282),
        tuft(234, 283),
    )


def grim_view(width, height):
    """Draws rain over scorched ground."""
    clouds = (
        moved(x, y, cel(puffs(FLUFFY, 0.8), color, data_line=0, data_depth=0.7), scale=1.25)
        for x, y, color in ((-30, 56, "#666a88"), (130, 48, "#666a88"), (44, 14, "#555873"))
    )
    rain = "".join(
        f"M{x:.0f} {y:.0f}l-5 {13 + size * 8:.0f}"
        for x, y, size in scatter(8, 70, 10, 90, width, 210)
    )
    trees = "M44 272L48 214L36 192M47 228L64 206L64 194M238 270L234 226L246 204M235 240L220 222"
    return window(
        arch(12, 14, width - 24, height - 26),
        keystone(width / 2, palette.STORM),
        fill(f"M0 0H{width}V{height}H0Z", ("#4a4d6a", "#8a90a8", "#b4b4bc")),
        *clouds,
        fill("M0 250L50 222L104 252L170 216L230 248L280 230V360H0Z", "#74788f"),
        stroke(trees, "#3d3648", 6),
        fill("M0 268Q140 252 280 268V360H0Z", ("#6b5a58", "#3d3038")),
        glow(140, 290, 120, "#1c1220", 0.7, 0.2),
        fill(disc(52, 304, 24, 0.2) + disc(226, 296, 18, 0.2), "#9aa4c0"),
        stroke(rain, "#e0e8ff", 1.4, opacity=0.45),
    )


def sunburst(width, height):
    """Draws the rays that spin behind the winner."""
    return rays(width / 2, height / 2, width / 2, "#ffe666", 0.9) + glow(
        width / 2, height / 2, 100, "#fff6c0", 0.8
    )


frame("share_111", "share", 320, 380, fair_view)
frame("share_112", "share", 280, 360, grim_view)
frame("share_115", "share", 340, 340, sunburst)
