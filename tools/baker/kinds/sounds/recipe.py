"""Renders a sound effect from its recipe: layers of generated sound, placed in time and in a room."""

import numpy as np

from ...job import ContentError
from . import waves
from .generators import GENERATORS, Stroke

RECIPE_FIELDS = {"layers", "loudness", "room", "loop"}
LAYER_FIELDS = set(GENERATORS) | {
    *("pitch", "vibrato", "mouth", "rough"),
    *("length", "attack", "decay", "release", "level", "flutter", "gain", "pan"),
    *("at", "notes", "every", "scatter"),
}
DEFAULT_LOUDNESS = -18


def check_fields(record, known):
    unknown = set(record) - known
    if unknown:
        raise ContentError(f"unknown field '{sorted(unknown)[0]}'")


def _soundings(layer, random):
    """Yields (settings, start, detune, pan, strength) for each time the layer sounds."""
    at = layer.get("at", 0)
    side = layer.get("pan", 0)
    for start in at if isinstance(at, list) else [at]:
        if "scatter" in layer:
            scatter = layer["scatter"]
            check_fields(scatter, {"count", "over", "detune", "fade"})
            for _ in range(scatter["count"]):
                share, detune, position = random.random(), random.uniform(-1, 1), random.uniform(-0.8, 0.8)
                strength = random.uniform(0.4, 1) * (1 - share * scatter.get("fade", 0))
                settings = layer
                if "notes" in layer:
                    settings = {**layer, "pitch": str(random.choice(layer["notes"].split()))}
                yield settings, start + share * scatter["over"], detune * scatter.get("detune", 0), position, strength
        elif "notes" in layer:
            for index, note in enumerate(layer["notes"].split()):
                yield {**layer, "pitch": note}, start + index * layer.get("every", 0), 0, side, 1
        else:
            yield layer, start, 0, side, 1


def _render_layer(layer, random):
    check_fields(layer, LAYER_FIELDS)
    kinds = [kind for kind in GENERATORS if kind in layer]
    if len(kinds) != 1:
        raise ContentError(f"a layer needs exactly one of {', '.join(GENERATORS)}")

    for settings, start, detune, side, strength in _soundings(layer, random):
        stroke = Stroke(settings, detune, random)
        try:
            mono = GENERATORS[kinds[0]](stroke, layer[kinds[0]])
        except KeyError as name:
            raise ContentError(f"a {kinds[0]} layer knows no {name}") from None
        yield start, waves.pan(mono * stroke.envelope() * strength * waves.gain(layer.get("gain", 0)), side)


def render(recipe):
    check_fields(recipe, RECIPE_FIELDS)
    random = np.random.default_rng(1)
    sound = waves.mix([placed for layer in recipe["layers"] for placed in _render_layer(layer, random)])
    if "room" in recipe:
        amount, seconds = recipe["room"]
        sound = waves.reverberate(sound, amount, seconds, random)
    sound = waves.wrap(sound, recipe["loop"]) if "loop" in recipe else waves.end_softly(sound)
    return waves.set_loudness(sound, recipe.get("loudness", DEFAULT_LOUDNESS))
