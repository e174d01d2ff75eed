"""Reads the lines of a score into notes. Times are in beats, four to a bar."""

import re
from dataclasses import dataclass

from ...job import ContentError
from .waves import note_number

BEATS_PER_BAR = 4
ACCENTS = {"!": 1.2, "?": 0.65}
# Semitones from the root to the third, the fifth and any added note.
CHORD_KINDS = {
    "": (4, 7),
    "m": (3, 7),
    "6": (4, 7, 9),
    "m6": (3, 7, 9),
    "7": (4, 7, 10),
    "m7": (3, 7, 10),
    "maj7": (4, 7, 11),
    "sus": (5, 7),
    "dim": (3, 6),
}


@dataclass
class Note:
    start: float
    length: float
    number: int
    strength: float


class Chord:
    def __init__(self, symbol):
        match = re.fullmatch(r"([A-G][#b]?)(.*)", symbol)
        if not match or match[2] not in CHORD_KINDS:
            raise ContentError(f"'{symbol}' is not a chord")
        self.root = note_number(match[1] + "0")
        self.intervals = (0, *CHORD_KINDS[match[2]])

    def voiced(self, lowest):
        """All its notes within the octave above `lowest`, so that one chord leads smoothly to the next."""
        return [lowest + (self.root + interval - lowest) % 12 for interval in self.intervals]

    def degree(self, degree, lowest):
        _, third, fifth, *added = self.intervals
        steps = {1: 0, 3: third, 5: fifth, 7: added[0] if added else 12, 8: 12, 10: third + 12, 12: fifth + 12}
        if degree not in steps:
            raise ContentError(f"a chord has no degree {degree}")
        return self.voiced(lowest)[0] + steps[degree]


def bars_of(line):
    return [bar.split() for bar in str(line).split("|") if bar.strip()]


def _steps(bars, bar_count):
    """Yields (start, length, word), repeating the bars to fill the section. A bar's words share it evenly."""
    if bar_count % len(bars):
        raise ContentError(f"a line of {len(bars)} bars doesn't fit a section of {bar_count}")
    for index in range(bar_count):
        words = bars[index % len(bars)]
        if 48 % len(words) and 32 % len(words):
            raise ContentError(f"the bar '{' '.join(words)}' has {len(words)} steps")
        length = BEATS_PER_BAR / len(words)
        for position, word in enumerate(words):
            yield index * BEATS_PER_BAR + position * length, length, word


def _numbers(word, chord, lowest, drum):
    if word == "x":
        return [drum] if drum else chord.voiced(lowest)
    return [chord.degree(int(part), lowest) if part.isdigit() else note_number(part) for part in word.split("+")]


def read_line(line, chord_line, lowest, drum=None):
    """The notes that one part plays in a section with the given chords."""
    chord_bars = bars_of(chord_line)
    chords = [(start, Chord(word)) for start, _, word in _steps(chord_bars, len(chord_bars))]

    notes = []
    sounding = []
    for start, length, word in _steps(bars_of(line), len(chord_bars)):
        if word == "-":
            for note in sounding:
                note.length += length
        elif word == ".":
            sounding = []
        else:
            chord = next(chord for begin, chord in reversed(chords) if begin <= start + 1e-6)
            numbers = _numbers(word.rstrip("".join(ACCENTS)), chord, lowest, drum)
            sounding = [Note(start, length, number, ACCENTS.get(word[-1], 1)) for number in numbers]
            notes += sounding
    return notes
