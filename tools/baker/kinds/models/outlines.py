"""Flat outlines: the profiles of lathes and the faces of extrusions."""

import numpy as np

from ...job import ContentError
from .space import dot, length, unit

CREASE = np.cos(np.radians(50))  # a sharper corner than this is shaded as an edge


def cross(first, second):
    return first[..., 0] * second[..., 1] - first[..., 1] * second[..., 0]


def anticlockwise(points):
    return points if cross(points, np.roll(points, -1, axis=0)).sum() >= 0 else points[::-1]


def arc(centre, radius, start, end, segments):
    angles = np.radians(np.linspace(start, end, segments + 1))
    return np.array(centre) + radius * np.stack([np.cos(angles), np.sin(angles)], axis=-1)


def without_repeats(points):
    return points[np.append(True, length(np.diff(points, axis=0)) > 1e-9)]


def round_corners(points, radius, segments, closed=False):
    """Replaces each corner by a curve that starts `radius` before it, or as far as there is room."""
    if radius <= 0:
        return points
    t = np.linspace(0, 1, segments + 1)[:, None]
    corners = []
    for before, corner, after in zip(np.roll(points, 1, axis=0), points, np.roll(points, -1, axis=0)):
        start, end = (corner + unit(side) * min(radius, length(side) / 2) for side in (before - corner, after - corner))
        corners.append((1 - t) ** 2 * start + 2 * t * (1 - t) * corner + t ** 2 * end)
    rounded = without_repeats(np.vstack(corners if closed else [points[0], *corners[1:-1], points[-1]]))
    return rounded[:-1] if closed and length(rounded[0] - rounded[-1]) < 1e-9 else rounded


def with_normals(points):
    """The points of an anticlockwise line, those at creases twice, and their outward normals."""
    steps = np.diff(points, axis=0)
    # Left at their edges' lengths, so that a long flat side stays flat beside a small bevel.
    edges = np.stack([steps[:, 1], -steps[:, 0]], axis=-1)
    closed = length(points[0] - points[-1]) < 1e-9
    befores = np.vstack([edges[-1 if closed else 0], edges])
    afters = np.vstack([edges, edges[0 if closed else -1]])
    indices, normals = [], []
    for index, (before, after) in enumerate(zip(befores, afters)):
        sides = [before + after] if dot(unit(before), unit(after)) > CREASE else [before, after]
        indices += [index] * len(sides)
        normals += sides
    return np.array(indices), unit(np.array(normals))


def triangulate(points):
    """Cuts an anticlockwise outline into triangles by clipping its ears."""
    left = list(range(len(points)))
    triangles = []
    while len(left) > 2:
        for place in range(len(left)):
            ear = [left[place - 2], left[place - 1], left[place]]
            a, b, c = points[ear]
            others = points[[index for index in left if index not in ear]]
            inside = np.all([cross(end - start, others - start) >= 0 for start, end in ((a, b), (b, c), (c, a))], axis=0)
            if cross(b - a, c - b) >= -1e-12 and not inside.any():
                triangles.append(ear)
                left.remove(ear[1])
                break
        else:
            raise ContentError("an outline crosses itself")
    return np.array(triangles)


def signed_distance(outline, points):
    """The distance to a closed outline, negative inside it."""
    nearest = np.full(len(points), np.inf)
    inside = np.zeros(len(points), bool)
    for start, end in zip(outline, np.roll(outline, -1, axis=0)):
        edge, offset = end - start, points - start
        along = np.clip(offset @ edge / max(edge @ edge, 1e-18), 0, 1)
        nearest = np.minimum(nearest, length(offset - along[:, None] * edge))
        straddles = (start[1] > points[:, 1]) != (end[1] > points[:, 1])
        inside ^= straddles & ((cross(edge, offset) > 0) == (edge[1] > 0))
    return np.where(inside, -nearest, nearest)
