"""A store of finished work, named by what went into it. Several builds may share it at once."""

import hashlib
import os
import pickle
from pathlib import Path


def digest(*parts):
    """Returns a name for a sequence of plain values."""
    return hashlib.sha1(repr(parts).encode()).hexdigest()


def digest_files(root, paths):
    """Returns a name for the files' contents and their places under `root`."""
    hasher = hashlib.sha1()
    for path in sorted(map(str, paths)):
        file = root / path
        content = file.read_bytes() if file.is_file() else b"missing"
        hasher.update(f"{path}:{len(content)}:".encode() + content)
    return hasher.hexdigest()


def files_under(root):
    """Returns the files in a folder and its sub-folders, relative to it."""
    files = (path for path in root.rglob("*") if path.is_file())
    return [path.relative_to(root) for path in files if "__pycache__" not in path.parts]


def write_whole(path, content):
    """Writes a file so that no reader ever sees half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f"{path.name}.{os.getpid()}.partial")
    partial.write_bytes(content)
    partial.replace(path)


class Cache:
    """Values on disk, by key."""

    def __init__(self, folder):
        self._folder = Path(folder)

    def has(self, key):
        """Tells whether a value is stored."""
        return (self._folder / key).is_file()

    def load(self, key):
        """Returns a stored value."""
        return pickle.loads((self._folder / key).read_bytes())

    def store(self, key, value):
        """Stores a value."""
        write_whole(self._folder / key, pickle.dumps(value))
