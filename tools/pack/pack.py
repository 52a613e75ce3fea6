"""Packs content/ into the package that the client ships with. CONTRIBUTING.md lists which source becomes which asset.

The same content always gives the same bytes, and only what changed is made again.
"""

import argparse
import json
import os
import re
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import bundles
import row_checks
import sources
import tables
from art import Painter
from common import Asset, Cache, PackError, digest, write_aside
from layouts import Layouts

FONTS = [Path("/usr/share/fonts/truetype") / name
         for name in ("lato/Lato-Semibold.ttf", "lato/Lato-Bold.ttf", "lato/Lato-Black.ttf", "wqy/wqy-microhei.ttc")]
# Sources that are packed as they are: their folder, and that of their assets.
COPIED = {"skills/": "Assets/Skill/", "materials/": "Assets/ArtRes/Materials/", "assets/": "Assets/"}


def copied_asset(source, folder):
    references = {}
    if source.path.endswith((".mat", ".json")):
        for number, line in enumerate(source.text.split("\n"), 1):
            references.update(dict.fromkeys(re.findall(r'"(Assets/[^"]+\.\w+)"', line), f"{source.origin}:{number}"))
    return Asset.of(COPIED[folder] + source.path.removeprefix(folder), source.origin, source.data, references)


def make_assets(found, table_key, painter_for):
    def select(prefixes, ending=""):
        return [source for source in found if source.path.startswith(prefixes) and source.path.endswith(ending)]

    texts = tables.read_texts(select("texts/", ".tsv"))
    layouts = Layouts(select(("styles.xml", "pieces/", "layouts/", "prefabs/", "scenes/"), ".xml"), texts)
    rows = tables.read_rows(select("tables/", ".json"))
    rows["UIForm"] += sorted(layouts.form_rows, key=lambda placed: placed[1]["ID"])
    rows.update(tables.language_rows(texts))

    assets = list(layouts.assets())
    assets += [tables.table_asset(name, placed, table_key) for name, placed in rows.items()]
    assets += [copied_asset(source, folder) for folder in COPIED for source in select(folder)]
    painter = painter_for(select("palette.svg")[0])
    assets += [asset for source in select(("art/", "maps/"), ".svg") for asset in painter.assets(source)]
    row_checks.check(rows, texts, {asset.path for asset in assets})
    return assets


def copy_loose_files(config, out):
    write_aside(out / "GameConfig", config)
    for font in FONTS:
        if not font.exists():
            raise PackError(f"the font {font} is not installed: run tools/setup")
        if not (out / "fonts" / font.name).exists():
            write_aside(out / "fonts" / font.name, font.read_bytes())


def fingerprint(*folders):
    files = sorted(path for folder in folders for path in folder.rglob("*") if path.is_file())
    return digest(*((path, path.stat().st_mtime_ns, path.stat().st_size) for path in files))


def pack(content, out, bake, cache):
    state_file = out.with_name(out.name + "-state.json")
    state = json.loads(state_file.read_text()) if state_file.exists() and out.exists() else {}
    inputs = fingerprint(content, Path(__file__).parent)
    if state.get("inputs") == inputs:
        return
    config = (content / "core/GameConfig.json").read_bytes()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        found = sources.collect(content, cache, pool)
        table_key = bytes.fromhex(json.loads(config)["tableKey"])
        grouped = bundles.group(make_assets(found, table_key, lambda palette: Painter(palette, bake, cache)))
        # Should the writing fail half way, the next run must not trust any bundle.
        known = state.get("bundles", {})
        write_aside(state_file, json.dumps({"bundles": dict.fromkeys(known, [None])}).encode())
        written = bundles.write_package(grouped, out, known, pool)
    copy_loose_files(config, out)
    write_aside(state_file, json.dumps({"inputs": inputs, "bundles": written}).encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--content", "--out", "--bake", "--cache"):
        parser.add_argument(option, type=lambda text: Path(text).resolve(), required=True)
    options = parser.parse_args()
    try:
        pack(options.content, options.out, options.bake, Cache(os.environ.get("LANTERNKEEP_PACK_CACHE", options.cache)))
    except PackError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
