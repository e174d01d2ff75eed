"""The named nodes of a model, and how vertices follow those that are bones."""

from dataclasses import dataclass, field

import numpy as np

from ...job import ContentError
from .space import length, other_side, placement, smoothstep, unit, vector

JOINT_SOFTNESS = 0.9  # the share of a bone's length over which it takes over from the one before


@dataclass(eq=False)
class Node:
    name: str
    matrix: np.ndarray  # a turn and a shift, in the parent's space
    children: list = field(default_factory=list)
    surfaces: dict = field(default_factory=dict)  # the material as JSON -> its meshes

    def add(self, name, matrix):
        self.children.append(Node(str(name), matrix))
        return self.children[-1]

    def descendants(self):
        return [node for child in self.children for node in (child, *child.descendants())]


class Skeleton:
    """Bones are placed in the model's space and are not turned at rest."""

    def __init__(self, root, bones):
        self.nodes, self.places = {}, {}
        for name, bone in bones.items():
            parent, place = bone.get("parent"), vector(bone.get("at", 0))
            self._add(root, name, parent, place)
            if other_side(name) != name and other_side(name) not in bones:
                self._add(root, other_side(name), parent and other_side(parent), place * [-1, 1, 1])

    def _add(self, root, name, parent, place):
        origin = self._place(parent) if parent else 0
        self.nodes[name] = self.nodes.get(parent, root).add(name, placement(place - origin))
        self.places[name] = place

    def _place(self, name):
        if name not in self.places:
            raise ContentError(f"there is no bone '{name}' (a parent must come before its children)")
        return self.places[name]

    def weights(self, chain, points):
        """A column for each bone: along a chain, each bone takes over around its own joint."""
        weights = np.zeros((len(points), len(self.nodes)))
        joints = np.array([self._place(name) for name in chain])
        remaining = np.ones(len(points))
        for index, name in enumerate(chain):
            beyond = 0
            if index + 1 < len(chain):
                onward = unit(joints[min(index + 2, len(chain) - 1)] - joints[index])
                reach = JOINT_SOFTNESS * length(joints[index + 1] - joints[index])
                beyond = smoothstep((points - joints[index + 1]) @ onward / reach + 0.5)
            weights[:, list(self.nodes).index(name)] += remaining * (1 - beyond)
            remaining = remaining * beyond
        return weights
