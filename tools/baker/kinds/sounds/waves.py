"""Operations on sampled sound. Mono is an array of samples, stereo an array of (left, right) rows."""

import re
import subprocess

import numpy as np

from ...job import ContentError

RATE = 44100
PEAK_LIMIT_DB = -2.0  # leaves room for the overshoot of lossy coding
SILENCE_DB = -66.0
LOUDNESS_WINDOW = 0.1
OGG_QUALITY = 4
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def note_number(name):
    """The MIDI number of a note such as "C4" (60) or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ContentError(f"'{name}' is not a note")
    letter, accidental, octave = match.groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def hertz(pitch):
    """The frequency of a pitch that is written as a number or as a note."""
    if isinstance(pitch, str):
        return 440 * 2 ** ((note_number(pitch) - 69) / 12)
    return float(pitch)


def smooth(values, seconds):
    """The moving average over the given time."""
    width = max(samples(seconds), 1)
    padded = np.pad(values, (width // 2, width - width // 2), mode="edge")
    sums = np.cumsum(padded)
    return (sums[width:] - sums[:-width]) / width


def pan(mono, position):
    """Places a mono sound between left (-1) and right (1) at constant power."""
    angle = (np.clip(position, -1, 1) + 1) * np.pi / 4
    return np.outer(mono, [np.cos(angle), np.sin(angle)])


def mix(placed):
    """Adds up (start time, stereo sound) pairs."""
    total = np.zeros((max(samples(start) + len(sound) for start, sound in placed), 2))
    for start, sound in placed:
        total[samples(start) : samples(start) + len(sound)] += sound
    return total


def reverberate(sound, amount, seconds, random):
    """Adds the echo of a room that falls silent in the given time."""
    time = np.arange(samples(seconds)) / RATE
    shape = gain(-60 * time / seconds) * np.clip((time - 0.012) / 0.02, 0, 1)
    length = len(sound) + len(time)
    size = 1 << length.bit_length()
    dullness = 1 / np.hypot(1, np.fft.rfftfreq(size, 1 / RATE) / 4000)

    result = np.pad(sound, ((0, len(time)), (0, 0)))
    for side in range(2):
        response = random.standard_normal(len(time)) * shape
        response /= np.linalg.norm(response)
        spectrum = np.fft.rfft(sound[:, side], size) * np.fft.rfft(response, size) * dullness
        result[:, side] += amount * np.fft.irfft(spectrum, size)[:length]
    return result


def wrap(sound, seconds):
    """Folds what rings past the given time onto the start, which makes a seamless loop."""
    length = samples(seconds)
    padded = np.pad(sound, ((0, -len(sound) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)


def end_softly(sound, fade=0.01):
    """Drops the silence at the end and fades out what is left."""
    level = np.abs(sound).max(axis=1)
    audible = np.nonzero(level > level.max() * gain(SILENCE_DB))[0]
    result = sound[: audible[-1] + 1].copy()
    count = min(samples(fade), len(result))
    result[-count:] *= np.linspace(1, 0, count)[:, None]
    return result


def set_loudness(sound, decibels):
    """Brings the loudest moment to the given RMS level, or as near to it as the peak limit allows."""
    peak = np.abs(sound).max()
    if peak == 0:
        raise ContentError("the sound is silent")
    power = np.pad((sound**2).mean(axis=1), samples(LOUDNESS_WINDOW))
    loudest = np.sqrt(smooth(power, LOUDNESS_WINDOW).max())
    return sound * min(gain(decibels) / loudest, gain(PEAK_LIMIT_DB) / peak)


def to_ogg(sound):
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number makes equal sources give equal files.
    command = ["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", f"--quality={OGG_QUALITY}", "--serial=1", "-"]
    return subprocess.run(command, input=pcm, capture_output=True, check=True).stdout
