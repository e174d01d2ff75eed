"""What the game says when it is asked for help, or cannot start."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

PROGRAM = Path(os.environ["QUILLFEN_PROGRAM"])
DEPLOYMENT = PROGRAM.parent.parent / "config" / "deployment.yaml"


def run(program, *arguments):
    """Runs the game with no display of any kind, as over a plain terminal."""
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return subprocess.run(
        [str(program), *arguments], env=environment, capture_output=True, text=True, timeout=60, check=False
    )


class CommandLine(unittest.TestCase):
    def test_help_and_version_need_no_display(self):
        for argument, expected in (("--help", "Usage:"), ("--version", "Quillfen ")):
            with self.subTest(argument):
                result = run(PROGRAM, argument)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(expected, result.stdout)

    def test_missing_content_is_one_sentence_before_the_window_or_sound_is_tried(self):
        # The game finds its content beside its own folder, so a copy of it elsewhere has none.
        with tempfile.TemporaryDirectory() as scratch:
            copy = Path(scratch) / "bin" / "quillfen"
            copy.parent.mkdir()
            try:
                os.link(PROGRAM, copy)
            except OSError:
                shutil.copy2(PROGRAM, copy)
            data = ["--deployment", str(DEPLOYMENT), "--data-dir", str(Path(scratch) / "data")]
            content = Path(scratch) / "content"
            cases = (
                (f"quillfen: The game's content is missing from {content}; ./run builds it.", None),
                (f"quillfen: The game's fonts cannot be read from {content} (", content / "builtin"),
            )
            for sentence, folder in cases:
                with self.subTest(sentence):
                    if folder is not None:
                        folder.mkdir(parents=True)
                    result = run(copy, *data)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stdout, "")
                    self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                    self.assertTrue(result.stderr.startswith(sentence), result.stderr)


if __name__ == "__main__":
    unittest.main()
