"""Draws plain SVG to a PNG that carries its sprite settings."""

import struct
import subprocess
import zlib
from xml.etree import ElementTree

from ...job import ContentError

END_OF_HEADER = 33  # the signature and the IHDR chunk


def _numbers(root, attribute, default):
    values = [float(word) for word in root.get(attribute, default).replace(",", " ").split()]
    if len(values) != len(default.split()):
        raise ContentError(f'{attribute} must look like "{default}"')
    return ", ".join(f"{value:g}" for value in values)


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def render(svg):
    root = ElementTree.fromstring(svg)
    scale = _numbers(root, "data-scale", "1")
    borders = _numbers(root, "data-slice", "0 0 0 0")
    pivot = _numbers(root, "data-pivot", "0.5 0.5")
    settings = f"{{scale: {scale}, slice: [{borders}], pivot: [{pivot}]}}"

    result = subprocess.run(["rsvg-convert", "--zoom", scale], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ContentError(result.stderr.decode().strip())
    png = result.stdout
    return png[:END_OF_HEADER] + _chunk(b"tEXt", b"sprite\0" + settings.encode()) + png[END_OF_HEADER:]
