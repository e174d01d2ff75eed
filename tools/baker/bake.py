"""One run: plan the sources that changed, make what the cache lacks, and publish the result."""

import fcntl
import functools
import json
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import kinds
from .cache import Cache, digest, write_atomically
from .job import ContentError
from .publish import publish
from .sources import Sources, list_sources, stamp

_PACKAGE = Path(__file__).parent


def _code_digest(files):
    return digest(*(file.read_text() for file in sorted(files)))


@functools.cache
def _kind_digest(module_name):
    """Stands for the code of one kind, so that editing it bakes that kind again and no other."""
    file = Path(sys.modules[module_name].__file__)
    alone = file.parent == _PACKAGE / "kinds"
    return _code_digest([file] if alone else file.parent.rglob("*.py"))


def _describe(error):
    if isinstance(error, ContentError):
        return str(error)
    place = traceback.extract_tb(error.__traceback__)[-1]
    return f"{type(error).__name__}: {error} (in {Path(place.filename).name}:{place.lineno}, {place.name})"


def _plan(root, unit):
    """Returns the unit's record for the manifest, its jobs by digest, and an error or None."""
    sources = Sources(root)
    record = {"paths": unit.paths, "stamps": sources.stamps, "assets": []}
    jobs = {}
    try:
        for job in unit.plan(sources):
            name = digest(_kind_digest(job.make.__module__), job.make.__name__, repr(job.recipe))
            references = sorted({text.split("#")[0] for text in job.references if "/" in text})
            record["assets"].append(
                {"key": job.key, "extension": job.extension, "digest": name, "references": references})
            jobs[name] = job
    except Exception as error:
        return None, {}, f"content/{unit.name}: {_describe(error).removeprefix(unit.name + ': ')}"
    return record, jobs, None


def _make(cache, name, job):
    try:
        if not cache.has(name):
            cache.write(name, job.make(job.recipe))
    except Exception as error:
        return f"content/{job.key}: {_describe(error)}"
    return None


def _is_fresh(record, unit, root, cache):
    return (record is not None and record["paths"] == unit.paths
            and all(stamp(root, path) == known for path, known in record["stamps"].items())
            and all(cache.has(asset["digest"]) for asset in record["assets"]))


def _bake_units(units, root, cache, workers):
    """Returns the records of the units that could be planned, and all errors."""
    records, missing, errors = {}, {}, []
    with ProcessPoolExecutor(workers) as pool:
        for unit, (record, jobs, error) in zip(units, pool.map(functools.partial(_plan, root), units)):
            errors.append(error)
            if record:
                records[unit.name] = record
                missing.update((name, job) for name, job in jobs.items() if not cache.has(name))
        errors += pool.map(functools.partial(_make, cache), missing, missing.values())
    return records, [error for error in errors if error]


def _read_manifest(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {"code": None, "units": {}, "published": {}}


def _bake_locked(root, output, cache, workers):
    manifest_path = output / "manifest.json"
    manifest = _read_manifest(manifest_path)
    code = _code_digest(_PACKAGE.rglob("*.py"))
    known = manifest["units"] if manifest["code"] == code else {}

    units, errors = kinds.units(list_sources(root))
    records = {unit.name: known[unit.name] for unit in units
               if _is_fresh(known.get(unit.name), unit, root, cache)}
    if changed := [unit for unit in units if unit.name not in records]:
        baked, failures = _bake_units(changed, root, cache, workers)
        records.update(baked)
        errors += failures

    assets = [asset for record in records.values() for asset in record["assets"] if cache.has(asset["digest"])]
    published, failures = publish(assets, manifest["published"], cache, output)
    updated = {"code": code, "units": records, "published": published}
    if updated != manifest:
        write_atomically(manifest_path, json.dumps(updated).encode())
    return errors + failures


def bake(root, output, cache_folder, workers):
    """Brings `output` up to date as far as it can, and returns the mistakes found in the sources."""
    output.mkdir(parents=True, exist_ok=True)
    with open(output / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _bake_locked(root, output, Cache(cache_folder), workers)
