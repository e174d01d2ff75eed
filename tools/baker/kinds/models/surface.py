"""What lies on a shape: its colours and its texture coordinates."""

from dataclasses import replace

import numpy as np

from ... import colors
from .mesh import join
from .space import vector


def paint(color, positions):
    """One colour, or a list of them that runs from the lowest point to the highest."""
    stops = np.array([colors.parse(stop) for stop in (color if isinstance(color, list) else [color])])
    heights = positions[:, 1]
    levels = np.linspace(heights.min(), heights.max() + 1e-9, len(stops))
    return np.stack([np.interp(heights, levels, channel) for channel in stops.T], axis=-1)


def _into(area, uvs):
    left, top, width, height = vector(area, 4)
    return [left, top] + np.clip(uvs, 0, 1) * [width, height]


def _project(mesh, mapping):
    """Lays one area of the picture on the +z side and another on the -z side, each as seen from there."""
    flat = mesh.positions[:, :2]
    low, high = vector(mapping.get("window", [*flat.min(axis=0), *flat.max(axis=0)]), 4).reshape(2, 2)
    from_behind = (flat - low) / (high - low) * [1, -1] + [0, 1]
    from_front = from_behind * [-1, 1] + [1, 0]
    forward = mesh.face_normals()[:, 2] >= 0
    sides = ((mapping["front"], from_front, forward), (mapping["back"], from_behind, ~forward))
    return join([replace(mesh, uvs=_into(area, uvs)).subset(mesh.triangles[faces]) for area, uvs, faces in sides])


def map_texture(mesh, mapping, tiling, picture_size):
    if isinstance(mapping, dict):
        mesh = _project(mesh, mapping)
    elif mapping is not None:
        mesh = replace(mesh, uvs=_into(mapping, mesh.uvs))
    return replace(mesh, uvs=mesh.uvs * vector(tiling, 2) / vector(picture_size, 2))
