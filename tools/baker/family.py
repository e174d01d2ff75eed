"""Families: one source whose table of variants gives many assets."""

import posixpath

from .expressions import as_text, extend, repetitions, substitute, with_defaults
from .sources import key_of


def shared_scope(sources, path, document):
    """The theme's colours, and the names defined by the files that the document imports."""
    scope = sources.theme_colors()
    for name in document.get("import", []):
        scope = extend(scope, sources.yaml(sources.find(name, path)))
    return scope


def variants(path, document, scope):
    """Yields the key and the parameters of each variant; without a table, of the source itself."""
    table = document.get("variants") or {posixpath.basename(key_of(path)): {}}
    for name, row in table.items():
        row = dict(row or {})
        for turn in repetitions(row.pop("for", None), row.pop("if", None), scope):
            filled = extend(turn, row)
            given = {name: value for name, value in filled.items()
                     if name in row or name not in scope or value is not scope[name]}
            inner = with_defaults(scope, document.get("params"), given)
            key = posixpath.join(posixpath.dirname(path), as_text(substitute(str(name), inner)))
            yield posixpath.normpath(key), {name: inner[name] for name in [*given, *document.get("params", {})]}
