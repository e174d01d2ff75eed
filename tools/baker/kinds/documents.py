"""Plain YAML (templates, scenes, materials, graphs, tables): checked and copied, or one of a family."""

import yaml

from ..expressions import Record, fill
from ..family import shared_scope, variants
from ..job import Job
from ..sources import key_of, scalars

# Tables name pictures that the game loads on demand, so they must not pull other bundles in.
TABLE_FOLDERS = ("database/", "configs/")


def _job(key, document, text):
    return Job(key, "yaml", encode, text, [] if key.startswith(TABLE_FOLDERS) else list(scalars(document)))


def plan(sources, path):
    if not path.endswith(".family.yaml"):
        yield _job(key_of(path), sources.yaml_as_text(path), sources.text(path))
        return

    family = sources.yaml(path)
    scope = shared_scope(sources, path, family)
    for key, given in variants(path, family, scope):
        document = fill(family["document"], {**scope, **given})
        yield _job(key, document, yaml.dump(document, Dumper=_Dumper, sort_keys=False, allow_unicode=True))


def encode(text):
    return text.encode()


class _Dumper(yaml.SafeDumper):
    def ignore_aliases(self, data):
        return True


_Dumper.add_representer(Record, _Dumper.represent_dict)
