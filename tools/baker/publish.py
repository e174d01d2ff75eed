"""Lays baked assets out as built-in files, loose bundled files, and bundles with their catalog."""

import hashlib
import io
import json
import os
import zipfile
from collections import defaultdict

from .cache import digest, write_atomically

BUILT_IN = "builtin/"
REMOTE = "remote/Linux/"
COMPRESSED_ALREADY = {"png", "ogg"}
HASH_DIGITS_IN_NAME = 16


def _file_name(key, asset):
    return f"{key}.{asset['extension']}"


def _bundle_of(key):
    return key.split("/")[0]


def _split_by_home(assets):
    built_in, bundled, errors = {}, {}, []
    for asset in assets:
        key = asset["key"].removeprefix(BUILT_IN)
        if key in built_in or key in bundled:
            errors.append(f"two sources give the key '{key}'")
        else:
            (bundled if key == asset["key"] else built_in)[key] = asset
    return built_in, bundled, errors


def _reached_from(built_in, bundled):
    """The bundled assets that built-in ones refer to, directly or not."""
    reached = {}
    waiting = list(built_in.values())
    while waiting:
        for key in waiting.pop()["references"]:
            if key in bundled and key not in reached:
                reached[key] = bundled[key]
                waiting.append(bundled[key])
    return reached


def _archive(members, cache):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for key, asset in members.items():
            stored = asset["extension"] in COMPRESSED_ALREADY
            # An entry made this way has a fixed date, so equal content gives an equal hash.
            entry = zipfile.ZipInfo(_file_name(key, asset))
            archive.writestr(entry, cache.read(asset["digest"]),
                             zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def _pack(name, members, previous, cache, output):
    """Writes one bundle unless it is there already, and returns its record."""
    contents = digest(*(_file_name(key, asset) + asset["digest"] for key, asset in members.items()))
    if previous and previous["contents"] == contents and (output / REMOTE / previous["file"]).exists():
        return previous
    data = _archive(members, cache)
    sha256 = hashlib.sha256(data).hexdigest()
    file = f"{name}-{sha256[:HASH_DIGITS_IN_NAME]}.zip"
    write_atomically(output / REMOTE / file, data)
    return {"contents": contents, "file": file, "sha256": sha256, "size": len(data)}


def _publish_bundles(bundled, previous, cache, output):
    """Returns the bundles' records and the paths of the files that belong to them."""
    bundles = defaultdict(dict)
    for key in sorted(bundled):
        bundles[_bundle_of(key)][key] = bundled[key]

    records, catalog = {}, {}
    for name, members in bundles.items():
        records[name] = _pack(name, members, previous.get(name), cache, output)
        needs = {_bundle_of(key) for asset in members.values() for key in asset["references"] if key in bundled}
        catalog[name] = {field: records[name][field] for field in ("file", "sha256", "size")}
        catalog[name].update(needs=sorted(needs - {name}), keys=list(members))

    text = json.dumps({"bundles": catalog}).encode()
    files = {"catalog_default.json": text, "catalog_default.hash": hashlib.sha256(text).hexdigest().encode()}
    for name, data in files.items():
        path = output / REMOTE / name
        if not path.exists() or path.read_bytes() != data:
            write_atomically(path, data)
    return records, {REMOTE + name for name in [*files, *(record["file"] for record in records.values())]}


def _files_below(output):
    return {os.path.join(folder, name)[len(str(output)) + 1:]
            for top in ("builtin", "bundled", "remote")
            for folder, _, names in os.walk(output / top) for name in names}


def publish(assets, previous, cache, output):
    """Returns what is now published (the next run's `previous`) and the errors found."""
    built_in, bundled, errors = _split_by_home(assets)
    homes = {BUILT_IN: {**built_in, **_reached_from(built_in, bundled)}, "bundled/": bundled}
    files = {home + _file_name(key, asset): asset["digest"]
             for home, members in homes.items() for key, asset in members.items()}

    present = _files_below(output)
    for path, name in files.items():
        if path not in present or previous.get("files", {}).get(path) != name:
            write_atomically(output / path, cache.read(name))
    bundles, remote_files = _publish_bundles(bundled, previous.get("bundles", {}), cache, output)
    for path in present - files.keys() - remote_files:
        (output / path).unlink()
    return {"files": files, "bundles": bundles}, errors
