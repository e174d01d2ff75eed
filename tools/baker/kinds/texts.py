"""Texts, written per feature with the languages side by side, merged into a table per language."""

import json
import unicodedata

from fontTools.ttLib import TTFont

from ..job import ContentError, Job
from .fonts import font_file

LANGUAGES = ("en", "th", "ja")
FONTS = ("builtin/fonts/latin.font.yaml", "builtin/fonts/thai.font.yaml")
INVISIBLE_CATEGORIES = ("Cc", "Cf")


def _drawable_characters(sources):
    return {chr(code) for path in FONTS for code in TTFont(font_file(sources, path), lazy=True).getBestCmap()}


def _mistakes(entry, drawable):
    if not isinstance(entry, dict):
        yield "must be a map of en, th and ja"
        return
    for language in entry.keys() - set(LANGUAGES):
        yield f"has '{language}', which is no language (quote a text that holds a comma)"
    for language in LANGUAGES:
        text = entry.get(language)
        if not text or not isinstance(text, str):
            yield f"has no text in {language}"
            continue
        for character in sorted(set(text) - drawable):
            if unicodedata.category(character) not in INVISIBLE_CATEGORIES:
                yield f"uses '{character}' (U+{ord(character):04X}), which no font has"


def plan(sources, *paths):
    drawable = _drawable_characters(sources)
    entries, homes, mistakes = {}, {}, []
    for path in paths:
        for key, entry in (sources.yaml_as_text(path) or {}).items():
            if key in homes:
                mistakes.append(f"{path}: '{key}' is also in {homes[key]}")
            mistakes += [f"{path}: '{key}' {mistake}" for mistake in _mistakes(entry, drawable)]
            entries[key] = entry
            homes[key] = path
    if mistakes:
        raise ContentError("\n  ".join(["", *mistakes]))

    for language in LANGUAGES:
        table = {key: entries[key][language] for key in sorted(entries)}
        # The built-in copy serves until the bundles have been downloaded.
        for home in ("database", "builtin"):
            yield Job(f"{home}/localize/{language}/{language}", "yaml", write_table, table)


def write_table(table):
    def quote(text):
        return json.dumps(text, ensure_ascii=False)

    return ("".join(f"{quote(key)}: {quote(text)}\n" for key, text in table.items()) or "{}\n").encode()
