"""Triangles with their per-vertex data."""

from dataclasses import dataclass, replace

import numpy as np

from .space import apply, dot, length, unit

VERTEX_FIELDS = ("positions", "normals", "uvs", "colors", "weights")


@dataclass
class Mesh:
    positions: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray  # v runs down the picture
    triangles: np.ndarray
    colors: np.ndarray = None
    weights: np.ndarray = None  # a column for each bone

    def face_normals(self):
        """Each as long as twice its triangle's area."""
        a, b, c = self.positions[self.triangles.T]
        return np.cross(b - a, c - a)

    def tidied(self):
        """Without empty triangles, and with the others wound to face the way their normals do."""
        faces = self.face_normals()
        backwards = dot(faces, self.normals[self.triangles].sum(axis=1)) < 0
        triangles = np.where(backwards[:, None], self.triangles[:, ::-1], self.triangles)
        return self.subset(triangles[length(faces) > 1e-12])

    def subset(self, triangles):
        used, renumbered = np.unique(triangles, return_inverse=True)
        fields = {name: getattr(self, name)[used] for name in VERTEX_FIELDS if getattr(self, name) is not None}
        return Mesh(triangles=renumbered.reshape(-1, 3), **fields)

    def transformed(self, matrix):
        return replace(self, positions=apply(matrix, self.positions),
                       normals=unit(self.normals @ np.linalg.inv(matrix[:3, :3])),
                       triangles=self.triangles[:, ::-1] if np.linalg.det(matrix) < 0 else self.triangles)


def join(meshes):
    starts = np.cumsum([0] + [len(mesh.positions) for mesh in meshes])
    fields = {name: np.vstack([getattr(mesh, name) for mesh in meshes])
              for name in VERTEX_FIELDS if getattr(meshes[0], name) is not None}
    return Mesh(triangles=np.vstack([mesh.triangles + start for mesh, start in zip(meshes, starts)]), **fields)


def sheet(positions, normals, uvs=None):
    """The mesh over a grid of rows by columns of vertices; by default one picture covers it."""
    rows, columns = positions.shape[:2]
    if uvs is None:
        uvs = np.stack(np.meshgrid(np.linspace(0, 1, columns), np.linspace(1, 0, rows)), axis=-1)
    index = np.arange(rows * columns).reshape(rows, columns)
    a, b, c, d = index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=-1).reshape(-1, 3)
    normals = np.broadcast_to(normals, positions.shape)
    return Mesh(positions.reshape(-1, 3), unit(normals.reshape(-1, 3)), uvs.reshape(-1, 2), triangles).tidied()
