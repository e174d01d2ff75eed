"""Fonts, copied from the system's packages."""

from pathlib import Path

from ..job import ContentError, Job
from ..sources import key_of


def font_file(sources, path):
    font = sources.yaml(path)
    if not sources.exists(font["file"]):
        raise ContentError(f"{font['file']} is missing: install the package {font['package']}")
    return font["file"]


def plan(sources, path):
    file = font_file(sources, path)
    yield Job(key_of(path), Path(file).suffix[1:], copy, {"file": file, "stamp": sources.stamps[file]})


def copy(recipe):
    return Path(recipe["file"]).read_bytes()
