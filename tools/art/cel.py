"""The house style: turns shapes marked "cel", "line" or "ground-shadow" into plain SVG."""

import math
import xml.etree.ElementTree as ET

from fontTools.misc.transform import Identity, Transform

from . import geometry, lettering, palette

_LIGHT_TRAVEL = (0.6, 0.8)  # From the upper left.
_SHADOW_DEPTH = 0.2  # Of a shape's thickness, as are the next two.
_HIGHLIGHT_INSET = 0.055
_HIGHLIGHT_DEPTH = 0.105
_THICKEST = 90  # Points; larger shapes shade no deeper.
_OUTLINE_RANGE = (1.0, 2.1)
_OUTLINE_PER_THICKNESS = 0.11
_GROUND_SHADOW_STOPS = ((0, 0.4), (0.6, 0.32), (1, 0))
_GROUND_SHADOW_COLOR = "#231433"
_KEPT_ATTRIBUTES = ("id", "transform", "opacity", "display", "clip-path", "mask", "filter", "style")


def apply_style(root):
    """Restyles a parsed SVG document in place."""
    _Styler(root).visit(root, Identity, palette.STONE)


def _outline_width(element, thickness):
    thinnest, thickest = _OUTLINE_RANGE
    usual = max(thinnest, min(thickest, thickness * _OUTLINE_PER_THICKNESS))
    return float(element.get("data-line", usual))


def _light_direction(matrix):
    """Returns the way light travels in a shape's own space, however it is turned or mirrored."""
    if abs(matrix[0] * matrix[3] - matrix[1] * matrix[2]) < 1e-9:
        return _LIGHT_TRAVEL
    x, y = Transform(*matrix[:4]).inverse().transformPoint(_LIGHT_TRAVEL)
    length = math.hypot(x, y)
    return x / length, y / length


def _thickness(data, bounds):
    """Estimates how thick a shape is, so that a thin curved tail shades like a thin thing."""
    narrowest = min(bounds[2] - bounds[0], bounds[3] - bounds[1])
    return min(narrowest, geometry.girth(data) * 1.15, _THICKEST)


class _Styler:
    def __init__(self, root):
        self._by_id = {element.get("id"): element for element in root.iter()}
        self._ids = 0

    def visit(self, parent, matrix, fill):
        for index, element in enumerate(parent):
            classes = element.get("class", "").split()
            own_matrix = matrix.transform(geometry.transform_of(element))
            own_fill = element.get("fill", fill)
            if "lettering" in classes:
                parent[index] = self._replace(element, lettering.from_element(element))
            elif "ground-shadow" in classes:
                parent[index] = self._replace(element, self._ground_shadow(element))
            elif "cel" in classes or "line" in classes:
                markup = self._shape(element, own_fill, own_matrix, "cel" in classes)
                parent[index] = self._replace(element, markup)
            else:
                self.visit(element, own_matrix, own_fill)

    def _new_id(self):
        self._ids += 1
        return f"cel-{self._ids}"

    @staticmethod
    def _replace(element, markup):
        group = ET.fromstring(f'<g xmlns="{geometry.SVG_NAMESPACE}">{markup}</g>')
        group.attrib.update({k: v for k, v in element.items() if k in _KEPT_ATTRIBUTES})
        return group

    def _base_color(self, fill):
        """Returns a plain fill itself, and for a gradient the mean of its two ends."""
        if not fill.startswith("url("):
            return palette.INK if fill == "none" else fill
        paint = self._by_id[fill[len("url(#") : -1]]
        stops = [stop.get("stop-color") for stop in paint if stop.get("stop-color")]
        return palette.mix(stops[0], stops[-1], 0.65) if stops else palette.STONE

    def _ground_shadow(self, element):
        data, _ = geometry.silhouette(element)
        name = self._new_id()
        stops = "".join(
            f'<stop offset="{at}" stop-color="{_GROUND_SHADOW_COLOR}" stop-opacity="{opacity}"/>'
            for at, opacity in _GROUND_SHADOW_STOPS
        )
        return f'<radialGradient id="{name}">{stops}</radialGradient><path d="{data}" fill="url(#{name})"/>'

    def _shape(self, element, fill, matrix, shaded):
        data, bounds = geometry.silhouette(element)
        if bounds is None:
            return ""
        base, thickness = self._base_color(fill), _thickness(data, bounds)
        direction = _light_direction(matrix)
        ink = element.get("data-outline", element.get("stroke", palette.outline(base)))
        if fill == "none":
            width = element.get("stroke-width", element.get("data-line", _OUTLINE_RANGE[1]))
            return _stroke(data, ink, width)
        width = _outline_width(element, thickness)
        # The outline is nudged away from the light, so it swells like a brush line.
        markup = _stroke(data, ink, 2 * width, _shift(direction, width * 0.16)) if width else ""
        if not shaded:
            return markup + _fill(data, fill)
        return markup + self._tones(element, data, fill, base, direction, thickness)

    def _tones(self, element, data, fill, base, direction, thickness):
        """Paints the shape over and over, each coat clipped by a shifted copy of itself."""
        depth = thickness * float(element.get("data-depth", 1))
        shade = element.get("data-shade", palette.shade(base))
        light = element.get("data-light", palette.light(base))
        coats = [(0, fill)] if shade == "none" else [(0, shade), (-_SHADOW_DEPTH, fill)]
        if light != "none":
            coats += [(_HIGHLIGHT_INSET, light), (_HIGHLIGHT_INSET + _HIGHLIGHT_DEPTH, fill)]
        markup = _fill(data, coats[0][1])
        for offset, paint in coats[1:]:
            name = self._new_id()
            markup += (
                f'<clipPath id="{name}"><path d="{data}" {_shift(direction, offset * depth)}/>'
                f'</clipPath><g clip-path="url(#{name})">{_fill(data, paint)}'
            )
        return markup + "</g>" * (len(coats) - 1)


def _shift(direction, distance):
    return f'transform="translate({direction[0] * distance:.2f} {direction[1] * distance:.2f})"'


def _fill(data, paint):
    return f'<path d="{data}" fill="{paint}" stroke="none"/>'


def _stroke(data, color, width, extra=""):
    return (
        f'<path d="{data}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-linejoin="round" stroke-linecap="round" {extra}/>'
    )
