"""Writes a model as binary glTF, which is right-handed: x is negated on the way out."""

import json
import struct
from collections import defaultdict

import numpy as np

from ...job import ContentError
from .mesh import join
from .space import placement, quaternion_of, reflection

COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
TO_RIGHT_HANDED = {"translation": (-1, 1, 1), "rotation": (1, -1, -1, 1), "scale": (1, 1, 1)}
BONES_A_VERTEX = 4


class _Writer:
    def __init__(self, model):
        self.model = model
        self.numbers = {node: number for number, node in enumerate(model.root.descendants())}
        self.tables = defaultdict(list)
        self.binary = bytearray()

    def _append(self, table, entry):
        self.tables[table].append(entry)
        return len(self.tables[table]) - 1

    def _shared(self, table, entry):
        return self.tables[table].index(entry) if entry in self.tables[table] else self._append(table, entry)

    def _accessor(self, values, kind="float32", bounds=False):
        values = np.ascontiguousarray(values, kind).reshape(len(values), -1)
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self.binary), "byteLength": values.nbytes})
        self.binary += _padded(values.tobytes(), b"\0")
        accessor = {"bufferView": view, "componentType": COMPONENT_TYPES[kind], "count": len(values),
                    "type": ELEMENT_TYPES[values.shape[1]]}
        if bounds:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._append("accessors", accessor)

    def _skin_attributes(self, weights):
        if not weights.any(axis=1).all():
            raise ContentError("when one part of a node has a bone, all its parts need one")
        weights = np.pad(weights, ((0, 0), (0, BONES_A_VERTEX)))
        joints = np.argsort(-weights, axis=1, kind="stable")[:, :BONES_A_VERTEX]
        strongest = np.take_along_axis(weights, joints, axis=1)
        return {"JOINTS_0": self._accessor(np.where(strongest > 0, joints, 0), "uint8"),
                "WEIGHTS_0": self._accessor(strongest / strongest.sum(axis=1, keepdims=True))}

    def _primitive(self, material, mesh, skinned):
        mesh = mesh.transformed(reflection("x"))
        attributes = {"POSITION": self._accessor(mesh.positions, bounds=True), "NORMAL": self._accessor(mesh.normals),
                      "TEXCOORD_0": self._accessor(mesh.uvs), "COLOR_0": self._accessor(mesh.colors)}
        if skinned:
            attributes.update(self._skin_attributes(mesh.weights))
        indices = self._accessor(mesh.triangles.ravel(), "uint16" if len(mesh.positions) < 0xFFFF else "uint32")
        look = {"pbrMetallicRoughness": {"metallicFactor": 0}, "extras": json.loads(material)}
        return {"attributes": attributes, "indices": indices, "material": self._shared("materials", look)}

    def _skin(self):
        if not self.tables["skins"]:
            skeleton = self.model.skeleton
            unbind = [placement(-place * TO_RIGHT_HANDED["translation"]).T for place in skeleton.places.values()]
            self._append("skins", {"joints": [self.numbers[node] for node in skeleton.nodes.values()],
                                   "inverseBindMatrices": self._accessor(unbind)})
        return 0

    def _node(self, node):
        entry = {"name": node.name,
                 "translation": (node.matrix[:3, 3] * TO_RIGHT_HANDED["translation"]).tolist(),
                 "rotation": (quaternion_of(node.matrix[:3, :3]) * TO_RIGHT_HANDED["rotation"]).tolist()}
        if node.children:
            entry["children"] = [self.numbers[child] for child in node.children]
        if meshes := {material: join(parts) for material, parts in node.surfaces.items()}:
            skinned = any(mesh.weights.any() for mesh in meshes.values())
            primitives = [self._primitive(material, mesh, skinned) for material, mesh in meshes.items()]
            entry["mesh"] = self._append("meshes", {"name": node.name, "primitives": primitives})
            if skinned:
                entry["skin"] = self._skin()
        return entry

    def _animation(self, clip):
        times = self._accessor(clip.times, bounds=True)
        samplers = [{"input": times, "output": self._accessor(values * TO_RIGHT_HANDED[path])}
                    for _, path, values in clip.tracks]
        channels = [{"sampler": index, "target": {"node": self.numbers[node], "path": path}}
                    for index, (node, path, _) in enumerate(clip.tracks)]
        return {"name": clip.name, "samplers": samplers, "channels": channels, "extras": clip.extras}

    def document(self, clips):
        self.tables["nodes"] = [self._node(node) for node in self.numbers]
        self.tables["animations"] = [self._animation(clip) for clip in clips]
        self.tables["scenes"] = [{"nodes": [self.numbers[node] for node in self.model.root.children]}]
        self.tables["buffers"] = [{"byteLength": len(self.binary)}] if self.binary else []
        return {"asset": {"version": "2.0"}, "scene": 0, **{name: rows for name, rows in self.tables.items() if rows}}


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


def write_glb(model, clips):
    writer = _Writer(model)
    text = _padded(json.dumps(writer.document(clips), separators=(",", ":")).encode(), b" ")
    chunks = b"".join(struct.pack("<I4s", len(data), kind) + data
                      for kind, data in ((b"JSON", text), (b"BIN\0", writer.binary)) if data)
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
