import json
import struct
from math import pi

import numpy as np
from workshop import Workshop


class Glb:
    def __init__(self, data):
        size = struct.unpack("<I", data[12:16])[0]
        self.json, self.binary = json.loads(data[20:20 + size]), data[28 + size:]
        self.nodes = {node["name"]: node for node in self.json["nodes"]}

    def array(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        kind = {5121: "u1", 5123: "u2", 5126: "f4"}[accessor["componentType"]]
        data = self.binary[view["byteOffset"]:view["byteOffset"] + view["byteLength"]]
        return np.frombuffer(data, kind).reshape(accessor["count"], -1)

    def mesh(self, node):
        [primitive] = self.json["meshes"][self.nodes[node]["mesh"]]["primitives"]
        arrays = {name: self.array(index) for name, index in primitive["attributes"].items()}
        return arrays, self.array(primitive["indices"]).reshape(-1, 3)


class Models(Workshop):
    def model(self, text):
        self.bake_cleanly({"a/m.model.yaml": text})
        return Glb(self.baked("bundled/a/m.glb"))

    def test_shapes_are_closed_and_face_outwards(self):
        volumes = {
            "box: [1, 2, 3]": 6,
            "box: 2, round: 1": 4 / 3 * pi,
            "sphere: [1, 2, 3], mirror: x": 16 * pi,
            "cylinder: [1, 2], round: 0": 2 * pi,
            "cone: [1, 3], round: 0": pi,
            "torus: [2, 1]": 4 * pi * pi,
            "lathe: [[0, 2], [1, 2], [1, 0], [0, 0]]": 2 * pi,
            "capsule: 1, from: [0, 0, 0], to: [0, 3, 4]": (5 + 4 / 3) * pi,
            "extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1": 3,
            "blend: 0.02, triangles: 900, parts: [{sphere: 1}, {box: 4, at: [2, 0, 0], cut: true}]": 2 / 3 * pi,
        }
        for part, expected in volumes.items():
            with self.subTest(part):
                arrays, triangles = self.model(f"parts: [{{{part}, detail: 3, at: [5, 6, 7]}}]").mesh("mesh")
                volume = np.linalg.det(arrays["POSITION"][triangles].astype(float)).sum() / 6
                self.assertAlmostEqual(volume / expected, 1, delta=0.05)

    def test_a_mirrored_limb_follows_the_bones_of_its_own_side(self):
        model = self.model("""
            bones: {arm_R: {at: [1, 0, 0]}, paw_R: {parent: arm_R, at: [2, 0, 0]}}
            parts: [{capsule: 0.1, from: [1, 0, 0], to: [3, 0, 0], bone: [arm_R, paw_R], mirror: x}]
            clips: {lift: {keys: {1: {arm_*: [0, 0, 90]}}}}""")
        arrays, _ = model.mesh("mesh")
        joints = [model.json["nodes"][index]["name"] for index in model.json["skins"][0]["joints"]]
        # glTF's x is the game's negated, so the right side comes first.
        leaders = [joints[arrays["JOINTS_0"][np.abs(arrays["POSITION"][:, 0] - x).argmin(), 0]] for x in (-3, -1, 1, 3)]
        self.assertEqual(leaders, ["paw_R", "arm_R", "arm_L", "paw_L"])

        [clip] = model.json["animations"]
        ends = {model.json["nodes"][channel["target"]["node"]]["name"]:
                model.array(clip["samplers"][channel["sampler"]]["output"])[-1] for channel in clip["channels"]}
        np.testing.assert_allclose([ends["arm_R"], ends["arm_L"]], np.array([[0, 0, -1, 1], [0, 0, 1, 1]]) / 2 ** 0.5, atol=1e-6)
