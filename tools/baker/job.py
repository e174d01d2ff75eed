"""What a kind of source hands to the baker."""

from dataclasses import dataclass
from typing import Any, Callable, Iterable


class ContentError(Exception):
    """A mistake in a source, in words that its author can act on."""


@dataclass
class Job:
    """One asset to make.

    `make(recipe)` returns the file's bytes. It is a module-level function that reads no source,
    because its result is cached under the recipe (plain data) and the code of its kind.
    """

    key: str  # the path below content/, without an extension
    extension: str
    make: Callable[[Any], bytes]
    recipe: Any
    references: Iterable[str] = ()  # texts in the asset that may be keys of other assets
