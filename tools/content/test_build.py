"""Tests of the content build, and of the sounds that the game's sources name."""

import json
import re
import tempfile
import unittest
from pathlib import Path

import build
import sounds
from render import ContentError, run

ROOT = Path(__file__).resolve().parents[2]
BEEP = "synth 0.25 sine 440"
# Two bars at two seconds each, the last beat a rest.
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC E G c | G E C z |\n"


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("content/worlds/worlds.json", '{"worlds": ["moon"], "maskWorlds": []}')

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text, encoding="utf-8")

    def build(self, name="out"):
        build.build(self.root, self.root / name, build.RCC, self.root / f"{name}-cache")
        catalogue = json.loads((self.root / name / "content/catalogue.json").read_bytes())
        return {bundle["name"]: bundle for bundle in catalogue["bundles"]}

    def seconds(self, asset):
        found, _ = sounds.collect(self.root, build.list_files(self.root))
        clip = next(sound.clip for sound in found if sound.asset == asset)
        return float(run("soxi", "-D", clip.cached_path(self.root / "out-cache")))

    def test_bundles_hold_only_data_and_are_the_same_on_every_build(self):
        self.write("content/worlds/moon/island.svg", "<svg/>")
        self.write("content/worlds/moon/Trick.qml", "Item {}")
        self.write("content/worlds/moon/tune.abc", TUNE)
        self.write("src/shop/sounds/hiss.sfx", "synth 0.2 whitenoise")
        self.write("src/shop/texts.json", '{"Hi": {"en": "Hi {0}", "voice": true}, "Mute": {"en": "No"}}')
        bundles = self.build()
        self.assertEqual(
            {name: bundle["assets"] for name, bundle in bundles.items()},
            {
                "effects.rcc": ["sounds/hiss.ogg"],
                "music.rcc": ["sounds/worlds/moon/tune.ogg"],
                "voices-en.rcc": ["voices/en/Hi.ogg"],
                "world-moon.rcc": ["worlds/moon/island.svg"],
            },
        )
        self.assertEqual(self.build("again"), bundles)

        self.write("content/worlds/moon/island.svg", "<svg></svg>")
        self.assertEqual([name for name, bundle in self.build().items() if bundle != bundles[name]], ["world-moon.rcc"])

    def test_a_loop_lasts_exactly_its_bars_and_a_recording_replaces_its_source(self):
        self.write("content/sounds/waltz.abc", TUNE)
        self.write("content/sounds/beep.sfx", BEEP)
        run("sox", "-n", self.root / "content/sounds/beep.wav", "synth", 1, "sine", 300)
        self.build()
        self.assertAlmostEqual(self.seconds("sounds/waltz.ogg"), 4, places=3)
        self.assertAlmostEqual(self.seconds("sounds/beep.ogg"), 1, places=3)

    def test_mistakes_name_their_file(self):
        self.write("src/a/sounds/beep.sfx", "synth 0.1 nonsense")
        self.assertRaisesRegex(ContentError, "a/sounds/beep.sfx", self.build)
        self.write("src/b/sounds/beep.sfx", BEEP)
        self.assertRaisesRegex(ContentError, "two sounds are called 'beep'", self.build)


class GameSoundsTest(unittest.TestCase):
    # An unknown sound is silently skipped in the game, so a slip in its name shows nowhere else.
    NAMED = re.compile(
        r"(?:[sS]ound\w*(?:\(\))?(?:\.|->)(?:Play|PlayBackgroundSound|playAnimSound)\("
        r'|\b(?:sound|\w+Sound)"?: *)"([^"]+)"'
        r"(?! *\+)"
    )

    def test_every_sound_named_in_the_sources_exists(self):
        _, banks = sounds.collect(ROOT, build.list_files(ROOT))
        known = {name for bank in banks.values() for name in bank}
        files = [path for top in ("src", "content") for path in (ROOT / top).rglob("*")]
        missing = [
            f"{path.relative_to(ROOT)}: {name}"
            for path in files
            if path.suffix in (".cpp", ".h", ".qml", ".json") and path.parent.name != "tests"
            for name in self.NAMED.findall(path.read_text(encoding="utf-8"))
            if name not in known
        ]
        self.assertEqual(missing, [])


if __name__ == "__main__":
    unittest.main()
