"""Builds a model's nodes and meshes from its tree of parts."""

import json
from dataclasses import dataclass, field, replace

import numpy as np

from ...job import ContentError
from .blend import Blend, Member
from .shapes import SHAPES
from .skeleton import Node, Skeleton
from .space import apply, other_side, placement, reflection, rigid_part
from .surface import map_texture, paint

# What a part hands down to the parts inside it, with the values at the top.
INHERITED = {"color": "#FFFFFF", "detail": 1, "bone": None, "material": {}, "texture": None, "tiling": 1,
             "uv": None, "pixels": 1, "cut": False}
COMMON_FIELDS = {*INHERITED, "at", "rotate", "scale", "mirror", "node", "parts", "blend", "triangles"}
BLEND_TRIANGLES = 600
LOOSE_PARTS_NODE = "mesh"


@dataclass
class Model:
    root: Node
    skeleton: Skeleton


@dataclass
class _Context:
    node: Node
    matrix: np.ndarray  # from the part's space to its node's
    style: dict = field(default_factory=lambda: INHERITED)
    swapped: bool = False  # inside a mirror image along x, where left and right change places
    members: list = None  # inside a blend: gathers its shapes, each with its context

    def sided(self, name):
        return other_side(name) if self.swapped else name


def _shape_of(part, style):
    name = next((name for name in part if name in SHAPES), None)
    build, fields = SHAPES.get(name, (None, set()))
    if unknown := part.keys() - COMMON_FIELDS - fields - {name}:
        raise ContentError(f"a {name or 'group'} has no field '{min(map(str, unknown))}'")
    try:
        return build and build({**style, **part})
    except KeyError as missing:
        raise ContentError(f"a {name} needs the field {missing}") from None


def _with_mirror_images(part, context):
    contexts = [context]
    for axis in part.get("mirror", ""):
        contexts += [replace(each, matrix=each.matrix @ reflection(axis), swapped=each.swapped != (axis == "x"))
                     for each in contexts]
    return contexts


def _enter(part, context):
    matrix = context.matrix @ placement(part.get("at", 0), part.get("rotate", 0), part.get("scale", 1))
    style = {name: part.get(name, value) for name, value in context.style.items()}
    style["material"] = {**context.style["material"], **part.get("material", {})}
    context = replace(context, matrix=matrix, style=style)
    if "node" not in part:
        return context
    # Scale and reflection go into the vertices, so that whatever is attached to the node keeps its size.
    rigid = rigid_part(matrix)
    node = context.node.add(context.sided(str(part["node"])), rigid)
    return replace(context, node=node, matrix=np.linalg.inv(rigid) @ matrix)


class _Assembler:
    def __init__(self, skeleton):
        self.skeleton = skeleton

    def add(self, part, outer):
        for image in _with_mirror_images(part, outer):
            context = _enter(part, image)
            if shape := _shape_of(part, context.style):
                self._add_shape(shape, context)
            if "blend" in part:
                self._add_blend(part, context)
            else:
                for inner in part.get("parts", []):
                    self.add(inner, context)

    def _add_shape(self, shape, context):
        if context.members is not None:
            context.members.append((Member(shape, context.matrix, context.style["cut"]), context))
            return
        mesh = shape.mesh()
        mesh.colors = paint(context.style["color"], mesh.positions)
        mesh.weights = self._weights(context, apply(context.matrix, mesh.positions))
        self._finish(mesh, context)

    def _add_blend(self, part, context):
        if context.members is not None:
            raise ContentError("a blend cannot lie inside another")
        inside = replace(context, matrix=np.eye(4), members=[])
        for inner in part.get("parts", []):
            self.add(inner, inside)
        blend = Blend([member for member, _ in inside.members], part["blend"])
        mesh = blend.mesh(part.get("triangles", round(BLEND_TRIANGLES * context.style["detail"])))

        placed = apply(context.matrix, mesh.positions)
        voices = list(zip(blend.shares(mesh.positions)[..., None], (each for _, each in inside.members)))
        mesh.colors = sum(share * paint(each.style["color"], mesh.positions) for share, each in voices)
        mesh.weights = sum(share * self._weights(each, placed) for share, each in voices)
        self._finish(mesh, context)

    def _weights(self, context, points):
        chain = context.style["bone"] or []
        chain = [chain] if isinstance(chain, str) else chain
        return self.skeleton.weights([context.sided(name) for name in chain], points)

    def _finish(self, mesh, context):
        style = context.style
        mesh = map_texture(mesh, style["uv"], style["tiling"], style["pixels"])
        material = dict(style["material"])
        if style["texture"]:
            material["texture"] = style["texture"]
        surfaces = context.node.surfaces.setdefault(json.dumps(material, sort_keys=True), [])
        surfaces.append(mesh.transformed(context.matrix))


def assemble(description):
    root = Node("", np.eye(4))
    skeleton = Skeleton(root, description["bones"])
    for part in description["parts"]:
        _Assembler(skeleton).add(part, _Context(root, np.eye(4)))
    if root.surfaces:
        root.add(LOOSE_PARTS_NODE, np.eye(4)).surfaces = root.surfaces
    return Model(root, skeleton)
