"""Turns the sources of sounds (tunes, recipes, texts, recordings) into Ogg Vorbis clips of even loudness."""

import fcntl
import hashlib
import os
import re
import subprocess
import tempfile
import wave
from array import array
from dataclasses import dataclass
from pathlib import Path

import midi

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 32000  # the game mixes at this rate, in mono
SPEAKERS = {"en": "en-us+f3", "fr": "fr-fr+f3", "es": "es+f3", "zh": "cmn-latn-pinyin+f3", "ru": "ru+f3"}
# Mean level of each role in dB below full scale: music and loops sit under the voice.
LEVELS = {"voice": -18, "effect": -22, "loop": -31, "music": -29}
PEAK_LIMIT = -3
# A change to the renderer makes every cached clip stale.
RENDERER = Path(__file__).read_bytes() + Path(midi.__file__).read_bytes()


class ContentError(Exception):
    """A mistake in the content, told to its author without a traceback."""


@dataclass(frozen=True)
class Clip:
    """Everything that decides how one clip sounds."""

    role: str  # a key of LEVELS
    format: str  # "abc", "sfx", a language, or the suffix of a recording
    source: bytes
    origin: str  # for messages

    def cached_path(self, cache):
        digest = hashlib.sha256(b"\0".join([RENDERER, self.role.encode(), self.format.encode(), self.source]))
        return cache / f"{digest.hexdigest()[:32]}.ogg"


def run(*command, stdin=None):
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    said = (done.stdout + done.stderr).decode(errors="replace")
    if done.returncode != 0:
        raise ContentError(f"{command[0]} failed: {said.strip()}")
    return said


def sox(*arguments):
    return run("sox", "-R", "-D", "-V1", *arguments)


def synthesize_effect(recipe, folder, output):
    """Each line is a SoX effect chain that makes one layer; a `mix:` line is applied to their sum."""
    layers, finish = [], []
    for line in recipe.splitlines():
        words = [] if line.startswith("#") else line.split()
        if words[:1] == ["mix:"]:
            finish += words[1:]
        elif words:
            layers.append(folder / f"layer{len(layers)}.wav")
            sox("-r", RATE, "-c", 1, "-n", layers[-1], *words, "vol", 0.5)
    if not layers:
        raise ContentError("the recipe has no layer")
    sox(*(["-m"] if len(layers) > 1 else []), *layers, output, *finish)


def synthesize_tune(source, folder, output, loop):
    score, notes, played = folder / "tune.abc", folder / "tune.mid", folder / "played.wav"
    score.write_bytes(source)
    said = run("abc2midi", score, "-o", notes)
    if not notes.exists():
        raise ContentError(f"abc2midi wrote nothing: {said.strip()}")
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-F", played, SOUND_FONT, notes)
    if loop:
        sox(played, output, "channels", 1)
        fold_into_loop(output, midi.duration(notes.read_bytes()))
    else:
        sox(played, output, "channels", 1, "reverse", "silence", 1, 0.01, "-66d", "fade", 0.05, "reverse")


def fold_into_loop(path, seconds):
    """Cuts at the end of the last bar and lays what still rings over the first, so the seam cannot be heard."""
    with wave.open(str(path)) as file:
        samples = array("h", file.readframes(file.getnframes()))
    length = round(seconds * RATE)
    loop = samples[:length] + array("h", [0]) * (length - len(samples))
    for index, sample in enumerate(samples[length : 2 * length]):
        loop[index] = max(-32768, min(32767, loop[index] + sample))
    with wave.open(str(path), "w") as file:
        file.setparams((1, 2, RATE, length, "NONE", ""))
        file.writeframes(loop.tobytes())


def speak(text, language, output):
    words = re.sub(r"<[^>]*>|\{\d+\}", " ", text)  # markup and placeholders are not read out
    run("espeak-ng", "-v", SPEAKERS[language], "-s", 150, "-p", 60, "-w", output, "--stdin", stdin=words.encode())


def gain_for(path, role):
    statistics = run("sox", path, "-n", "stats")
    peak, mean = (float(re.search(rf"{name} lev dB\s+(\S+)", statistics)[1]) for name in ("Pk", "RMS"))
    if peak < -80:
        raise ContentError("it is silent")
    return min(LEVELS[role] - mean, PEAK_LIMIT - peak)


def render_to(clip, folder, output):
    raw, level = folder / "raw.wav", folder / "level.wav"
    if clip.format == "sfx":
        synthesize_effect(clip.source.decode(), folder, raw)
    elif clip.format == "abc":
        synthesize_tune(clip.source, folder, raw, loop=clip.role == "music")
    elif clip.format in SPEAKERS:
        speak(clip.source.decode(), clip.format, raw)
    else:
        recording = folder / f"recording.{clip.format}"
        recording.write_bytes(clip.source)
        sox(recording, raw, "channels", 1)
    sox(raw, "-b", 16, level, "gain", f"{gain_for(raw, clip.role):.2f}", "rate", RATE)
    run("oggenc", "--quiet", "--serial", 1, "-q", 0 if clip.role == "voice" else 3, "-o", output, level)


def render(clip, cache):
    """Renders the clip into the cache, unless this or another build has already done so."""
    target = clip.cached_path(cache)
    lock_path = target.with_suffix(".lock")
    with open(lock_path, "w", encoding="ascii") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        try:
            if not target.exists():
                with tempfile.TemporaryDirectory(dir=cache) as name:
                    render_to(clip, Path(name), Path(name) / "clip.ogg")
                    os.replace(Path(name) / "clip.ogg", target)
        except ContentError as error:
            raise ContentError(f"{clip.origin}: {error}") from None
        finally:
            lock_path.unlink(missing_ok=True)
