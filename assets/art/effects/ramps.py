"""The colours of the elements, each running from its outline to its hottest point."""

from typing import NamedTuple


class Ramp(NamedTuple):
    """Five tones of one element, darkest first."""

    edge: str
    dark: str
    body: str
    light: str
    core: str


FIRE = Ramp("#8a1c12", "#ee3f1c", "#ff8a1e", "#ffd23c", "#fffbe0")
CRIMSON = Ramp("#5c0f1a", "#b8182a", "#f0392b", "#ff9a4a", "#fff0d0")
GOLD = Ramp("#8a4a10", "#e8961a", "#ffc92e", "#ffe982", "#fffdf0")
FROST = Ramp("#173f8c", "#2f83e8", "#62c6ff", "#bff0ff", "#ffffff")
VENOM = Ramp("#17491f", "#3a9c22", "#7fdc2a", "#cbf758", "#f8ffd8")
STORM = Ramp("#2e1160", "#7430dc", "#ad68ff", "#e0bcff", "#ffffff")
GOO = Ramp("#3d1456", "#722a9e", "#9c44c8", "#c67ee8", "#f3dcff")
SNOW = Ramp("#3f78c4", "#9fd2f7", "#e2f5ff", "#ffffff", "#ffffff")
DUST = Ramp("#7a7490", "#c9c6dc", "#f4f2f8", "#ffffff", "#ffffff")
SOOT = Ramp("#33232a", "#5c464a", "#85696a", "#ab918a", "#d2bdb2")
THUNDERHEAD = Ramp("#150e26", "#281e42", "#41355f", "#665890", "#9a8cc4")
EMBER = Ramp("#7a1d14", "#e4501c", "#ff9c26", "#ffe066", "#fffbe0")
