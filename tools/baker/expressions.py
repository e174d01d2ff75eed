"""`$name` and `$(expression)` in sources, and the `for` and `if` that pictures and models share."""

import functools
import math
import random
import re

from . import colors
from .job import ContentError

_FUNCTIONS = {
    "__builtins__": {},
    **{function.__name__: function for function in (
        abs, min, max, round, int, str, len, range, enumerate, zip, math.sqrt, math.floor,
        colors.mix, colors.darker, colors.lighter, colors.alpha)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "rand": lambda seed, low=0, high=1: random.Random(str(seed)).uniform(low, high),
    "pick": lambda seed, choices: random.Random(str(seed)).choice(choices),
    "true": True,
    "false": False,
}
_MARK = re.compile(r"\$(?:(\$)|([A-Za-z_]\w*)|\()")
_LOOP = re.compile(r"\s*(\w+(?:\s*,\s*\w+)*)\s+in\s+(.+)", re.DOTALL)


class Record(dict):
    """A map whose entries an expression can also read as `map.name`."""

    def __getattr__(self, name):
        if name not in self:
            raise AttributeError(f"there is no entry '{name}'")
        return self[name]


@functools.cache
def _compile(expression):
    return compile(expression.strip(), "expression", "eval")


def evaluate(expression, scope):
    """The value of a Python expression over the names in `scope`."""
    if not isinstance(expression, str):
        return expression
    try:
        return eval(_compile(expression), {**_FUNCTIONS, **scope})
    except Exception as error:
        raise ContentError(f"in '{expression}': {error}") from None


def _closing_bracket(text, start):
    depth = 1
    for index in range(start, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index
    raise ContentError(f"'{text}' lacks a closing bracket (inside [] or {{}}, quote it if it has a comma)")


def as_text(value):
    if isinstance(value, (list, tuple)):
        return " ".join(map(as_text, value))
    return f"{round(value, 4):g}" if isinstance(value, float) else str(value)


def substitute(text, scope):
    """Fills in a text. One that is a single `$name` or `$(expression)` keeps its value's type."""
    pieces = []
    position = 0
    while mark := _MARK.search(text, position):
        pieces.append(text[position:mark.start()])
        position = mark.end()
        if mark[1]:
            pieces.append("$")
        elif mark[2]:
            pieces.append(evaluate(mark[2], scope))
        else:
            position = _closing_bracket(text, mark.end()) + 1
            pieces.append(evaluate(text[mark.end():position - 1], scope))
    if len(pieces) == 2 and pieces[0] == "" and position == len(text):
        return pieces[1]
    return "".join(map(as_text, pieces)) + text[position:]


def fill(data, scope):
    """Fills in every text of nested lists and maps."""
    if isinstance(data, str):
        return substitute(data, scope)
    if isinstance(data, list):
        return [fill(item, scope) for item in data]
    if isinstance(data, dict):
        return Record((fill(key, scope), fill(item, scope)) for key, item in data.items())
    return data


def extend(scope, definitions):
    """A scope with more names; each definition may use those before it."""
    scope = dict(scope)
    for name, value in (definitions or {}).items():
        scope[name] = fill(value, scope)
    return scope


def with_defaults(scope, defaults, given):
    """The scope inside a shared part: what its user gave, then its own defaults for the rest."""
    missing = {name: value for name, value in (defaults or {}).items() if name not in given}
    return extend({**scope, **given}, missing)


def repetitions(loop, condition, scope):
    """A scope for each turn of `loop` ("i in range(3); j in 'ab'") in which `condition` holds."""
    scopes = [scope]
    for clause in loop.split(";") if loop else []:
        match = _LOOP.fullmatch(clause)
        if not match:
            raise ContentError(f"'{clause}' is not a loop like 'i in range(3)'")
        names = re.findall(r"\w+", match[1])
        scopes = [{**outer, **dict(zip(names, value if len(names) > 1 else [value]))}
                  for outer in scopes for value in evaluate(match[2], outer)]
    return [scope for scope in scopes if condition is None or evaluate(condition, scope)]
