"""Colours written as "#RGB", "#RRGGBB" or "#RRGGBBAA"."""

import re

from .job import ContentError

# Shadows lean towards plum and highlights towards cream: plain black and white look muddy.
SHADOW = "#2B1420"
HIGHLIGHT = "#FFFDF5"


def parse(color):
    """Red, green, blue and alpha, each from 0 to 1."""
    if not isinstance(color, str) or not re.fullmatch(r"#(?:[\da-fA-F]{3}|(?:[\da-fA-F]{2}){3,4})", color):
        raise ContentError(f"{color!r} is not a colour like \"#FF9F1C\" (YAML needs the quotes)")
    digits = color[1:] if len(color) > 4 else "".join(digit * 2 for digit in color[1:])
    return [channel / 255 for channel in bytes.fromhex(digits.ljust(8, "F"))]


def write(channels):
    text = "#" + "".join(f"{round(min(max(channel, 0), 1) * 255):02X}" for channel in channels)
    return text[:7] if text[7:] == "FF" else text


def mix(first, second, amount=0.5):
    return write(a + (b - a) * amount for a, b in zip(parse(first), parse(second)))


def darker(color, amount=0.2):
    return mix(color, SHADOW, amount)


def lighter(color, amount=0.3):
    return mix(color, HIGHLIGHT, amount)


def alpha(color, opacity):
    return write(parse(color)[:3] + [opacity])
