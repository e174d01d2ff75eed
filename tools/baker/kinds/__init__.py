"""The kinds of source.

A kind is a module or package in this folder with `plan(sources, path)`, which reads all it needs
through `sources` and yields a `Job` for each asset. It is imported only when one of its sources
has changed.
"""

import importlib
from collections import defaultdict
from dataclasses import dataclass

# The first suffix that fits decides.
BY_SUFFIX = {
    ".svg": "pictures",
    ".pictures.yaml": "pictures",
    ".model.yaml": "models",
    ".family.yaml": "documents",
    ".font.yaml": "fonts",
    ".score.yaml": "sounds",
    ".sfx.yaml": "sounds",
    ".yaml": "documents",
}

# All sources of these folders are planned together, by `plan(sources, *paths)`.
BY_FOLDER = {
    "texts": "texts",
}


@dataclass
class Unit:
    """The sources that are planned in one go."""

    name: str
    kind: str
    paths: list

    def plan(self, sources):
        return importlib.import_module(f"{__name__}.{self.kind}").plan(sources, *self.paths)


def units(paths):
    """Returns the units that the paths form, and an error for each path of no known kind."""
    found, errors = [], []
    together = defaultdict(list)
    for path in paths:
        folder = path.split("/")[0]
        kind = next((kind for suffix, kind in BY_SUFFIX.items() if path.endswith(suffix)), None)
        if kind is None:
            errors.append(f"content/{path}: not a kind of source that can be baked")
        elif folder in BY_FOLDER:
            together[folder].append(path)
        else:
            found.append(Unit(path, kind, [path]))
    return found + [Unit(folder, BY_FOLDER[folder], paths) for folder, paths in together.items()], errors
