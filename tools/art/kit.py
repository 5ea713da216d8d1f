"""Everything an art source needs, under one name: `from art import kit, palette`."""

from .catalog import animation, files, frame, jpeg
from .document import embed, picture, render, source, svg
from .geometry import rounded_box
from .lettering import text, text_path, text_width
from .rig import Part, Rig, wave

__all__ = [
    "Part",
    "Rig",
    "animation",
    "embed",
    "files",
    "frame",
    "jpeg",
    "picture",
    "render",
    "rounded_box",
    "source",
    "svg",
    "text",
    "text_path",
    "text_width",
    "wave",
]
