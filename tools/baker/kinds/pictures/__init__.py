"""Pictures: single SVG files, and families of them."""

from ...family import shared_scope, variants
from ...job import ContentError, Job
from ...sources import key_of
from .png import render
from .svg import expand


def plan(sources, path):
    if path.endswith(".svg"):
        yield Job(key_of(path), "png", render, expand(sources, path, sources.theme_colors(), {}))
        return

    family = sources.yaml(path)
    scope = shared_scope(sources, path, family)
    for key, given in variants(path, family, scope):
        picture = given.get("picture") or family.get("picture")
        if not picture:
            raise ContentError(f"'picture' must name the SVG that {key} is drawn from")
        yield Job(key, "png", render, expand(sources, sources.find(picture, path), scope, given))
