"""Trims frames and packs them into a sheet with its property list."""

import io
import plistlib
from dataclasses import dataclass

import numpy
from PIL import Image

from ..catalog import SourceError

MAX_SIDE = 2048
_BORDER = 1  # Each frame's edge is repeated this far, so scaling never samples a neighbour.


def encode(image, file_format="PNG", **options):
    """Returns an image as the bytes of a file."""
    file = io.BytesIO()
    image.save(file, file_format, **options)
    return file.getvalue()


@dataclass(frozen=True)
class Frame:
    """A picture cut down to what is visible."""

    png: bytes
    size: tuple
    trim: tuple
    full_size: tuple

    @classmethod
    def cut(cls, image, trim):
        """Trims an RGBA image, keeping one clear pixel so that its edges still filter softly."""
        box = (0, 0, *image.size)
        if trim:
            left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
            box = (max(left - 1, 0), max(top - 1, 0), *map(min, (right + 1, bottom + 1), box[2:]))
        part = image.crop(box)
        return cls(encode(part, compress_level=1), part.size, box[:2], image.size)


def _contains(outer, inner):
    return (
        outer[0] <= inner[0]
        and outer[1] <= inner[1]
        and outer[2] >= inner[2]
        and outer[3] >= inner[3]
    )


def _carve(spaces, used):
    """Returns the largest free rectangles (left, top, right, bottom) once `used` is taken."""
    kept, pieces = [], set()
    for left, top, right, bottom in spaces:
        if used[0] >= right or used[2] <= left or used[1] >= bottom or used[3] <= top:
            kept.append((left, top, right, bottom))
        else:
            pieces |= {(left, top, used[0], bottom), (used[2], top, right, bottom)}
            pieces |= {(left, top, right, used[1]), (left, used[3], right, bottom)}
    pieces = [piece for piece in pieces if piece[0] < piece[2] and piece[1] < piece[3]]
    rivals = kept + pieces
    return kept + [p for p in pieces if not any(r != p and _contains(r, p) for r in rivals)]


def _place(sheet, frames):
    """Returns the corner of each distinct frame's bordered rectangle, tallest first, topmost."""
    spaces, corners = [(0, 0, MAX_SIDE, MAX_SIDE)], {}
    for name, frame in sorted(frames.items(), key=lambda item: (-item[1].size[1], item[0])):
        if frame.png in corners:
            continue
        width, height = (side + 2 * _BORDER for side in frame.size)
        fits = [(s[1], s[0]) for s in spaces if s[2] - s[0] >= width and s[3] - s[1] >= height]
        if not fits:
            raise SourceError(f'{name} does not fit in the {MAX_SIDE}x{MAX_SIDE} sheet "{sheet}"')
        y, x = min(fits)
        corners[frame.png] = (x, y)
        spaces = _carve(spaces, (x, y, x + width, y + height))
    return corners


def _describe(frame, corner):
    keys = ("x", "y", "width", "height", "trimLeft", "trimTop", "fullWidth", "fullHeight")
    values = (*(at + _BORDER for at in corner), *frame.size, *frame.trim, *frame.full_size)
    return {**dict(zip(keys, values)), "rotated": False}


def pack(sheet, frames):
    """Returns the two files of a sheet, {path: bytes}, given its frames by name."""
    corners = _place(sheet, frames)
    canvas, right, bottom = Image.new("RGBA", (MAX_SIDE, MAX_SIDE)), 0, 0
    for png, (x, y) in corners.items():
        pixels = numpy.pad(Image.open(io.BytesIO(png)), [(_BORDER,) * 2] * 2 + [(0, 0)], "edge")
        canvas.paste(Image.fromarray(pixels), (x, y))
        right, bottom = max(right, x + pixels.shape[1]), max(bottom, y + pixels.shape[0])
    described = {name: _describe(frame, corners[frame.png]) for name, frame in frames.items()}
    return {
        f"image/{sheet}.png": encode(canvas.crop((0, 0, right, bottom)), compress_level=3),
        f"image/{sheet}.plist": plistlib.dumps(
            {"frames": described, "metadata": {"textureFileName": f"{sheet}.png"}}
        ),
    }
