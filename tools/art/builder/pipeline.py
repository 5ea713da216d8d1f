"""Runs the drawing and the packing across all processors."""

import collections
import multiprocessing
import sys

from .. import catalog
from . import cache, drawing, sheets

_PROGRESS_STEPS = 10


def make_files(art_folder, store, tools_digest):
    """Returns every file that the art sources make, as {path in the assets: bytes}."""
    catalog.use_art_folder(art_folder)
    entries, broken = catalog.load()
    if broken:
        raise catalog.SourceError("\n".join(broken))
    keys = _draw(drawing.batches(entries.values(), tools_digest), store)
    files, frames, sheet_inputs = {}, collections.defaultdict(dict), collections.defaultdict(set)
    for key in keys:
        for name, made in store.load(key).items():
            if entries[name].kind == "frame":
                frames[entries[name].sheet][name] = made
                sheet_inputs[entries[name].sheet].add(key)
            else:
                files.update(made)
    sheet_keys = {name: cache.digest(name, sorted(sheet_inputs[name])) for name in frames}
    stale = [
        (name, frames[name], key, store) for name, key in sheet_keys.items() if not store.has(key)
    ]
    _run("packing sheets", _pack, stale)
    for key in sheet_keys.values():
        files.update(store.load(key))
    return files


def _draw(batches, store):
    keys = [batch.cached_key(store) for batch in batches]
    stale = [(batch, store) for batch, key in zip(batches, keys) if not key]
    return [key for key in keys if key] + _run("drawing", drawing.draw, stale)


def _pack(sheet, frames, key, store):
    store.store(key, sheets.pack(sheet, frames))


def _call(job):
    function, arguments = job
    return function(*arguments)


def _run(title, function, argument_lists):
    """Runs each call in a fresh process, showing progress; returns the results in any order."""
    results, total = [], len(argument_lists)
    if not total:
        return results
    with multiprocessing.get_context("fork").Pool(maxtasksperchild=1) as pool:
        for result in pool.imap_unordered(_call, [(function, each) for each in argument_lists]):
            results.append(result)
            if len(results) == total or len(results) % (total // _PROGRESS_STEPS + 5) == 0:
                print(f"art: {title} {len(results)}/{total}", file=sys.stderr, flush=True)
    return results
