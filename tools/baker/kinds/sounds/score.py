"""Renders music from a score: parts that play lines over the chords of each section."""

import numpy as np

from ...job import ContentError
from . import midi, waves
from .notation import BEATS_PER_BAR, bars_of, read_line
from .recipe import check_fields

SCORE_FIELDS = {"tempo", "swing", "ending", "loudness", "parts", "sections", "form"}
PART_FIELDS = {"instrument", "drum", "volume", "pan", "reverb", "lowest", "octave", "hold"}
DEFAULT_LOUDNESS = -14
RING_SECONDS = 2.5
VELOCITY = 92
# A player is never exact; these keep repeated bars from sounding like a machine.
VELOCITY_SPREAD = 0.05
TIMING_SPREAD = 0.006


class Performance:
    """Collects the MIDI events of a score."""

    def __init__(self, score):
        self.score = score
        self.random = np.random.default_rng(1)
        self.events = []
        self.channels = {}
        self.beats = 0
        for name, part in score["parts"].items():
            self._seat(name, part)
        for name in score.get("form", score["sections"]):
            self._play_section(_look_up(score["sections"], name, "section"))

    def seconds(self, beats):
        """The time of a beat; swing delays the second half of each."""
        whole, share = divmod(beats, 1)
        swung = np.interp(share, [0, 0.5, 1], [0, 0.5 + self.score.get("swing", 0), 1])
        return (whole + swung) * 60 / self.score["tempo"]

    def _seat(self, name, part):
        check_fields(part, PART_FIELDS)
        if "drum" in part:
            self.channels[name] = midi.DRUM_CHANNEL
            return
        free = [channel for channel in range(16) if channel not in (midi.DRUM_CHANNEL, *self.channels.values())]
        if not free:
            raise ContentError("a score has room for 15 instruments")
        channel = self.channels[name] = free[0]
        self.events += [
            (0, midi.PROGRAM | channel, _look_up(midi.INSTRUMENTS, part["instrument"], "instrument")),
            (0, midi.CONTROL | channel, midi.VOLUME, round(127 * part.get("volume", 0.8))),
            (0, midi.CONTROL | channel, midi.PAN, round(64 + 63 * part.get("pan", 0))),
            (0, midi.CONTROL | channel, midi.REVERB, round(127 * part.get("reverb", 0.35))),
        ]

    def _play_section(self, section):
        for name, line in section.items():
            if name == "chords":
                continue
            part = _look_up(self.score["parts"], name, "part")
            drum = _look_up(midi.DRUMS, part["drum"], "drum") if "drum" in part else None
            for note in read_line(line, section["chords"], waves.note_number(part.get("lowest", "G3")), drum):
                self._play_note(note, part, self.channels[name])
        self.beats += len(bars_of(section["chords"])) * BEATS_PER_BAR

    def _play_note(self, note, part, channel):
        # The drums share a channel, so their volume has to be in how hard they are hit.
        strength = note.strength * (part.get("volume", 0.8) if "drum" in part else 1)
        velocity = VELOCITY * strength * (1 + VELOCITY_SPREAD * self.random.uniform(-1, 1))
        number = note.number + 12 * part.get("octave", 0)
        start = self.seconds(self.beats + note.start) + TIMING_SPREAD * self.random.random()
        end = self.seconds(self.beats + note.start + note.length * part.get("hold", 0.9))
        self.events += [
            (start, midi.NOTE_ON | channel, number, int(np.clip(velocity, 1, 127))),
            (max(end, start + TIMING_SPREAD), midi.NOTE_OFF | channel, number, 0),
        ]


def _look_up(table, name, what):
    if name not in table:
        raise ContentError(f"unknown {what} '{name}'")
    return table[name]


def render(score):
    check_fields(score, SCORE_FIELDS)
    performance = Performance(score)
    length = performance.seconds(performance.beats)
    last_word = (length + RING_SECONDS, midi.NOTE_OFF, 0, 0)  # keeps the synthesiser running while notes ring
    sound = midi.perform([*performance.events, last_word])

    endings = {
        "ring": lambda: waves.end_softly(sound[: waves.samples(length + RING_SECONDS)], fade=0.5),
        "loop": lambda: waves.wrap(sound, length),
        "cut": lambda: waves.end_softly(sound[: waves.samples(length)], fade=0.03),
    }
    ended = _look_up(endings, score.get("ending", "ring"), "ending")()
    return waves.set_loudness(ended, score.get("loudness", DEFAULT_LOUDNESS))
