"""Finds every sound of the game and sorts it into a bundle and a bank. content/sounds/README.md has the rules."""

import json
import re
from collections import defaultdict
from dataclasses import dataclass

from render import SPEAKERS, Clip, ContentError

RECORDINGS = (".wav", ".flac", ".ogg")
SOURCES = (".abc", ".sfx")
BUILT_IN_FOLDERS = ("content/sounds/interface/", "src/core/", "src/ui/")
SEASON = ".halloween"


@dataclass(frozen=True)
class Sound:
    """A clip, the asset it becomes and the bundle that carries it."""

    asset: str
    bundle: str
    clip: Clip


def role_of(path):
    if path.stem.endswith("-loop"):
        return "loop"
    score = path.with_suffix(".abc")
    if score.exists():
        return "effect" if re.search(rb"^R: *jingle", score.read_bytes(), re.MULTILINE) else "music"
    return "music" if path.parent.name == "music" else "effect"


def name_of(relative):
    """A world's sounds are named after their folder too, so that every world can have its own `tune`."""
    if relative.parts[:2] == ("content", "worlds"):
        return f"worlds/{relative.parts[2]}/{relative.stem}"
    return relative.stem if "sounds" in relative.parts else None


def find_files(root, files):
    """Maps each name to its file; a recording replaces the source beside it."""
    found = {}
    for suffixes in (SOURCES, RECORDINGS):
        for path in files:
            name = name_of(path.relative_to(root)) if path.suffix in suffixes else None
            if name is None:
                continue
            other = found.get(name)
            if other and (other.parent != path.parent or other.suffix in suffixes):
                raise ContentError(f"two sounds are called '{name}': {other} and {path}")
            found[name] = path
    return found


def find_voices(files):
    """Yields (id, language, clip) for each text that is read out."""
    for table in (path for path in files if path.name == "texts.json"):
        try:
            texts = json.loads(table.read_bytes())
        except ValueError as error:
            raise ContentError(f"{table}: {error}") from None
        for name, text in texts.items():
            for language in SPEAKERS if text.get("voice") else ():
                takes = [table.parent / "voices" / language / (name + suffix) for suffix in RECORDINGS]
                if take := next((path for path in takes if path.exists()), None):
                    yield name, language, Clip("voice", take.suffix[1:], take.read_bytes(), str(take))
                elif text.get(language):
                    yield name, language, Clip("voice", language, text[language].encode(), f"{table}: {name}")


def collect(root, files):
    """Returns the sounds and the table of banks that the game reads."""
    sounds = []
    banks = {"builtIn": {}, "effects": {}, "music": {}, "halloween": {}, "voices": defaultdict(dict)}
    named = find_files(root, files)
    for name, path in sorted(named.items()):
        role = role_of(path)
        built_in = path.relative_to(root).as_posix().startswith(BUILT_IN_FOLDERS)
        bundle = "music" if role == "music" else "builtIn" if built_in else "effects"
        sounds.append(Sound(f"sounds/{name}.ogg", bundle, Clip(role, path.suffix[1:], path.read_bytes(), str(path))))
        banks["halloween" if name.endswith(SEASON) else bundle][name.removesuffix(SEASON)] = sounds[-1].asset
    for name, language, clip in find_voices(files):
        if name in named or language in banks["voices"][name]:
            raise ContentError(f"two sounds are called '{name}'; one is the voice in {clip.origin}")
        sounds.append(Sound(f"voices/{language}/{name}.ogg", f"voices-{language}", clip))
        banks["voices"][name][language] = sounds[-1].asset
    return sounds, banks
