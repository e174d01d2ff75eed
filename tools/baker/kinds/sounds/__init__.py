"""Sounds: synthesis recipes (x.sfx.yaml) and scores (x.score.yaml), both baked to Ogg."""

from ...job import Job
from ...sources import key_of
from . import recipe, score, waves


def plan(sources, path):
    yield Job(key_of(path), "ogg", make_music if path.endswith(".score.yaml") else make_effect, sources.yaml(path))


def make_effect(source):
    return waves.to_ogg(recipe.render(source))


def make_music(source):
    return waves.to_ogg(score.render(source))
