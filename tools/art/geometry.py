"""Reads SVG's transforms and shapes as numbers."""

import math
import re

from fontTools.misc.transform import Identity, Transform
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.perimeterPen import PerimeterPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path

SVG_NAMESPACE = "http://www.w3.org/2000/svg"
SHAPES = {"path", "circle", "ellipse", "rect", "polygon", "polyline"}
_NUMBER = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def numbers(text):
    """Returns every number in an attribute's text."""
    return [float(number) for number in _NUMBER.findall(text or "")]


def tag_of(element):
    """Returns an element's tag without its namespace."""
    return element.tag.rpartition("}")[2]


def _rotate(degrees, x=0, y=0):
    return Identity.translate(x, y).rotate(math.radians(degrees)).translate(-x, -y)


_TRANSFORMS = {
    "matrix": Transform,
    "translate": Identity.translate,
    "scale": Identity.scale,
    "rotate": _rotate,
    "skewX": lambda degrees: Identity.skew(math.radians(degrees), 0),
    "skewY": lambda degrees: Identity.skew(0, math.radians(degrees)),
}


def transform_of(element):
    """Returns the matrix of an element's own `transform` attribute."""
    matrix = Identity
    for name, arguments in re.findall(r"(\w+)\s*\(([^)]*)\)", element.get("transform", "")):
        matrix = matrix.transform(_TRANSFORMS[name](*numbers(arguments)))
    return matrix


def rounded_box(x, y, width, height, rx, ry=None):
    """Returns the path data of a rectangle with rounded corners."""
    rx, ry = min(rx, width / 2), min(rx if ry is None else ry, height / 2)
    if rx <= 0 or ry <= 0:
        return f"M{x} {y}h{width}v{height}h{-width}Z"
    arc, across, down = f"a{rx} {ry} 0 0 1", width - 2 * rx, height - 2 * ry
    return (
        f"M{x + rx} {y}h{across}{arc} {rx} {ry}v{down}{arc} {-rx} {ry}"
        f"h{-across}{arc} {-rx} {-ry}v{-down}{arc} {rx} {-ry}Z"
    )


def _path_data(element):
    def number(name, default=0):
        return float(element.get(name, default))

    tag = tag_of(element)
    if tag == "path":
        return element.get("d", "")
    if tag == "rect":
        rx = number("rx", number("ry"))
        box = [number(name) for name in ("x", "y", "width", "height")]
        return rounded_box(*box, rx, number("ry", rx))
    if tag in ("circle", "ellipse"):
        rx, ry = number("rx", number("r")), number("ry", number("r"))
        return rounded_box(number("cx") - rx, number("cy") - ry, 2 * rx, 2 * ry, rx, ry)
    return "M" + element.get("points") + ("Z" if tag == "polygon" else "")


class _ClosingAreaPen(AreaPen):
    def _endPath(self):
        self._closePath()


def _trace(element, matrix, pen):
    """Draws an element with every member wound the same way, so that overlaps unite."""
    if tag_of(element) not in SHAPES:
        for child in element:
            _trace(child, matrix.transform(transform_of(child)), pen)
        return
    recording, area = RecordingPen(), _ClosingAreaPen()
    parse_path(_path_data(element), TransformPen(recording, matrix))
    recording.replay(area)
    recording.replay(ReverseContourPen(pen) if area.value < 0 else pen)


def path_pen(glyphs=None):
    """Returns a pen that writes compact path data."""
    return SVGPathPen(glyphs, ntos=lambda number: f"{number:.2f}")


def silhouette(element):
    """Returns (path data, bounds) of a shape, or of a group's shapes as one; bounds may be None."""
    recording, data, bounds = RecordingPen(), path_pen(), BoundsPen(None)
    _trace(element, Identity, recording)
    recording.replay(data)
    recording.replay(bounds)
    return data.getCommands(), bounds.bounds


def girth(data):
    """Returns four times a path's area over its perimeter: for a disc, the diameter."""
    recording, area, perimeter = RecordingPen(), _ClosingAreaPen(), PerimeterPen(tolerance=0.05)
    parse_path(data, recording)
    recording.replay(area)
    recording.replay(perimeter)
    return 4 * abs(area.value) / max(perimeter.value, 1e-6)
