#!/usr/bin/env python3
"""Writes the first inputs of the fuzz targets that come from the package as it is: JSON texts, the version file and
the manifest bundle. A text that is too large is cut to its first entries. fuzz_seeds writes the rest."""

import argparse
import io
import json
import pathlib
import zipfile

# Larger inputs make every run slower, and mutations find the large files from the small ones.
LARGEST = 8192
SKILL_SCRIPTS = 4
MANIFEST = "Bundles.manifest"


def mix(data, key):
    return bytes(byte ^ key[i % len(key)] for i, byte in enumerate(data))


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def first_rows(text, member):
    """The text with as many of the first entries of the list `member` as fit."""
    document = json.loads(text)
    rows = document[member]
    while len(compact(document)) > LARGEST:
        rows = rows[: len(rows) // 2]
        document[member] = rows
    return compact(document)


def first_bundles(text):
    manifest = json.loads(text)
    while len(compact(manifest)) > LARGEST:
        manifest = dict(list(manifest.items())[: len(manifest) // 2])
    return compact(manifest)


def zip_of(path, data):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(path, data)
    return out.getvalue()


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--package", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()
    package, out = args.package, args.out

    config = json.loads((package / "GameConfig").read_text())
    table_key = bytes.fromhex(config["tableKey"])
    write(out / "json_text", "table", mix(zipfile.ZipFile(package / "table").read("Assets/Table/UIForm.bytes"), table_key))

    versions = first_rows((package / "qzvVer").read_bytes(), "qzv")
    write(out / "version_file", "qzvVer", versions)
    write(out / "json_text", "qzvVer", versions)
    write(out / "json_text", "GameConfig", (package / "GameConfig").read_bytes())
    scripts = zipfile.ZipFile(package / "skill")
    for entry in sorted(scripts.infolist(), key=lambda entry: entry.file_size)[:SKILL_SCRIPTS]:
        write(out / "json_text", pathlib.Path(entry.filename).name, scripts.read(entry))

    shipped = (package / "ab").read_bytes()
    manifest = first_bundles(zipfile.ZipFile(package / "ab").read(MANIFEST))
    write(out / "manifest", "ab", shipped)
    write(out / "manifest", "ab-cut", zip_of(MANIFEST, manifest))
    write(out / "manifest", MANIFEST, manifest)
    write(out / "json_text", MANIFEST, manifest)


if __name__ == "__main__":
    main()
