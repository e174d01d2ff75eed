"""Baked files kept by the hash of what made them; any number of builds may share the folder."""

import hashlib
import os


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


class Cache:
    def __init__(self, folder):
        self.folder = folder

    def has(self, name):
        return os.path.exists(os.path.join(self.folder, name[:2], name))

    def read(self, name):
        return (self.folder / name[:2] / name).read_bytes()

    def write(self, name, data):
        write_atomically(self.folder / name[:2] / name, data)
