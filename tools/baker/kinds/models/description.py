"""Resolves a model's shared parts, parameters, loops and conditions into plain data."""

from ...expressions import extend, fill, repetitions, with_defaults
from ...job import ContentError

SECTIONS = {"import", "variants", "params", "let", "define", "parts", "bones", "poses", "clips"}


class _Resolver:
    def __init__(self, sources):
        self.sources = sources
        self.rig = {"bones": {}, "poses": {}, "clips": {}}

    def document(self, path, document, definitions, scope, given):
        """The parts of a file or a definition; its bones, poses and clips join the model's."""
        if unknown := document.keys() - SECTIONS:
            raise ContentError(f"{path}: unknown section '{min(unknown)}'")
        scope = extend(with_defaults(scope, document.get("params"), given), document.get("let"))
        for section, entries in self.rig.items():
            entries.update(fill(document.get(section, {}), scope))
        return self._parts(path, document.get("parts", []), definitions, scope)

    def _parts(self, path, parts, definitions, scope):
        return [self._part(path, part, definitions, extend(turn, part.get("let")))
                for part in parts for turn in repetitions(part.get("for"), part.get("if"), scope)]

    def _part(self, path, part, definitions, scope):
        result = fill({name: value for name, value in part.items() if name not in ("for", "if", "let", "parts")}, scope)
        if "use" in result:
            result["parts"] = self._use(path, result.pop("use"), definitions, scope, result.pop("with", {}))
        if "parts" in part:
            result["parts"] = result.get("parts", []) + self._parts(path, part["parts"], definitions, scope)
        return result

    def _use(self, path, target, definitions, scope, given):
        file, _, name = target.partition("#") if ".yaml" in target else ("", "", target)
        if file:
            path = self.sources.find(file, path)
            document = self.sources.yaml(path)
            definitions = document.get("define", {})
        if name:
            if name not in definitions:
                raise ContentError(f"{path} does not define '{name}'")
            document = definitions[name]
        if isinstance(document, list):
            document = {"parts": document}
        return self.document(path, document, definitions, scope, given)


def describe(sources, path, document, scope, given):
    resolver = _Resolver(sources)
    parts = resolver.document(path, document, document.get("define", {}), scope, given)
    return {"parts": parts, **resolver.rig}
