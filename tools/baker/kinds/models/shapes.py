"""The shapes that models are built from. Each gives its mesh, and its distance field for blends."""

import itertools

import numpy as np

from ...job import ContentError
from . import outlines
from .mesh import Mesh, join, sheet
from .space import dot, length, placement, spline, unit, vector

SIDES = 16  # of a round shape at detail 1
TUBE_SIDES = 8
CURVE_STEPS = 4  # between two points of a smooth line
DEFAULT_ROUNDING = 0.12  # of a shape's smallest size


def _count(part, usual, least=1):
    return max(least, round(usual * part["detail"]))


def _sides(part, usual):
    return part.get("sides") or _count(part, usual, 3)


class Lathe:
    """An anticlockwise profile of (radius, height) points turned about the y axis."""

    def __init__(self, part, profile):
        self.profile = outlines.without_repeats(profile)
        self.arc = part.get("arc", 360)
        self.sides = max(2, round(_sides(part, SIDES) * self.arc / 360))

    def mesh(self):
        indices, normals = outlines.with_normals(self.profile)
        points = self.profile[indices]
        at_smooth_pole = (points[:, 0] < 1e-9) & (np.abs(normals[:, 1]) > outlines.CREASE)
        normals[at_smooth_pole, 0] = 0
        # The seam lies at +z, so the middle of a picture faces -z.
        angles = np.radians(np.linspace(-self.arc, self.arc, self.sides + 1) / 2)

        def turned(flat):
            radius, height = flat[:, :1], flat[:, 1:]
            return np.stack(np.broadcast_arrays(radius * np.sin(angles), height, -radius * np.cos(angles)), axis=-1)

        travelled = np.append(0, length(np.diff(points, axis=0)).cumsum())
        uvs = np.stack(np.meshgrid(np.linspace(0, 1, len(angles)), 1 - travelled / travelled[-1]), axis=-1)
        return sheet(turned(points), turned(normals), uvs)

    def distance(self, points):
        section = np.vstack([self.profile, self.profile[::-1] * [-1, 1]])
        return outlines.signed_distance(section, np.stack([length(points[:, ::2]), points[:, 1]], axis=-1))


