"""Thins a closed mesh out by collapsing the edges whose loss shows least (quadric error)."""

import numpy as np

from .space import dot, length, unit

SHARE_TRIED_A_ROUND = 0.3
EVENNESS = 0.002  # a small cost on length keeps triangles well shaped, which toon shading needs
LEAST_AGREEMENT = 0.4  # the cosine by which a collapse may turn a triangle


def _normals(corners):
    return np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])


def _quadrics(positions, triangles):
    faces = _normals(positions[triangles])
    planes = np.column_stack([unit(faces), -dot(unit(faces), positions[triangles[:, 0]])])
    each = planes[:, :, None] * planes[:, None, :] * length(faces)[:, None, None]
    quadrics = np.zeros((len(positions), 4, 4))
    for corner in triangles.T:
        np.add.at(quadrics, corner, each)
    return quadrics


def _cheapest_edges(positions, triangles, quadrics):
    edges = triangles[:, [0, 1, 1, 2, 2, 0]].reshape(-1, 2)
    edges = edges[edges[:, 0] < edges[:, 1]]
    first, second = positions[edges.T]
    middles = np.column_stack([(first + second) / 2, np.ones(len(edges))])
    costs = np.einsum("ei,eij,ej->e", middles, quadrics[edges].sum(axis=1), middles)
    costs += EVENNESS * length(first - second) ** 4
    return edges[np.argsort(costs, kind="stable")[:int(len(edges) * SHARE_TRIED_A_ROUND) + 1]]


def _keeps_facing(positions, triangles, edges, fans):
    """For each edge, whether its collapse leaves the triangles around it facing as they did."""
    pairs = [(index, face) for index, (a, b) in enumerate(edges.tolist()) for face in fans[a] ^ fans[b]]
    owners, faces = np.array(pairs).T
    before = positions[triangles[faces]]
    moves = (triangles[faces][:, :, None] == edges[owners][:, None, :]).any(axis=2)
    after = np.where(moves[..., None], positions[edges[owners]].mean(axis=1)[:, None], before)
    turned = dot(unit(_normals(before)), unit(_normals(after))) < LEAST_AGREEMENT
    return np.bincount(owners, turned, len(edges)) == 0


def _choose(positions, triangles, quadrics, most):
    """Cheap edges that can all be collapsed at once, because none touches another's triangles."""
    fans = [set() for _ in positions]
    rings = [set() for _ in positions]
    for face, corners in enumerate(triangles.tolist()):
        for corner in corners:
            fans[corner].add(face)
            rings[corner].update(corners)

    edges = _cheapest_edges(positions, triangles, quadrics)
    chosen, locked = [], set()
    for a, b in edges[_keeps_facing(positions, triangles, edges, fans)].tolist():
        pinches = len(rings[a] & rings[b]) != 4
        if len(chosen) < most and not pinches and a not in locked and b not in locked:
            chosen.append((a, b))
            locked |= rings[a] | rings[b]
    return np.array(chosen, int).reshape(-1, 2)


def decimate(positions, triangles, target):
    positions = positions.copy()
    quadrics = _quadrics(positions, triangles)
    while len(triangles) > target:
        kept, dropped = _choose(positions, triangles, quadrics, (len(triangles) - target + 1) // 2).T
        if len(kept) == 0:
            break
        positions[kept] = (positions[kept] + positions[dropped]) / 2
        quadrics[kept] += quadrics[dropped]
        renumbered = np.arange(len(positions))
        renumbered[dropped] = kept
        triangles = renumbered[triangles]
        triangles = triangles[(triangles != np.roll(triangles, 1, axis=1)).all(axis=1)]
        used, corners = np.unique(triangles, return_inverse=True)
        positions, quadrics, triangles = positions[used], quadrics[used], corners.reshape(-1, 3)
    return positions, triangles
