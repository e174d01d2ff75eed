"""Plain YAML (templates, scenes, materials, graphs, tables): checked for syntax and copied."""

from ..job import Job
from ..sources import key_of, scalars

# Tables name pictures that the game loads on demand, so they must not pull other bundles in.
TABLE_FOLDERS = ("database/", "configs/")


def plan(sources, path):
    document = sources.yaml_as_text(path)
    references = [] if path.startswith(TABLE_FOLDERS) else list(scalars(document))
    yield Job(key_of(path), "yaml", encode, sources.text(path), references)


def encode(text):
    return text.encode()
