"""Reads the scores and recipes, and names each sound by a hash of all that shapes it."""

import hashlib
import json
import tomllib
from collections import namedtuple
from pathlib import Path

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
SHARED_PREFIX = "_"  # A recipe named like this is only an ingredient of others.

# `kind` is "score" or "effect", `source` the file it is written in, `definition` its table.
Sound = namedtuple("Sound", "name kind source definition cache_name")


class SourceError(Exception):
    """A source that cannot be built. The message starts with its file."""


def read_catalogue(sources):
    """Returns every sound under `sources`, the slow ones (scores) first."""
    builder = _builder_fingerprint()
    sounds = {}
    for name, kind, source, definition in [*_scores(sources), *_effects(sources)]:
        if name in sounds:
            raise SourceError(f"{source}: {name} is also in {sounds[name].source}")
        digest = hashlib.sha256(json.dumps([builder, kind, definition]).encode()).hexdigest()
        sounds[name] = Sound(name, kind, source, definition, f"{digest}.ogg")
    return list(sounds.values())


def _builder_fingerprint():
    """Changes whenever the builder's code or the sound font does."""
    if not SOUND_FONT.exists():
        raise SourceError(f"{SOUND_FONT}: missing; install musescore-general-soundfont-small")
    digest = hashlib.sha256(str(SOUND_FONT.stat().st_size).encode())
    for module in sorted(Path(__file__).parent.glob("*.py")):
        digest.update(module.read_bytes())
    return digest.hexdigest()


def _read(source):
    try:
        return tomllib.loads(source.read_text(encoding="utf-8"))
    except ValueError as error:
        raise SourceError(f"{source}: {error}") from error


def _scores(sources):
    for source in sorted(sources.glob("scores/*.toml")):
        yield source.stem, "score", source, _read(source)


def _effects(sources):
    for source in sorted(sources.glob("effects/*.toml")):
        recipes = _read(source)
        for name, recipe in recipes.items():
            if name.startswith(SHARED_PREFIX):
                continue
            try:
                layers = _all_layers(recipes, name)
            except (KeyError, AttributeError, TypeError, RecursionError) as error:
                raise SourceError(f"{source}: {name}: cannot gather layers: {error}") from error
            settings = {key: value for key, value in recipe.items() if key != "with"}
            yield name, "effect", source, settings | {"layers": layers}


def _all_layers(recipes, name):
    """The layers of the recipes that this one is made `with`, then its own."""
    recipe = recipes[name]
    borrowed = [layer for other in recipe.get("with", []) for layer in _all_layers(recipes, other)]
    return borrowed + recipe.get("layers", [])
