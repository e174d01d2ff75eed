"""Vectors and transforms in the game's space: left-handed, y up, z forward."""

import re

import numpy as np

from ...job import ContentError

AXES = {"x": 0, "y": 1, "z": 2}


def vector(value, size=3):
    """A list of `size` numbers, or one number that stands for all of them."""
    try:
        return np.broadcast_to(np.array(value, float), size).copy()
    except (ValueError, TypeError):
        raise ContentError(f"{value!r} is neither a number nor a list of {size}") from None


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def unit(vectors):
    return vectors / np.maximum(length(vectors), 1e-12)[..., None]


def dot(first, second):
    return (first * second).sum(axis=-1)


def smoothstep(values):
    values = np.clip(values, 0, 1)
    return values * values * (3 - 2 * values)


def multiply(first, second):
    """The product of quaternions stored as x, y, z, w."""
    (a, aw), (b, bw) = ((q[..., :3], q[..., 3:]) for q in np.broadcast_arrays(first, second))
    return np.concatenate([aw * b + bw * a + np.cross(a, b), aw * bw - dot(a, b)[..., None]], axis=-1)


def quaternion(degrees):
    """The turn about z, then x, then y."""
    half = np.radians(degrees) / 2
    x, y, z = (np.concatenate([np.sin(half) * axis, np.cos(half[..., index, None])], axis=-1)
               for index, axis in enumerate(np.eye(3)))
    return multiply(y, multiply(x, z))


def rotation_matrix(turn):
    axis, w = turn[:3], turn[3]
    basis = np.eye(3)
    return (basis + 2 * np.cross(axis, np.cross(axis, basis) + w * basis)).T


def quaternion_of(rotation):
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = rotation
    products = np.array([[1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
                         [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
                         [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
                         [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz]])
    return unit(products[products.diagonal().argmax()])


def placement(at=0, rotate=0, scale=1):
    matrix = np.eye(4)
    matrix[:3, :3] = rotation_matrix(quaternion(vector(rotate))) * vector(scale)
    matrix[:3, 3] = vector(at)
    return matrix


def reflection(axis):
    if axis not in AXES:
        raise ContentError(f"'{axis}' is not an axis to mirror along")
    return placement(scale=1 - 2 * np.eye(3)[AXES[axis]])


def rigid_part(matrix):
    """The turn and shift of a transform, without its scale or reflection."""
    linear = matrix[:3, :3] * ([-1, 1, 1] if np.linalg.det(matrix) < 0 else 1)
    left, _, right = np.linalg.svd(linear)
    rigid = matrix.copy()
    rigid[:3, :3] = left @ right
    return rigid


def apply(matrix, points):
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def other_side(name):
    """Swaps the endings _L and _R."""
    return re.sub(r"_([LR])$", lambda side: "_R" if side[1] == "L" else "_L", name)


def spline(points, steps, closed=False):
    """A Catmull-Rom curve through the points, with `steps` segments from each to the next."""
    if closed:
        padded = np.vstack([points[-1], points, points[:2]])
    else:
        padded = np.vstack([2 * points[0] - points[1], points, 2 * points[-1] - points[-2]])
    t = np.arange(steps)[:, None] / steps
    spans = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
             for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:])]
    return np.vstack(spans if closed else [*spans, points[-1]])
