"""What every stage of the packer shares: errors, the cache and XML with line numbers."""

import hashlib
import os
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable
from xml.parsers import expat


class PackError(Exception):
    """A fault in the content. Its text starts with the file, and the line where there is one."""


@dataclass
class Source:
    """A file of the content, real or generated. `path` is below its feature's folder; `origin` is for messages."""

    path: str
    data: bytes
    origin: str

    @property
    def text(self):
        return self.data.decode()

    @property
    def stem(self):
        return Path(self.path).name.split(".")[0]


@dataclass
class Asset:
    """One entry of a bundle. `key` stands for its bytes, which `make` gives only when they are needed."""

    path: str
    origin: str
    key: str
    make: Callable[[], bytes]
    references: dict = field(default_factory=dict)  # asset path -> the place that names it

    @staticmethod
    def of(path, origin, data, references=None):
        return Asset(path, origin, digest(data), lambda: data, references or {})


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode()
        hasher.update(b"%d:" % len(data) + data)
    return hasher.hexdigest()


def write_aside(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    descriptor, aside = tempfile.mkstemp(dir=path.parent)
    with os.fdopen(descriptor, "wb") as file:
        file.write(data)
    os.chmod(aside, 0o644)
    os.replace(aside, path)


class Cache:
    """Costly results by the digest of what they were made from. Several builds may share one."""

    def __init__(self, folder):
        self.folder = Path(folder)

    def find(self, key):
        path = self.folder / key[:2] / key
        return path.read_bytes() if path.exists() else None

    def store(self, key, data):
        write_aside(self.folder / key[:2] / key, data)
        return data

    def get(self, key, make):
        found = self.find(key)
        return self.store(key, make()) if found is None else found


def parse_xml(source, place_attribute=None):
    """The root element, with prefixes left as written. Each element gets its "file:line" under `place_attribute`."""
    builder = ET.TreeBuilder()
    parser = expat.ParserCreate()

    def start(tag, attributes):
        if place_attribute:
            attributes[place_attribute] = f"{source.origin}:{parser.CurrentLineNumber}"
        builder.start(tag, attributes)

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    if not place_attribute:
        parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(source.data, True)
    except expat.ExpatError as error:
        raise PackError(f"{source.origin}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return builder.close()
