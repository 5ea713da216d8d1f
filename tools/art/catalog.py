"""The list of everything the art sources make, and the calls with which they add to it."""

import functools
import importlib
import re
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

_art_folder = Path(__file__).resolve().parents[2] / "assets" / "art"
_entries = {}
_loaded = set()
_broken = []
sources_used = (
    set()
)  # Of every entry looked up so far; the builder's record of what depends on what.


class SourceError(Exception):
    """A source is broken or does not fit. The message names it."""


@dataclass(frozen=True)
class Entry:
    """One thing to make: a frame of a sheet, a JPEG, or a set of loose files."""

    name: str
    kind: str  # "frame", "jpeg" or "files".
    draw: Callable
    source: Path
    sheet: str = ""
    trim: bool = True
    strip: str = ""  # The animation that a frame belongs to.


def art_folder():
    """Returns the folder of the art sources."""
    return _art_folder


def use_art_folder(folder):
    """Takes the sources from another folder. Call it before anything is loaded."""
    global _art_folder
    _art_folder = Path(folder).resolve()


def _caller():
    """Returns the source file that is being imported."""
    stack = sys._getframe()
    while stack.f_code.co_name != "<module>":
        stack = stack.f_back
    return Path(stack.f_code.co_filename)


def _add(entry):
    if entry.name in _entries:
        raise SourceError(f"{entry.name} is already made by {_entries[entry.name].source}")
    _entries[entry.name] = entry


def _png(name):
    return name if name.endswith((".png", ".jpg")) else name + ".png"


def frame(name, sheet, draw, trim=True):
    """Adds a frame to a sheet. `draw()` returns SVG text or an image."""
    _add(Entry(_png(name), "frame", draw, _caller(), sheet, trim))


def animation(pattern, numbers, sheet, draw, loop=True, trim=True):
    """Adds the frames `pattern.format(number)`, each made by `draw(time)`.

    Time runs from 0 to 1; a loop stops one step short of 1, where it would repeat itself.
    """
    numbers = list(numbers)
    steps = len(numbers) if loop else max(1, len(numbers) - 1)
    names = [_png(pattern.format(number)) for number in numbers]
    for index, name in enumerate(names):
        draw_frame = functools.partial(draw, index / steps)
        _add(Entry(name, "frame", draw_frame, _caller(), sheet, trim, strip=names[0]))


def jpeg(name, draw):
    """Adds the stand-alone picture image/`name`."""
    _add(Entry(name.removeprefix("image/"), "jpeg", draw, _caller()))


def files(name, make):
    """Adds loose files. `make()` returns {path in the assets: bytes or an image}."""
    _add(Entry(name, "files", make, _caller()))


def _load_svg(path):
    from . import document  # It imports this module.

    root = re.search(r"<svg\b[^>]*>", path.read_text(encoding="utf-8"))
    if not root:
        raise SourceError("not an SVG document")
    sheet = re.search(r"""data-sheet=["']([^"']+)""", root[0])
    if sheet:
        trim = not re.search(r"""data-trim=["']no""", root[0])
        draw = functools.partial(document.source, path)
        _add(Entry(path.stem + ".png", "frame", draw, path, sheet[1], trim))


def _load_module(path):
    if str(_art_folder) not in sys.path:
        sys.path.append(str(_art_folder))
    importlib.import_module(".".join(path.relative_to(_art_folder).with_suffix("").parts))


def load():
    """Reads every source; returns (the entries by name, a message for each broken source)."""
    for path in sorted(_art_folder.rglob("*")):
        loader = {".svg": _load_svg, ".py": _load_module}.get(path.suffix)
        if loader and path not in _loaded:
            _loaded.add(path)
            try:
                loader(path)
            except Exception as error:
                _broken.append(f"{path}: {error!r}")
    return _entries, _broken


def find(name):
    """Returns the entry of a picture."""
    name = name if name in _entries else _png(name)
    if name not in _entries and name not in load()[0]:
        raise SourceError(f"no source makes {name}")
    sources_used.add(_entries[name].source)
    return _entries[name]
