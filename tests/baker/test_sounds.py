import numpy as np
from baker.kinds.sounds import notation, recipe, score, waves
from workshop import Workshop


class Sounds(Workshop):
    def test_a_line_follows_the_chords_and_holds_across_bars(self):
        notes = notation.read_line("1 3 . x! | - Bb4+D5", "C Am | G7", lowest=waves.note_number("G3"))
        self.assertEqual(
            [(note.start, note.length, note.number) for note in notes],
            [(0, 1, 60), (1, 1, 64), (3, 3, 57), (3, 3, 60), (3, 3, 64), (6, 2, 70), (6, 2, 74)],
        )

    def test_a_recipe_sounds_at_its_pitch_and_never_beyond_the_peak_limit(self):
        sound = recipe.render({"loudness": 0, "loop": 1, "layers": [{"tone": "round", "pitch": "A4", "length": 1.5}]})
        self.assertEqual(len(sound), waves.RATE)
        self.assertEqual(np.abs(np.fft.rfft(sound[:, 0])).argmax(), 440)
        self.assertAlmostEqual(np.abs(sound).max(), waves.gain(waves.PEAK_LIMIT_DB))

    def test_a_looping_score_is_whole_bars_long_and_rings_on_into_its_start(self):
        sections = {"only": {"chords": "C", "bells": ". . . C5"}}
        parts = {"bells": {"instrument": "vibraphone", "hold": 2}}
        sound = score.render({"tempo": 120, "ending": "loop", "parts": parts, "sections": sections})
        self.assertEqual(len(sound), 2 * waves.RATE)
        self.assertGreater(np.abs(sound[:1000]).max(), 0.01)

    def test_mistakes_are_named(self):
        errors = self.bake(
            {
                "a/field.sfx.yaml": "layers: [{tone: sine, pich: 440, length: 1}]",
                "a/bar.score.yaml": "{tempo: 90, parts: {p: {drum: kick}}, sections: {s: {chords: C, p: x . x . x}}}",
            }
        )
        self.assertIn("unknown field 'pich'", errors)
        self.assertIn("has 5 steps", errors)
