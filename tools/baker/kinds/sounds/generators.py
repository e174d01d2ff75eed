"""The raw sounds that a recipe's layers are made of: tones, struck things, noise and voices."""

import numpy as np

from ...job import ContentError
from .waves import RATE, hertz, samples, smooth

HIGHEST_PARTIAL = 16000

# The strength of each harmonic.
TONES = {
    "sine": [1],
    "round": [1, 0.25, 0.08],
    "hollow": [1, 0, 0.3, 0, 0.14, 0, 0.06],
    "reed": [1, 0.6, 0.45, 0.3, 0.2, 0.12, 0.07, 0.04],
}

# For each mode of vibration: frequency ratio, strength, and how long it rings beside the lowest.
MATERIALS = {
    "wood": [(1, 1, 1), (3.98, 0.35, 0.3), (9.2, 0.1, 0.12)],
    "block": [(1, 1, 1), (1.58, 0.5, 0.6), (2.57, 0.35, 0.4), (4.1, 0.15, 0.25)],
    "glass": [(1, 1, 1), (2, 0.2, 0.6), (2.76, 0.22, 0.35), (5.4, 0.08, 0.15)],
    "metal": [(1, 1, 1), (1.007, 0.6, 0.9), (2.32, 0.5, 0.7), (3.1, 0.35, 0.5), (4.25, 0.25, 0.4)],
    "ball": [(1, 1, 1), (1.6, 0.6, 0.8), (2.15, 0.45, 0.7), (2.7, 0.3, 0.55), (3.3, 0.2, 0.4)],
    "string": [(n, 1 / n**1.3, 1 / n**0.7) for n in range(1, 9)],
}

# The three lowest resonances of a human mouth, and how much sound it lets out.
VOWELS = {
    "m": (280, 1100, 2400, 0.3),
    "i": (340, 2100, 2900, 0.7),
    "e": (560, 1800, 2600, 0.9),
    "a": (850, 1350, 2600, 1.0),
    "o": (540, 950, 2500, 0.8),
    "u": (360, 800, 2300, 0.5),
}
# How much higher the resonances of a smaller throat lie.
THROATS = {"human": 1.05, "cat": 1.75, "kitten": 2.05}
RESONANCE_SHARPNESS = 4.5


class Stroke:
    """One sounding of a layer: the layer's settings, spread over its length."""

    def __init__(self, layer, detune, random):
        self.layer = layer
        self.detune = detune
        self.random = random
        self.length = layer.get("length", 7 * layer.get("decay", 0))
        if self.length <= 0:
            raise ContentError("a layer needs a length or a decay")
        self.time = np.arange(samples(self.length)) / RATE

    def curve(self, name, default=None, convert=float):
        """A setting that is one value, or a map from time to value."""
        setting = self.layer.get(name, default)
        if setting is None:
            raise ContentError(f"a layer lacks its '{name}'")
        keys = setting if isinstance(setting, dict) else {0: setting}
        values = np.interp(self.time, list(keys), [convert(value) for value in keys.values()])
        return smooth(values, min(0.05, self.length / 10))

    def pitch(self):
        """The frequency at each sample. It glides evenly in semitones, as the ear expects."""
        octaves = self.curve("pitch", convert=lambda pitch: np.log2(hertz(pitch))) + self.detune / 12
        if "vibrato" in self.layer:
            rate, semitones = self.layer["vibrato"]
            octaves += np.sin(2 * np.pi * rate * self.time) * semitones / 12
        return 2**octaves

    def wander(self, rate):
        """A smooth random curve of about unit size that turns `rate` times a second."""
        points = self.random.standard_normal(int(self.length * rate) + 2)
        return smooth(np.interp(self.time * rate, np.arange(len(points)), points), 0.5 / rate)

    def envelope(self):
        attack = np.clip(self.time / self.layer.get("attack", 0.002), 0, 1)
        release = np.clip((self.length - self.time) / self.layer.get("release", 0.01), 0, 1)
        result = np.sin(attack * np.pi / 2) ** 2 * np.sin(release * np.pi / 2) ** 2 * self.curve("level", 1)
        if "decay" in self.layer:
            result *= np.exp(-self.time / self.layer["decay"])
        if "flutter" in self.layer:
            rate, depth = self.layer["flutter"]
            result *= 1 - depth + depth * np.sin(np.pi * rate * self.time) ** 4
        return result


def _partial(pitch, ratio):
    phase = 2 * np.pi * ratio * np.cumsum(pitch) / RATE
    return np.sin(phase) * np.clip((HIGHEST_PARTIAL - pitch * ratio) / 2000, 0, 1)


def tone(stroke, timbre):
    pitch = stroke.pitch()
    return sum(strength * _partial(pitch, index + 1) for index, strength in enumerate(TONES[timbre]))


def strike(stroke, material):
    pitch = stroke.pitch()
    decay = stroke.layer.get("decay", stroke.length / 7)
    return sum(
        strength * _partial(pitch, ratio) * np.exp(-stroke.time / decay * (1 / ring - 1))
        for ratio, strength, ring in MATERIALS[material]
    )


def noise(stroke, octaves):
    """Noise in a band of the given width around the pitch, filtered in overlapping frames."""
    size = 1024
    hop = size // 2
    pitch = stroke.pitch()
    frequencies = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    window = np.sin(np.pi * (np.arange(size) + 0.5) / size)

    result = np.zeros(len(pitch) + 2 * size)
    for start in range(0, len(pitch) + hop, hop):
        band = np.exp(-2 * (np.log2(frequencies / pitch[min(start, len(pitch) - 1)]) / octaves) ** 2)
        band /= np.sqrt((band**2).mean())
        frame = np.fft.irfft(np.fft.rfft(stroke.random.standard_normal(size)) * band)
        result[start : start + size] += frame * window
    return 0.5 * result[hop : hop + len(pitch)]


def voice(stroke, throat):
    """Vocal cords heard through a mouth that moves from vowel to vowel."""
    *resonances, openness = (
        stroke.curve("mouth", "a", convert=lambda vowel, part=part: VOWELS[vowel][part]) for part in range(4)
    )
    # No living throat holds a pitch still; without this the voice is an organ pipe.
    roughness = stroke.layer.get("rough", 1)
    pitch = stroke.pitch() * (1 + 0.009 * stroke.wander(14) + 0.005 * roughness * stroke.wander(170))

    result = np.zeros(len(pitch))
    power = np.zeros(len(pitch))
    for harmonic in range(1, min(int(9000 / pitch.min()), 24) + 1):
        strength = harmonic**-1.1
        for resonance in resonances:
            ratio = pitch * harmonic / (resonance * THROATS[throat])
            strength = strength / np.hypot(1 - ratio**2, ratio / RESONANCE_SHARPNESS)
        # The resonances above the third keep the top of the spectrum alive.
        strength = strength * (1 + (pitch * harmonic / (2300 * THROATS[throat])) ** 4)
        result += strength * _partial(pitch, harmonic)
        power += strength**2

    breath = smooth(stroke.random.standard_normal(len(pitch)), 0.0002) * 0.03 * roughness
    return (result / np.sqrt(power) + breath) * openness * (1 + 0.06 * roughness * stroke.wander(60))


GENERATORS = {"tone": tone, "strike": strike, "noise": noise, "voice": voice}
