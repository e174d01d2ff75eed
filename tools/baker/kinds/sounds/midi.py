"""Writes timed events as a MIDI file and has FluidSynth play it."""

import struct
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from .waves import RATE

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91
# With MIDI's default tempo of two beats a second, a tick is a millisecond.
TICKS_PER_BEAT = 500
TICKS_PER_SECOND = 1000
END_OF_TRACK = b"\xff\x2f\x00"

INSTRUMENTS = {
    "piano": 0,
    "electric piano": 4,
    "celesta": 8,
    "glockenspiel": 9,
    "music box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "tubular bells": 14,
    "organ": 16,
    "accordion": 21,
    "nylon guitar": 24,
    "steel guitar": 25,
    "electric guitar": 27,
    "upright bass": 32,
    "electric bass": 33,
    "tremolo strings": 44,
    "pizzicato": 45,
    "harp": 46,
    "timpani": 47,
    "strings": 48,
    "choir": 52,
    "trumpet": 56,
    "trombone": 57,
    "tuba": 58,
    "muted trumpet": 59,
    "horn": 60,
    "brass": 61,
    "alto sax": 65,
    "bassoon": 70,
    "clarinet": 71,
    "flute": 73,
    "steel drum": 114,
}
DRUMS = {
    "kick": 36,
    "rim": 37,
    "snare": 38,
    "clap": 39,
    "hat": 42,
    "low tom": 45,
    "open hat": 46,
    "high tom": 48,
    "crash": 49,
    "tambourine": 54,
    "high conga": 63,
    "low conga": 64,
    "agogo": 67,
    "shaker": 70,
    "wood block": 76,
    "triangle": 81,
}


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.append(value & 0x7F | 0x80)
    return bytes(reversed(groups))


def _midi_file(events):
    track = bytearray()
    previous = 0
    for seconds, *message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * TICKS_PER_SECOND)
        track += _variable_length(tick - previous) + bytes(message)
        previous = tick
    track += _variable_length(0) + END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track


def perform(events):
    """The stereo sound of (seconds, status, data...) events."""
    with tempfile.TemporaryDirectory() as folder:
        source, output = Path(folder, "score.mid"), Path(folder, "score.raw")
        source.write_bytes(_midi_file(events))
        settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.55", "reverb.damp=0.4"]
        command = ["fluidsynth", "-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-F", output]
        command += [word for setting in settings for word in ("-o", f"synth.{setting}")]
        subprocess.run([*command, SOUND_FONT, source], capture_output=True, check=True)
        return np.fromfile(output, "<f4").reshape(-1, 2).astype(float)
