"""Models: short descriptions of shapes, bones and poses, compiled to binary glTF."""

from ...family import shared_scope, variants
from ...job import Job
from ...sources import scalars
from .assembly import assemble
from .clips import sample_clips
from .description import describe
from .gltf import write_glb


def plan(sources, path):
    document = sources.yaml(path)
    scope = shared_scope(sources, path, document)
    for key, given in variants(path, document, scope):
        description = describe(sources, path, document, scope, given)
        yield Job(key, "glb", compile_model, description, set(scalars(description["parts"])))


def compile_model(description):
    model = assemble(description)
    return write_glb(model, sample_clips(description, model))
