import hashlib
import json
import struct
import zipfile
from pathlib import Path

from workshop import Workshop

SQUARE = '<svg viewBox="0 0 8 8"><include href="_parts/dot.svg"/></svg>'
FONTS = {f"builtin/fonts/{path.name}": path.read_text()
         for path in (Path(__file__).parents[2] / "content/builtin/fonts").glob("*.font.yaml")}


class Pipeline(Workshop):
    def catalog(self):
        return json.loads(self.baked("remote/Linux/catalog_default.json"))["bundles"]

    def test_a_changed_part_bakes_its_users_again_and_stale_files_go(self):
        self.bake_cleanly({"a/deep/one.svg": SQUARE, "a/two.yaml": "x: 1", "a/_parts/dot.svg": '<svg><circle r="2"/></svg>'})
        before = self.baked("bundled/a/deep/one.png")
        (self.content / "a/two.yaml").unlink()
        self.bake_cleanly({"a/_parts/dot.svg": '<svg><circle r="5.5"/></svg>'})

        self.assertNotEqual(self.baked("bundled/a/deep/one.png"), before)
        self.assertFalse((self.output / "bundled/a/two.yaml").exists())
        bundle = self.catalog()["a"]
        [archive] = self.output.glob("remote/Linux/*.zip")
        self.assertEqual(hashlib.sha256(archive.read_bytes()).hexdigest(), bundle["sha256"])
        self.assertEqual(zipfile.ZipFile(archive).namelist(), ["a/deep/one.png"])

    def test_references_pull_assets_in(self):
        self.bake_cleanly({"builtin/Window.yaml": "use: a/row", "a/row.yaml": "clip: b/rig#walk", "b/rig.yaml": "x: 1",
                           "b/unused.yaml": "x: 1", "database/table.yaml": "icon: b/unused"})
        self.assertEqual({name: bundle["needs"] for name, bundle in self.catalog().items()},
                         {"a": ["b"], "b": [], "database": []})
        self.assertEqual([path.name for path in self.output.glob("builtin/b/*")], ["rig.yaml"])

    def test_a_family_gives_a_picture_for_each_row_with_its_sprite_settings(self):
        self.bake_cleanly({
            "a/_bar.svg": '<svg viewBox="0 0 $(n * width) 4" data-scale="2" data-slice="1 2 3 4"><params width="3"/></svg>',
            "a/bars.pictures.yaml": 'picture: _bar.svg\nvariants:\n  bar_$n: {for: "n in (1, 2)"}\n  wide: {n: 1, width: 9}'})
        widths = [struct.unpack(">I", self.baked(f"bundled/a/{name}.png")[16:20])[0] for name in ("bar_1", "bar_2", "wide")]
        self.assertEqual(widths, [6, 12, 18])
        self.assertIn(b"sprite\0{scale: 2, slice: [1, 2, 3, 4], pivot: [0.5, 0.5]}", self.baked("bundled/a/wide.png"))

    def test_texts_are_merged_and_stay_texts(self):
        self.bake_cleanly({**FONTS, "texts/a.yaml": "no: {en: No, th: ไม่, ja: いいえ}",
                           "texts/b.yaml": 'lines: {en: "1\\n2", th: 1, ja: 1}'})
        for home in ("bundled/database", "builtin"):
            self.assertEqual(self.baked(f"{home}/localize/en/en.yaml"), b'"lines": "1\\n2"\n"no": "No"\n')

    def test_mistakes_are_named_on_every_run(self):
        files = {**FONTS, "texts/a.yaml": "twice: {en: a, th: a, ja: a}\nhalf: {en: a, th: a}",
                 "texts/b.yaml": "twice: {en: a, th: a, ja: \U0001F408}", "a/lost.svg": SQUARE,
                 "a/keys.yaml": "x: 1\nx: 2", "a/same.yaml": "x: 1", "a/same.svg": '<svg viewBox="0 0 1 1"/>',
                 "a/typo.model.yaml": "parts: [{box: 1, colour: red}]", "a/tint.model.yaml": "parts: [{box: 1, color: red}]",
                 "a/flag.svg": '<svg viewBox="0 0 1 1"><params glint="False"/></svg>'}
        for errors in (self.bake(files), self.bake({})):
            for expected in ("'twice' is also in texts/a.yaml", "'half' has no text in ja", "U+1F408", "no _parts/dot.svg",
                             "'x' occurs twice", "the key 'a/same'", "a box has no field 'colour'", "'red' is not a colour",
                             "'False' is not a flag: write false"):
                self.assertIn(expected, errors)
