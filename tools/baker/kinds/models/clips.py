"""Turns key poses and waves into evenly sampled tracks."""

from dataclasses import dataclass

import numpy as np

from ...job import ContentError
from .space import multiply, other_side, quaternion, quaternion_of, vector

SAMPLES_A_SECOND = 30
AT_REST = {"rotate": 0, "move": 0, "scale": 1}
MIRRORED = {"rotate": (1, -1, -1), "move": (-1, 1, 1), "scale": (1, 1, 1)}
CLIP_FIELDS = {"length", "loop", "linear", "pose", "keys", "waves", "events", "like", "flip"}


@dataclass
class Clip:
    name: str
    times: np.ndarray
    tracks: list  # of (node, glTF path, a value for each time)
    extras: dict


def _flipped(pose):
    return {(other_side(name), channel): value * MIRRORED[channel] for (name, channel), value in pose.items()}


def _read_pose(written, poses):
    """A map from (node name, channel) to three numbers."""
    written = {"use": written} if isinstance(written, (str, list)) else dict(written or {})
    used, flip = written.pop("use", []), written.pop("flip", False)
    pose = {}
    for name in [used] if isinstance(used, str) else used:
        if name not in poses:
            raise ContentError(f"there is no pose '{name}'")
        pose.update(_read_pose(poses[name], poses))
    for target, value in written.items():
        name, _, channel = target.partition(".")
        if channel and channel not in AT_REST:
            raise ContentError(f"'{target}': only .move and .scale may follow a node's name")
        entry = {(name.replace("_*", "_R"), channel or "rotate"): vector(value)}
        pose.update({**_flipped(entry), **entry} if name.endswith("_*") else entry)
    return _flipped(pose) if flip else pose


def _glide(key_times, values, times, loop):
    """A cubic curve through the keys that never overshoots them, so that a held pose stays still."""
    spans = np.diff(key_times)[:, None]
    slopes = np.diff(values, axis=0) / spans
    still = np.zeros(3)
    before, after = np.vstack([slopes[-1] if loop else still, slopes]), np.vstack([slopes, slopes[0] if loop else still])
    tangents = np.divide(2 * before * after, before + after, out=np.zeros_like(before), where=before * after > 0)

    index = np.clip(np.searchsorted(key_times, times, "right") - 1, 0, len(spans) - 1)
    t = np.clip((times - key_times[index])[:, None] / spans[index], 0, 1)
    return (values[index] + (values[index + 1] - values[index]) * t * t * (3 - 2 * t)
            + spans[index] * t * (1 - t) * (tangents[index] * (1 - t) - tangents[index + 1] * t))


def _keyed_curves(clip, poses, times):
    base = _read_pose(clip.get("pose"), poses)
    keys = {time: {**base, **_read_pose(pose, poses)} for time, pose in clip.get("keys", {}).items()}
    keys.setdefault(0, base)
    keys.setdefault(times[-1], keys[0 if clip.get("loop") else max(keys)])
    key_times = np.array(sorted(keys), float)

    curves = {}
    for target in sorted({target for pose in keys.values() for target in pose}):
        values = np.array([keys[time].get(target, vector(AT_REST[target[1]])) for time in key_times])
        if clip.get("linear"):
            curves[target] = np.stack([np.interp(times, key_times, axis) for axis in values.T], axis=-1)
        else:
            curves[target] = _glide(key_times, values, times, clip.get("loop"))
    return curves


def _add_waves(curves, waves, poses, times):
    for wave in waves:
        swing = dict(wave)
        cycles, phase, lag = swing.pop("cycles", 1), swing.pop("phase", 0), swing.pop("lag", 0)
        for order, (target, reach) in enumerate(_read_pose(swing, poses).items()):
            turns = times / times[-1] * cycles + phase - order * lag
            curves[target] = curves.get(target, AT_REST[target[1]]) + np.sin(2 * np.pi * turns)[:, None] * reach


def _track(node, channel, values):
    if channel == "move":
        return node, "translation", node.matrix[:3, 3] + values
    if channel == "rotate":
        return node, "rotation", multiply(quaternion_of(node.matrix[:3, :3]), quaternion(values))
    return node, "scale", values


def _sample(name, clip, poses, nodes):
    if unknown := clip.keys() - CLIP_FIELDS:
        raise ContentError(f"it has no field '{min(map(str, unknown))}'")
    duration = clip.get("length") or max(clip.get("keys", {}), default=0) or 1
    times = np.linspace(0, duration, max(2, round(duration * SAMPLES_A_SECOND) + 1))
    curves = _keyed_curves(clip, poses, times)
    _add_waves(curves, clip.get("waves", []), poses, times)

    tracks = []
    for (target, channel), values in (_flipped(curves) if clip.get("flip") else curves).items():
        if target not in nodes:
            raise ContentError(f"there is no node or bone '{target}'")
        tracks.append(_track(nodes[target], channel, values))
    return Clip(name, times, tracks, {field: clip[field] for field in ("loop", "events") if field in clip})


def sample_clips(description, model):
    nodes = {node.name: node for node in model.root.descendants()}
    clips = []
    for name, clip in description["clips"].items():
        try:
            if "like" in clip:
                clip = {**description["clips"][clip["like"]], **clip}
            clips.append(_sample(name, clip, description["poses"], nodes))
        except ContentError as error:
            raise ContentError(f"clip '{name}': {error}") from None
    return clips