class Sphere:
    def __init__(self, part):
        self.radii = vector(part["sphere"])
        self.ball = Lathe(part, outlines.arc((0, 0), 1, -90, 90, max(2, _sides(part, SIDES) // 2)))

    def mesh(self):
        mesh = self.ball.mesh()
        mesh.normals = unit(mesh.positions)
        return mesh.transformed(placement(scale=self.radii))

    def distance(self, points):
        scaled = length(points / self.radii)
        return (scaled - 1) * np.maximum(scaled, 1e-9) / np.maximum(length(points / self.radii ** 2), 1e-9)


class Box:
    def __init__(self, part):
        self.half = vector(part["box"]) / 2
        self.radius = min(part.get("round", DEFAULT_ROUNDING * 2 * self.half.min()), self.half.min())
        plump = self.radius > 0.5 * self.half.min()
        self.steps = _count(part, 2 if plump else 1)

    def _stations(self, axis):
        """Where the grid of a face is cut along one axis: evenly in angle across each rounded edge."""
        edge = self.half[axis] - self.radius * (1 - np.tan(np.linspace(0, np.pi / 4, self.steps + 1)))
        return np.unique(np.round(np.concatenate([-edge, edge]), 9))

    def _face(self, axis, side):
        across, up = ((2, 1), (0, 2), (0, 1))[axis]
        columns, rows = np.meshgrid(self._stations(across), self._stations(up))
        points = np.empty((*rows.shape, 3))
        points[..., axis], points[..., across], points[..., up] = side * self.half[axis], columns, rows
        core = np.clip(points, self.radius - self.half, self.half - self.radius)
        normals = unit(points - core) if self.radius > 0 else side * np.eye(3)[axis]
        readable = -side if axis == 2 else side
        uvs = 0.5 + np.stack([readable * columns / self.half[across], -rows / self.half[up]], axis=-1) / 2
        return sheet(core + normals * self.radius, normals, uvs)

    def mesh(self):
        return join([self._face(axis, side) for axis, side in itertools.product(range(3), (-1, 1))])

    def distance(self, points):
        beyond = np.abs(points) - self.half + self.radius
        return length(np.maximum(beyond, 0)) + np.minimum(beyond.max(axis=1), 0) - self.radius


class Tube:
    """A line of points given a thickness, with round ends."""

    def __init__(self, part, points, radii):
        points = np.array([vector(point) for point in points])
        radii = np.atleast_1d(np.array(radii, float))
        radii = np.interp(np.linspace(0, 1, len(points)), np.linspace(0, 1, len(radii)), radii)
        line = np.column_stack([points, radii])
        if len(points) > 2 and part.get("smooth", True):
            line = spline(line, _count(part, CURVE_STEPS - 1))
        self.points, self.radii = line[:, :3], line[:, 3]
        self.sides = _sides(part, TUBE_SIDES)

    def _rings(self):
        """The unit circle around each point, carried along the line without twisting."""
        tangents = unit(np.gradient(self.points, axis=0))
        across = np.eye(3)[np.abs(tangents[0]).argmin()]
        circle = outlines.arc((0, 0), 1, 0, 360, self.sides)
        rings = []
        for tangent in tangents:
            across = unit(across - tangent * (across @ tangent))
            rings.append(circle @ np.array([across, np.cross(tangent, across)]))
        return tangents, rings

    def mesh(self):
        tangents, rings = self._rings()
        cap = np.linspace(0, np.pi / 2, max(1, round(self.sides / 4)) + 1)[1:]
        stations = [(0, -tilt) for tilt in cap[::-1]] + [(index, 0) for index in range(len(rings))]
        stations += [(-1, tilt) for tilt in cap]
        normals = np.array([rings[index] * np.cos(tilt) + tangents[index] * np.sin(tilt) for index, tilt in stations])
        indices = [index for index, _ in stations]
        positions = self.points[indices, None] + normals * self.radii[indices, None, None]
        travelled = np.append(0, length(np.diff(positions[:, :-1].mean(axis=1), axis=0)).cumsum())
        uvs = np.stack(np.meshgrid(np.linspace(0, 1, self.sides + 1), travelled / travelled[-1]), axis=-1)
        return sheet(positions, normals, uvs)

    def distance(self, points):
        distances = []
        for start, end, first, second in zip(self.points, self.points[1:], self.radii, self.radii[1:]):
            span = end - start
            along = np.clip((points - start) @ span / (span @ span), 0, 1)
            distances.append(length(points - start - along[:, None] * span) - (first + (second - first) * along))
        return np.min(distances, axis=0)


class Extrusion:
    """An outline in x and y given a depth along z, with bevelled rims."""

    def __init__(self, part):
        points = np.array([vector(point, 2) for point in part["extrude"]])
        if part.get("smooth"):
            points = spline(points, _count(part, CURVE_STEPS), closed=True)
        points = outlines.round_corners(points, part.get("corners", 0), _count(part, 3), closed=True)
        self.outline = outlines.anticlockwise(points)
        self.half = part.get("depth", 0.1) / 2
        smallest = min(2 * self.half, *np.ptp(points, axis=0))
        self.radius = min(part.get("round", DEFAULT_ROUNDING * smallest), self.half)
        self.steps = _count(part, 2 if self.radius > self.half / 2 else 1) if self.radius else 0

    def _inward(self):
        """How each point moves when the outline shrinks by one unit."""
        after = unit(np.roll(self.outline, -1, axis=0) - self.outline)[:, ::-1] * [-1, 1]
        before = np.roll(after, 1, axis=0)
        return (before + after) / np.maximum(1 + dot(before, after), 0.4)[:, None]

    def mesh(self):
        indices, outward = outlines.with_normals(np.vstack([self.outline, self.outline[0]]))
        indices %= len(self.outline)
        inward = self._inward()
        tilts = np.linspace(0, np.pi / 2, self.steps + 1)
        positions, normals = [], []
        for side, tilt in [(-1, tilt) for tilt in tilts[::-1]] + [(1, tilt) for tilt in tilts]:
            ring = (self.outline + inward * self.radius * (1 - np.cos(tilt)))[indices]
            positions.append(np.insert(ring, 2, side * (self.half - self.radius * (1 - np.sin(tilt))), axis=1))
            normals.append(np.insert(outward * np.cos(tilt), 2, side * np.sin(tilt), axis=1))

        face, triangles = self.outline + inward * self.radius, outlines.triangulate(self.outline)
        faces = [Mesh(np.insert(face, 2, side * self.half, axis=1), np.tile([0.0, 0.0, side], (len(face), 1)),
                      face, triangles).tidied() for side in (-1, 1)]
        mesh = join([sheet(np.array(positions), np.array(normals)), *faces])
        mesh.uvs = (mesh.positions[:, :2] - self.outline.min(axis=0)) / np.ptp(self.outline, axis=0) * [1, -1] + [0, 1]
        return mesh

    def distance(self, points):
        flat = outlines.signed_distance(self.outline, points[:, :2])
        beyond = np.stack([flat, np.abs(points[:, 2]) - self.half], axis=-1) + self.radius
        return length(np.maximum(beyond, 0)) + np.minimum(beyond.max(axis=1), 0) - self.radius


class Rectangle:
    """One flat side, whose picture has its top towards `up`."""

    def __init__(self, size, up, normal):
        self.size, self.up, self.normal = vector(size, 2), np.array(up), np.array(normal, float)

    def mesh(self):
        across, up = self.size[0] * np.eye(3)[0], self.size[1] * self.up
        return sheet(np.array([[x * across + y * up for x in (-0.5, 0.5)] for y in (-0.5, 0.5)]), self.normal)

    def distance(self, points):
        raise ContentError("a plane or panel has no inside, so it cannot be blended")


def _lathe(part):
    profile = np.array([vector(point, 2) for point in part["lathe"]])
    if part.get("smooth"):
        profile = spline(profile, _count(part, CURVE_STEPS - 1))
        profile[:, 0] = np.maximum(profile[:, 0], 0)
    profile = outlines.round_corners(profile, part.get("round", 0), _count(part, 2))
    # Seen with the axis as its missing side, even an open profile has an inside and an outside.
    section = np.vstack([[0, profile[0, 1]], profile, [0, profile[-1, 1]]])
    return Lathe(part, profile if outlines.anticlockwise(section) is section else profile[::-1])


def _frustum(part, bottom, top, height):
    corners = np.array([[0, -height / 2], [bottom, -height / 2], [top, height / 2], [0, height / 2]])
    radius = part.get("round", DEFAULT_ROUNDING * min(2 * bottom, height))
    return Lathe(part, outlines.round_corners(outlines.without_repeats(corners), radius, _count(part, 2)))


def _cylinder(part):
    radius, height = vector(part["cylinder"], 2)
    return _frustum(part, radius, radius, height)


def _cone(part):
    radius, height = vector(part["cone"], 2)
    return _frustum(part, radius, part.get("top", 0), height)


def _torus(part):
    ring, thickness = vector(part["torus"], 2)
    return Lathe(part, outlines.arc((ring, 0), thickness, -180, 180, _count(part, TUBE_SIDES, 3)))


# For each shape: what builds it, and the fields it takes beside its own name.
SHAPES = {
    "box": (Box, {"round"}),
    "sphere": (Sphere, {"sides", "arc"}),
    "cylinder": (_cylinder, {"round", "sides", "arc"}),
    "cone": (_cone, {"top", "round", "sides", "arc"}),
    "torus": (_torus, {"sides", "arc"}),
    "lathe": (_lathe, {"smooth", "round", "sides", "arc"}),
    "capsule": (lambda part: Tube(part, [part["from"], part["to"]], part["capsule"]), {"from", "to", "sides"}),
    "tube": (lambda part: Tube(part, part["tube"], part["radius"]), {"radius", "smooth", "sides"}),
    "extrude": (Extrusion, {"depth", "round", "corners", "smooth"}),
    "plane": (lambda part: Rectangle(part["plane"], (0, 0, 1), (0, 1, 0)), set()),
    "panel": (lambda part: Rectangle(part["panel"], (0, 1, 0), (0, 0, -1)), set()),
}
