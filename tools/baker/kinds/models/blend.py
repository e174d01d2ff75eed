"""Shapes melted into one surface: their distance fields are joined, meshed, and thinned out."""

from dataclasses import dataclass

import numpy as np

from ...job import ContentError
from .decimate import decimate
from .mesh import Mesh
from .space import apply, length, unit

GRID_CELLS = 36 ** 3


@dataclass
class Member:
    shape: object
    matrix: np.ndarray  # from the shape's space to the blend's
    cut: bool

    def distance(self, points):
        shrink = np.linalg.svd(self.matrix[:3, :3], compute_uv=False).min()
        return self.shape.distance(apply(np.linalg.inv(self.matrix), points)) * shrink


def _smooth_min(first, second, radius):
    overlap = np.maximum(radius - np.abs(first - second), 0) / radius
    return np.minimum(first, second) - overlap * overlap * radius / 4


class Blend:
    def __init__(self, members, radius):
        if not members or members[0].cut:
            raise ContentError("a blend must start with a solid shape")
        self.members = members
        self.radius = max(radius, 1e-6)

    def distance(self, points):
        field = self.members[0].distance(points)
        for member in self.members[1:]:
            if member.cut:
                field = -_smooth_min(-field, member.distance(points), self.radius)
            else:
                field = _smooth_min(field, member.distance(points), self.radius)
        return field

    def shares(self, points):
        """How much each member has to say at each point; the columns add up to 1."""
        distances = np.abs([member.distance(points) for member in self.members])
        shares = np.exp((distances.min(axis=0) - distances) * 6 / self.radius)
        return shares / shares.sum(axis=0)

    def mesh(self, triangle_count):
        hull = np.vstack([apply(member.matrix, member.shape.mesh().positions)
                          for member in self.members if not member.cut])
        low, high = hull.min(axis=0) - self.radius / 2, hull.max(axis=0) + self.radius / 2
        cell = (np.prod(high - low) / max(GRID_CELLS, 30 * triangle_count)) ** (1 / 3)
        axes = [np.arange(start - 2 * cell, end + 3 * cell, cell) for start, end in zip(low, high)]
        grid = np.stack(np.meshgrid(*axes, indexing="ij"), axis=-1)

        positions, triangles = _surface_net(grid, self.distance(grid.reshape(-1, 3)).reshape(grid.shape[:3]))
        positions, triangles = decimate(self._settle(positions, cell), triangles, triangle_count)
        positions = self._settle(positions, cell)
        normals = unit(self._gradient(positions, cell / 2))
        return Mesh(positions, normals, np.zeros((len(positions), 2)), triangles).tidied()

    def _gradient(self, points, step):
        return np.stack([self.distance(points + offset) - self.distance(points - offset)
                         for offset in np.eye(3) * step], axis=-1) / (2 * step)

    def _settle(self, points, cell):
        """Moves points that are near the surface onto it."""
        for _ in range(2):
            gradient = self._gradient(points, cell / 4)
            way = np.clip(self.distance(points) / np.maximum(length(gradient), 1e-6), -cell, cell)
            points = points - unit(gradient) * way[:, None]
        return points


def _surface_net(grid, field):
    """A vertex in each cell that the surface crosses, and a quad around each crossed grid edge."""
    quads, crossings = [], []
    for axis in range(3):
        step, first, second = np.roll(np.eye(3, dtype=int), -axis, axis=0)
        starts = np.argwhere(np.diff(field < 0, axis=axis))
        near, far = tuple(starts.T), tuple((starts + step).T)
        share = field[near] / (field[near] - field[far])
        crossings.append(grid[near] + (grid[far] - grid[near]) * share[:, None])
        around = [starts, starts - first, starts - first - second, starts - second]
        cells = np.stack([np.ravel_multi_index(cell.T, field.shape) for cell in around], axis=-1)
        quads.append(np.where(field[near][:, None] < 0, cells, cells[:, ::-1]))

    cells, corners = np.unique(np.vstack(quads), return_inverse=True)
    positions = np.zeros((len(cells), 3))
    np.add.at(positions, corners.ravel(), np.repeat(np.vstack(crossings), 4, axis=0))
    positions /= np.bincount(corners.ravel())[:, None]
    return positions, corners.reshape(-1, 4)[:, [0, 1, 2, 0, 2, 3]].reshape(-1, 3)
