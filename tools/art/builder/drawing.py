"""Draws the sources in batches, and remembers which files each batch was made from."""

import ast
import itertools
import os
import sys
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .. import catalog, document
from . import cache, sheets

_BATCH_SIZE = 12
_JPEG_QUALITY = 92


@dataclass(frozen=True)
class Batch:
    """Some entries of one source. Its `recipe` names them and the tools that draw them."""

    source: Path
    names: tuple
    recipe: str

    def key(self, inputs):
        """Returns the cache key of the batch as drawn from these files."""
        return cache.digest(self.recipe, cache.digest_files(catalog.art_folder(), inputs))

    def cached_key(self, store):
        """Returns the key of an earlier drawing that is still good, or None."""
        key = self.key(store.load(self.recipe)) if store.has(self.recipe) else None
        return key if key and store.has(key) else None


def batches(entries, tools_digest):
    """Splits the entries into batches, with each large picture in one of its own, first."""
    result = []
    ordered = sorted(entries, key=lambda entry: (entry.kind != "jpeg", entry.source))
    for (source, kind), group in itertools.groupby(ordered, lambda e: (e.source, e.kind)):
        names, size = tuple(entry.name for entry in group), 1 if kind == "jpeg" else _BATCH_SIZE
        place = str(source.relative_to(catalog.art_folder()))
        for start in range(0, len(names), size):
            part = names[start : start + size]
            result.append(Batch(source, part, cache.digest(tools_digest, place, part)))
    return result


def draw(batch, store):
    """Draws a batch into the cache and returns its key. Needs a process of its own."""
    opened = set()
    sys.addaudithook(lambda event, arguments: event == "open" and opened.add(arguments[0]))
    made = {name: _make(catalog.find(name)) for name in batch.names}
    read = {Path(os.path.abspath(path)) for path in list(opened) if isinstance(path, (str, Path))}
    inputs = _with_imports(read | catalog.sources_used) + _data_files(read)
    key = batch.key(inputs)
    store.store(key, made)
    store.store(batch.recipe, inputs)
    return key


def _make(entry):
    """Returns a frame, or {path: bytes} for an entry that is files of its own."""
    try:
        content = entry.draw()
        if entry.kind == "files":
            return {
                path: sheets.encode(file) if isinstance(file, Image.Image) else file
                for path, file in content.items()
            }
        image = document.render(content)
        if entry.kind == "jpeg":
            jpeg = sheets.encode(image.convert("RGB"), "JPEG", quality=_JPEG_QUALITY, subsampling=0)
            return {f"image/{entry.name}": jpeg}
        return sheets.Frame.cut(image, entry.trim)
    except Exception as error:
        raise catalog.SourceError(f"{entry.source}: {entry.name}: {error!r}") from None


def _with_imports(paths):
    """Returns those paths that are art sources, and all they import, relative to the art folder."""
    root, found, waiting = catalog.art_folder(), set(), list(paths)
    while waiting:
        path = waiting.pop()
        if path not in found and root in path.parents and path.suffix != ".pyc" and path.is_file():
            found.add(path)
            waiting += _imports(path, root) if path.suffix == ".py" else []
    return sorted(str(path.relative_to(root)) for path in found)


def _data_files(paths):
    """Returns those paths that are game data, such as the levels, relative to the art folder."""
    root = catalog.art_folder()
    return sorted(os.path.relpath(path, root) for path in paths if path.suffix == ".json")


def _imports(path, root):
    """Yields every file that a module's import statements might mean."""
    for node in ast.walk(ast.parse(path.read_bytes())):
        if isinstance(node, (ast.Import, ast.ImportFrom)):
            level, package = getattr(node, "level", 0), getattr(node, "module", None) or ""
            base = (path.parents[level - 1] if level else root).joinpath(*package.split("."))
            for module in [base] + [base.joinpath(*name.name.split(".")) for name in node.names]:
                yield from (module.with_suffix(".py"), module / "__init__.py")
