"""Assets to bundles, with their manifest and version file."""

import hashlib
import io
import json
import zipfile
from collections import defaultdict

from common import PackError, digest, write_aside

MANIFEST_BUNDLE = "ab"
MANIFEST_ASSET = "Bundles.manifest"
_HASH_DIGITS = 32
# Raised when the way entries are stored changes, so that every bundle is written again.
_STORAGE = 2
# Sound hardly shrinks. Pictures are packed as runs already: deflating them as well makes the package two fifths
# smaller, but inflating them held up the start and the first opening of forms.
_STORED_ENDINGS = (".wav", ".png", ".jpg")


def bundle_name(asset_path):
    """The same rule as the client's LoadManager::GetBundleName, in lower case; scenes share one bundle."""
    rest = asset_path.removeprefix("Assets/")
    for shared in ("Prefabs/Map", "Skill", "Table", "Scenes"):
        if rest.startswith(shared):
            return shared.lower()
    if rest.startswith("Prefabs"):
        name = rest.removesuffix(".prefab")
    elif rest.startswith("ArtRes/Materials"):
        name = "Materials"
    elif rest.startswith("ArtRes/Map"):
        name = rest.removeprefix("ArtRes/")[:-len(".jpg")]
    else:
        name = rest.removeprefix("ArtRes/").rpartition("/")[0] if rest.startswith("ArtRes/") else ""
    return name.replace(" ", "").lower()


def zipped(entries):
    """The same entries always give the same bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for name, data in sorted(entries):
            method = zipfile.ZIP_STORED if name.endswith(_STORED_ENDINGS) else zipfile.ZIP_DEFLATED
            archive.writestr(zipfile.ZipInfo(name), data, method, compresslevel=3)
    return buffer.getvalue()


def group(assets):
    """Bundle name -> its assets. Fails on a path given twice and on a reference to a path not given."""
    by_path, bundles, faults = {}, defaultdict(list), []
    for asset in assets:
        if by_path.setdefault(asset.path, asset) is not asset:
            faults.append(f"{asset.origin}: {asset.path} is also made by {by_path[asset.path].origin}")
        if not bundle_name(asset.path):
            faults.append(f"{asset.origin}: no bundle takes the path {asset.path}")
        bundles[bundle_name(asset.path)].append(asset)
    faults += [f"{place}: there is no asset {path}"
               for asset in assets for path, place in asset.references.items() if path not in by_path]
    if faults:
        raise PackError("\n".join(dict.fromkeys(faults)))
    return dict(sorted(bundles.items()))


def _dependencies(name, bundles):
    found, waiting = {name}, [name]
    while waiting:
        direct = {bundle_name(path) for asset in bundles[waiting.pop()] for path in asset.references}
        waiting += direct - found
        found |= direct
    return sorted(found - {name})


def write_package(bundles, out, known, pool):
    """Writes the bundles that changed, and the lists of all. `known` is the last result: name -> [key, hash]."""
    keys = {name: digest(_STORAGE, *sorted((asset.path, asset.key) for asset in assets))
            for name, assets in bundles.items()}
    for name in known.keys() - bundles.keys():
        (out / name).unlink(missing_ok=True)
    state = {name: known[name] for name in bundles if known.get(name, [0])[0] == keys[name] and (out / name).exists()}
    jobs = {name: [(asset.path, pool.submit(asset.make)) for asset in bundles[name]] for name in bundles - state.keys()}
    for name, entries in jobs.items():
        data = zipped((path, job.result()) for path, job in entries)
        write_aside(out / name, data)
        state[name] = [keys[name], hashlib.sha256(data).hexdigest()[:_HASH_DIGITS]]

    manifest = {name: {"hash": state[name][1], "dependencies": _dependencies(name, bundles)} for name in bundles}
    write_aside(out / MANIFEST_BUNDLE, zipped([(MANIFEST_ASSET, json.dumps(manifest))]))
    versions = [{"_name": name, "_md5": state[name][1]} for name in bundles]
    write_aside(out / "qzvVer", json.dumps({"qzv": versions}, separators=(",", ":")).encode())
    index = sorted(f"{asset.path}\t{name}\n" for name, assets in bundles.items() for asset in assets)
    write_aside(out / "index", "".join(index).encode())
    return state
