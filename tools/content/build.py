#!/usr/bin/env python3
"""Renders the game's sounds and packs them, with content/, into bundles. Only what changed is done again.

Writes BUILD/bundles/*.rcc, which the asset host serves, and BUILD/content/, which ships with the game:
the catalogue of those bundles and the built-in bundle.
"""

import argparse
import hashlib
import json
import os
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from html import escape
from pathlib import Path

import sounds
from render import ContentError, render, run

# Bundles hold data only: nothing that the game would run.
PACKED = (".json", ".svg", ".png", ".jpg")
BUILT_IN = "builtIn"
RCC = "/usr/lib/qt6/libexec/rcc"


def list_files(root):
    wanted, files = PACKED + sounds.SOURCES + sounds.RECORDINGS, []
    for top in ("content", "src"):
        for folder, subfolders, names in os.walk(root / top):
            subfolders[:] = sorted(name for name in subfolders if name != "tests")
            files += [Path(folder, name) for name in sorted(names) if name.endswith(wanted)]
    return files


def bundle_of(asset, listed_worlds):
    """One bundle for each listed world and for each other folder. What no download list names is built in."""
    folders = asset.parts[:-1]
    if folders[:1] == ("worlds",):
        return f"world-{folders[1]}" if listed_worlds.intersection(folders[1:2]) else BUILT_IN
    return folders[0] if folders else BUILT_IN


def sort_into_bundles(content, files):
    lists = json.loads((content / "worlds" / "worlds.json").read_bytes())
    listed_worlds = {*lists["worlds"], *lists["maskWorlds"]}
    bundles = defaultdict(dict)
    for path in files:
        if path.suffix in PACKED and path.is_relative_to(content):
            asset = path.relative_to(content)
            bundles[bundle_of(asset, listed_worlds)][asset.as_posix()] = path
            # Some descriptors and texts are needed before anything is downloaded, and all of them are small.
            if path.suffix == ".json":
                bundles[BUILT_IN][asset.as_posix()] = path
    return bundles


def write_if_changed(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.with_suffix(".new").write_text(text, encoding="utf-8")
        os.replace(path.with_suffix(".new"), path)


def pack(rcc, assets, target, scratch):
    """Packs the assets unless they are as they were last time, and returns the bundle's catalogue entry."""
    inputs = [[asset, str(path), path.stat().st_mtime_ns] for asset, path in sorted(assets.items())]
    record = scratch / f"{target.stem}.packed"
    if target.exists() and record.exists() and (last := json.loads(record.read_bytes()))["inputs"] == inputs:
        return last["entry"]
    listing, packed = scratch / f"{target.stem}.qrc", scratch / target.name
    lines = "".join(f'<file alias="{escape(asset)}">{escape(path)}</file>\n' for asset, path, _ in inputs)
    listing.write_text(f'<RCC><qresource prefix="/content">\n{lines}</qresource></RCC>\n', encoding="utf-8")
    # Format 1 has no time stamps, so equal content gives an equal hash on every machine.
    run(rcc, "--binary", "--format-version", 1, "--compress-algo", "zlib", "--threshold", 30, "-o", packed, listing)
    data = packed.read_bytes()
    os.replace(packed, target)
    digest = hashlib.sha256(data).hexdigest()
    entry = {"name": target.name, "size": len(data), "sha256": digest, "assets": sorted(assets)}
    write_if_changed(record, json.dumps({"inputs": inputs, "entry": entry}))
    return entry


def build(root, output, rcc, cache):
    served, shipped, scratch = output / "bundles", output / "content", output / "content" / "packing"
    for folder in (served, scratch, cache):
        folder.mkdir(parents=True, exist_ok=True)

    files = list_files(root)
    bundles = sort_into_bundles(root / "content", files)
    found, banks = sounds.collect(root, files)
    write_if_changed(scratch / "banks.json", json.dumps(banks, indent=1))
    bundles[BUILT_IN]["sounds/banks.json"] = scratch / "banks.json"
    for sound in found:
        bundles[sound.bundle][sound.asset] = sound.clip.cached_path(cache)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        missing = [sound.clip for sound in found if not bundles[sound.bundle][sound.asset].exists()]
        list(pool.map(lambda clip: render(clip, cache), missing))
        pack(rcc, bundles.pop(BUILT_IN), shipped / "built-in.rcc", scratch)
        packing = [pool.submit(pack, rcc, bundles[name], served / f"{name}.rcc", scratch) for name in sorted(bundles)]
        entries = [job.result() for job in packing]

    write_if_changed(shipped / "catalogue.json", json.dumps({"bundles": entries}, indent=1))
    for path in served.iterdir():
        if path.stem not in bundles:
            path.unlink()


def main():
    user_cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("output", metavar="BUILD", type=Path, help="the build folder")
    parser.add_argument("--root", type=Path, default=Path(__file__).parents[2], help="the folder of content/ and src/")
    parser.add_argument("--rcc", default=RCC, help="Qt's resource compiler")
    parser.add_argument("--cache", type=Path, default=user_cache / "zorbel-build" / "sounds", help="rendered clips")
    options = parser.parse_args()
    try:
        build(options.root.resolve(), options.output.resolve(), options.rcc, options.cache.resolve())
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
