"""Reading the sources, and remembering what was read so that a change is noticed."""

import os
import posixpath
from pathlib import Path

import yaml

from .job import ContentError

THEME = "builtin/theme.yaml"


def list_sources(root):
    """The paths below `root` that give assets; a name starting with "_" is a shared part."""
    paths = []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [name for name in subfolders if name[0] not in "_."]
        prefix = os.path.relpath(folder, root) + "/"
        paths += [prefix.removeprefix("./") + name for name in names if name[0] not in "_."]
    return sorted(path for path in paths if path != "CMakeLists.txt")


def stamp(root, path):
    """A value that changes when the file does; None when there is no such file."""
    try:
        status = os.stat(os.path.join(root, path))
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def key_of(path):
    """The path without its extensions."""
    folder, name = posixpath.split(path)
    return posixpath.join(folder, name.split(".")[0])


def scalars(data):
    """Every text in nested lists and maps, keys excepted."""
    if isinstance(data, str):
        yield data
    elif isinstance(data, (list, dict)):
        for item in data.values() if isinstance(data, dict) else data:
            yield from scalars(item)


class _UniqueKeys:
    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if isinstance(key, yaml.ScalarNode):
                if key.value in seen:
                    raise ContentError(f"line {key.start_mark.line + 1}: '{key.value}' occurs twice")
                seen.add(key.value)
        return super().construct_mapping(node, deep)


class _TypedLoader(_UniqueKeys, yaml.CSafeLoader):
    pass


class _TextLoader(_UniqueKeys, yaml.CBaseLoader):
    pass


class Sources:
    """The content folder as one source sees it. Paths are relative to that folder."""

    def __init__(self, root):
        self.root = Path(root)
        self.stamps = {}

    def exists(self, path):
        self.stamps.setdefault(path, stamp(self.root, path))
        return self.stamps[path] is not None

    def text(self, path):
        if not self.exists(path):
            raise ContentError(f"there is no file {path}")
        return (self.root / path).read_text(encoding="utf-8")

    def yaml(self, path):
        return self._parse(path, _TypedLoader)

    def yaml_as_text(self, path):
        """As `yaml`, but every scalar stays the text it was written as."""
        return self._parse(path, _TextLoader)

    def find(self, name, beside):
        """The shared part `name`, looked for in the folder of `beside` and then in those above."""
        folder = beside
        while folder:
            folder = posixpath.dirname(folder)
            path = posixpath.normpath(posixpath.join(folder, name))
            if self.exists(path):
                return path
        raise ContentError(f"there is no {name} beside or above {beside}")

    def theme_colors(self):
        return dict(self.yaml(THEME).get("colors", {})) if self.exists(THEME) else {}

    def _parse(self, path, loader):
        try:
            return yaml.load(self.text(path), loader)
        except (yaml.YAMLError, ContentError) as error:
            raise ContentError(f"{path}: {' '.join(str(error).split())}") from None
