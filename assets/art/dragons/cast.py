"""The four dragons, and the tools with which their drawings are cut up and arranged.

Each has four drawings beside this file: `_flying` (from above), `_standing` (three-quarter
view), `_front` (with spare faces) and `_curled` (a sleeping body).
"""

from dataclasses import dataclass

from art import document, kit
from dragons import trimmings

SHOWN = kit.Part(show=True)
HIDDEN = kit.Part(show=False)


@dataclass(frozen=True)
class Dragon:
    """One of the four."""

    name: str
    number: int  # In the names of its frames.
    head_box: tuple  # Where the head lies in the standing drawing: x, y, width, height.

    def rig(self, view):
        """Returns one of its drawings, ready to pose."""
        return kit.Rig(f"dragons/{self.name}_{view}.svg")

    def head(self, parts=None):
        """Returns a document of the head alone, facing right."""
        root = document.parse(self.rig("standing").pose(parts))
        head = document.to_text(root.find(".//*[@id='head']"))
        x, y, width, height = self.head_box
        return kit.svg(width, height, place(head, -x, -y))


CINDER = Dragon("cinder", 1, (80, 2, 200, 160))
RIME = Dragon("rime", 2, (122, 0, 160, 140))
BRIAR = Dragon("briar", 3, (114, 2, 168, 140))
UMBRA = Dragon("umbra", 4, (141, 2, 154, 164))
DRAGONS = (CINDER, RIME, BRIAR, UMBRA)


def place(markup, x, y, scale=1, turn=0, opacity=1, mirrored=False):
    """Returns markup with its origin moved to (x, y), and scaled and turned about that point."""
    across = -scale if mirrored else scale
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({across:.3f} {scale:.3f})"
    return f'<g transform="{transform}" opacity="{opacity:.2f}">{markup}</g>'


def stand(drawing, x, y, scale=1, **placing):
    """Returns markup for a document with the middle of its bottom edge at (x, y)."""
    width, height = document.size_of(document.parse(drawing))
    return place(kit.embed(drawing, -width / 2, -height), x, y, scale, **placing)


def pair(name, turn=0, move=(0, 0), **changes):
    """Poses `name`-right as given, and `name`-left as its mirror image."""
    return {
        f"{name}-right": kit.Part(turn=turn, move=move, **changes),
        f"{name}-left": kit.Part(turn=-turn, move=(-move[0], move[1]), **changes),
    }


def face(eyes="open", mouth="open"):
    """Swaps the usual eyes and mouth for spare ones."""
    return {"eyes-open": HIDDEN, "mouth-open": HIDDEN} | {
        f"eyes-{eyes}": SHOWN,
        f"mouth-{mouth}": SHOWN,
    }


def sleeper(dragon, x, y, scale, mirrored=False):
    """Returns markup for a dragon curled up asleep on (x, y)."""
    asleep = face("shut", "shut") if dragon is CINDER else {"eyes-open": HIDDEN, "eyes-shut": SHOWN}
    figure = kit.embed(dragon.rig("curled").pose(), -120, -170)
    figure += stand(dragon.head(asleep), 62, -34, 0.8, turn=12)
    return place(trimmings.shadow(0, -12, 120) + figure, x, y, scale, mirrored=mirrored)
