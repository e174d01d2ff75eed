"""Turns a source with includes, parameters, loops and conditions into plain SVG."""

import functools
from xml.etree import ElementTree

from ...expressions import as_text, repetitions, substitute, with_defaults
from ...job import ContentError

SVG = "http://www.w3.org/2000/svg"
# Attributes of an <include> that place the part rather than parameterise it.
PLACEMENT = ("transform", "opacity", "clip-path", "mask", "filter", "id")

ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


@functools.cache
def _parse(path, text):
    try:
        root = ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ContentError(f"{path}: {error}") from None
    for element in root.iter():
        element.tag = element.tag.removeprefix(f"{{{SVG}}}")
    return root


def _typed(text):
    """An attribute's text as a parameter: a number or a flag where it reads as one."""
    for convert in (int, float):
        try:
            return convert(text)
        except ValueError:
            pass
    if text in ("True", "False"):
        # Read as text, either would be a flag that is always on.
        raise ContentError(f"'{text}' is not a flag: write {text.lower()}")
    return {"true": True, "false": False}.get(text, text)


def _fill(text, scope):
    return text and as_text(substitute(text, scope))


def _open(sources, path, scope, given):
    """A file's root element, and the scope that its <params> make."""
    root = _parse(path, sources.text(path))
    defaults = {name: _typed(text) for params in root.findall("params") for name, text in params.items()}
    return root, with_defaults(scope, defaults, given)


def _include(sources, path, attributes, scope):
    part = sources.find(_fill(attributes.pop("href"), scope), path)
    placement = {name: _fill(attributes.pop(name), scope) for name in PLACEMENT if name in attributes}
    given = {name: substitute(text, scope) if "$" in text else _typed(text) for name, text in attributes.items()}
    root, inner = _open(sources, part, scope, given)
    group = ElementTree.Element("g", placement)
    group.extend(_children(sources, part, root, inner))
    # Without a group around them, a part's shapes can also serve inside a <clipPath>.
    return [group] if placement else list(group)


def _element(sources, path, element, attributes, scope):
    result = ElementTree.Element(element.tag, {name: _fill(text, scope) for name, text in attributes.items()})
    result.text = _fill(element.text, scope)
    result.tail = _fill(element.tail, scope)
    result.extend(_children(sources, path, element, scope))
    return result


def _children(sources, path, parent, scope):
    children = []
    for child in parent:
        if child.tag == "params":
            continue
        for turn in repetitions(child.get("for"), child.get("if"), scope):
            attributes = {name: text for name, text in child.items() if name not in ("for", "if")}
            if child.tag == "include":
                children += _include(sources, path, attributes, turn)
            else:
                children.append(_element(sources, path, child, attributes, turn))
    return children


def expand(sources, path, scope, given):
    root, scope = _open(sources, path, scope, given)
    picture = _element(sources, path, root, {**root.attrib, "xmlns": SVG}, scope)
    return ElementTree.tostring(picture, encoding="unicode")
