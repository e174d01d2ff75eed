#!/usr/bin/env python3
"""Checks that includes follow the libraries' USES lists, and that those point downwards without a cycle."""

import graphlib
import re
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# The longest matching folder decides; anything else below src/ is a feature.
LAYERS = {
    "src/engine/base": 1,
    "src/match_engine": 1,
    "src/net/wire": 1,
    "src/engine": 2,
    "src/platform": 2,
    "src/net": 2,
    "src/data": 2,
    "src/ui/observable": 2,
    "src/core": 3,
    "src/ui": 3,
    "src/services": 3,
    "src/characters/config": 3,
    "src/data/store": 4,
    "src/data/loading": 3,
    "src/characters": 4,
    "src/characters/badge_editor": 5,
    "src/core/state": 4,
    "src/ui/game": 4,
    "src": 5,
    "src/app": 6,
    "server": 7,
}

TARGET = re.compile(r"quillfen_(?:library|program)\(\s*([\w-]+)([^)]*)\)")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


@dataclass
class Library:
    name: str
    folder: Path
    uses: list[str]

    @property
    def layer(self):
        return next(LAYERS[str(f)] for f in (self.folder, *self.folder.parents) if str(f) in LAYERS)


def read_libraries():
    libraries = {}
    for path in [*ROOT.glob("src/**/CMakeLists.txt"), *ROOT.glob("server/**/CMakeLists.txt")]:
        for name, arguments in TARGET.findall(path.read_text()):
            uses = re.search(r"\bUSES\b(.*?)(\bLINKS\b|\bOPTIMIZED\b|$)", arguments, re.DOTALL)
            libraries[name] = Library(name, path.parent.relative_to(ROOT), uses[1].split() if uses else [])
    return libraries


def check_uses(libraries):
    for library in libraries.values():
        for name in library.uses:
            if name not in libraries:
                yield f"{library.name} uses {name}, which does not exist"
            elif libraries[name].layer > library.layer:
                yield f"{library.name} (layer {library.layer}) uses {name} (layer {libraries[name].layer})"


def reachable(libraries):
    """Each library with all that it uses, directly or not."""
    reach = {}
    for name in graphlib.TopologicalSorter({n: lib.uses for n, lib in libraries.items()}).static_order():
        reach[name] = {name}.union(*(reach[used] for used in libraries[name].uses))
    return reach


def check_includes(libraries):
    by_folder = {library.folder: library for library in libraries.values()}
    reach = reachable(libraries)

    def owner(path):
        return next((by_folder[folder] for folder in path.parents if folder in by_folder), None)

    sources = [p.relative_to(ROOT) for top in ("src", "server") for p in (ROOT / top).rglob("*")]
    for source in sorted(s for s in sources if s.suffix in (".h", ".cpp")):
        library = owner(source)
        if library is None:
            yield f"{source} is in no library"
            continue
        for include in INCLUDE.findall((ROOT / source).read_text()):
            target = owner(Path(include) if include.startswith("server/") else Path("src", include))
            if target is not None and target.name not in reach[library.name]:
                yield f"{source} includes {include}, but {library.name} does not use {target.name}"


def main():
    libraries = read_libraries()
    try:
        problems = list(check_uses(libraries)) or list(check_includes(libraries))
    except graphlib.CycleError as cycle:
        problems = ["libraries in a cycle: " + " <- ".join(cycle.args[1])]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
