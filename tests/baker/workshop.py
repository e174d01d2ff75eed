"""A temporary content folder for a test to fill and bake."""

import tempfile
import unittest
from pathlib import Path

from baker.bake import bake


class Workshop(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.content, self.output, self.cache = (Path(folder.name, name) for name in ("content", "output", "cache"))

    def bake(self, files):
        """Writes the files, bakes, and returns the errors as one text."""
        for path, text in files.items():
            (self.content / path).parent.mkdir(parents=True, exist_ok=True)
            (self.content / path).write_text(text)
        return "\n".join(bake(self.content, self.output, self.cache, workers=1))

    def bake_cleanly(self, files):
        self.assertEqual(self.bake(files), "")

    def baked(self, path):
        return (self.output / path).read_bytes()
