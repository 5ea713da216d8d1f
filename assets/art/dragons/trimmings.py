"""Small things that surround the dragons. Each is markup drawn about the origin."""

import random

SPARKLE = '<path fill="#fff" d="M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z"/>'
STAR = (
    '<path class="cel" fill="#ffd93e" '
    'd="M0-11L3.4-4L11-3.4L5.4 2L7 10L0 6L-7 10L-5.4 2L-11-3.4L-3.4-4Z"/>'
)
LEAF = (
    '<path class="cel" data-line="1.2" fill="{}" d="M-11 0Q-2-11 12-2Q2 10-11 0Z"/>'
    '<path stroke="#2e7a3c" fill="none" stroke-linecap="round" d="M-14 1Q-2-1 8-2"/>'
)
ICE_CUBE = (
    '<rect class="line" data-outline="#2a62ad" fill="#a6e4ff" x="-8" y="-8" width="16" '
    'height="16" rx="3"/><path fill="#f0fcff" d="M-7-7H7L3-3H-3V3L-7 7Z"/>'
    '<path fill="#6cbdf0" d="M7-5V7H-5L-2 4H4V-2Z"/>'
)
_FLAKE_ARMS = "".join(
    f'<path transform="rotate({turn})" d="M0 0V-10M-3-8L0-5L3-8"/>' for turn in range(0, 360, 60)
)
SNOWFLAKE = "".join(
    f'<g fill="none" stroke-linecap="round" stroke="{color}" stroke-width="{width}">'
    f"{_FLAKE_ARMS}</g>"
    for color, width in (("#4a8fdc", 3.8), ("#fff", 1.8))
)
# A puff of fire whose narrow end is at the origin, rising 100 points.
FIRE_PUFF = (
    '<path class="line" data-outline="#b02a14" fill="#ff7a1e" d="M0 0C-6-16-26-30-27-52Q-28-64-22'
    '-74Q-19-66-14-65C-16-82-6-92 4-102Q3-88 12-80Q17-82 19-90C34-66 30-46 18-30Q6-14 0 0Z"/>'
    '<path fill="#ffc72e" d="M0-3C-4-20-19-32-19-54L-10-52C-11-66-6-74 0-82Q2-70 10-64L17-70C24'
    '-44 6-24 0-3Z"/>'
    '<path fill="#fffbe0" d="M0-7C-4-24-13-36-1-58C2-48 8-48 9-52C12-36 3-22 0-7Z"/>'
)


def shadow(x, y, width):
    """Returns a contact shadow that reaches `width` to each side."""
    return f'<ellipse class="ground-shadow" cx="{x}" cy="{y}" rx="{width}" ry="{width / 9}"/>'


def lightning(start, end, seed, kinks=5):
    """Returns a violet bolt between two points."""
    chance = random.Random(seed)
    across, down = end[0] - start[0], end[1] - start[1]
    points = [start]
    for kink in range(1, kinks):
        along, aside = kink / kinks, (-1) ** kink * chance.uniform(0.05, 0.16)
        points.append(
            (start[0] + across * along - down * aside, start[1] + down * along + across * aside)
        )
    line = " ".join(f"{x:.1f},{y:.1f}" for x, y in (*points, end))
    return "".join(
        f'<polyline points="{line}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'opacity="{opacity}" stroke-linecap="round"/>'
        for color, width, opacity in (("#a040ff", 8, 0.35), ("#c583ff", 4.2, 1), ("#fff", 1.8, 1))
    )
