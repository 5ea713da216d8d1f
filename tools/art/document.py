"""SVG documents: making them, reading them, setting one inside another and rendering them."""

import base64
import io
import re
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

import cairo
import gi
from PIL import Image

from . import catalog, cel, geometry

gi.require_version("Rsvg", "2.0")
from gi.repository import Rsvg  # The version must be chosen first.

ET.register_namespace("", geometry.SVG_NAMESPACE)
_XLINK = "http://www.w3.org/1999/xlink"
ET.register_namespace("xlink", _XLINK)
_PICTURE_SCHEME = "picture:"


def svg(width, height, *body):
    """Returns a document of that size in points, holding the pieces of markup."""
    return (
        f'<svg xmlns="{geometry.SVG_NAMESPACE}" xmlns:xlink="{_XLINK}" width="{width}" '
        f'height="{height}" viewBox="0 0 {width} {height}">{"".join(body)}</svg>'
    )


def parse(text):
    """Returns the root element of a document, whether or not it names its namespace."""
    if geometry.SVG_NAMESPACE not in text:
        text = text.replace("<svg", f'<svg xmlns="{geometry.SVG_NAMESPACE}"', 1)
    return ET.fromstring(text)


def to_text(root):
    """Returns the text of a parsed document."""
    return ET.tostring(root, encoding="unicode")


def size_of(picture):
    """Returns (width, height) of a parsed document or an image."""
    if isinstance(picture, Image.Image):
        return picture.size
    return tuple(geometry.numbers(picture.get(side))[0] for side in ("width", "height"))


def source(path):
    """Returns the text of an SVG file (relative to the art folder), with all it embeds."""
    path = catalog.art_folder() / path
    root = parse(path.read_text(encoding="utf-8"))
    _inline_images(root, path.parent)
    return to_text(root)


def picture(name):
    """Returns a registered picture as its source draws it: SVG text or an image."""
    return catalog.find(name).draw()


def _inline_images(root, folder):
    for parent in list(root.iter()):
        for index, element in enumerate(parent):
            link = element.get("href", element.get(f"{{{_XLINK}}}href", ""))
            if geometry.tag_of(element) != "image" or link.startswith("data:"):
                continue
            named = link.startswith(_PICTURE_SCHEME)
            content = picture(link[len(_PICTURE_SCHEME) :]) if named else source(folder / link)
            box = {k: float(v) for k, v in element.items() if k in ("x", "y", "width", "height")}
            parent[index] = group = parse(svg(1, 1, f"<g>{embed(content, **box)}</g>"))[0]
            group.attrib.update({k: v for k, v in element.items() if "href" not in k})


def embed(content, x=0, y=0, width=None, height=None):
    """Returns markup that shows SVG text or an image, fitted and centred in a box."""
    root = content if isinstance(content, Image.Image) else parse(_with_own_ids(content))
    own_width, own_height = size_of(root)
    scales = [box / own for box, own in ((width, own_width), (height, own_height)) if box]
    scale = min(scales, default=1)
    x += (width - own_width * scale) / 2 if width else 0
    y += (height - own_height * scale) / 2 if height else 0
    inner = _image_markup(root) if root is content else _document_markup(root)
    return f'<g transform="translate({x} {y}) scale({scale})">{inner}</g>'


def _with_own_ids(text):
    """Renames a document's ids, so that they cannot clash with those of its new host."""
    prefix = f"e{zlib.crc32(text.encode()):x}-"
    own = set(re.findall(r'\sid="([^"]+)"', text))
    return re.sub(
        r'(\sid="|url\(#|href="#)([^")]+)',
        lambda match: match[1] + (prefix if match[2] in own else "") + match[2],
        text,
    )


def _document_markup(root):
    width, height = size_of(root)
    left, top, view_width, _ = geometry.numbers(root.get("viewBox")) or (0, 0, width, height)
    root.tag = f"{{{geometry.SVG_NAMESPACE}}}g"
    root.set("transform", f"scale({width / view_width}) translate({-left} {-top})")
    return to_text(root)


def _image_markup(image):
    encoded = io.BytesIO()
    image.save(encoded, "PNG", compress_level=1)
    link = "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode()
    return f'<image width="{image.width}" height="{image.height}" href="{link}"/>'


def render(content, zoom=1):
    """Returns SVG text (in the house style) or an image as an RGBA image with straight alpha."""
    if isinstance(content, Image.Image):
        size = (round(content.width * zoom), round(content.height * zoom))
        return content.convert("RGBA").resize(size, Image.LANCZOS)
    root = parse(content)
    _inline_images(root, Path())
    cel.apply_style(root)
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = size = tuple(round(side * zoom) for side in size_of(root))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    handle = Rsvg.Handle.new_from_data(to_text(root).encode())
    handle.render_document(cairo.Context(surface), viewport)
    surface.flush()
    return Image.frombytes("RGBA", size, bytes(surface.get_data()), "raw", "BGRa")
