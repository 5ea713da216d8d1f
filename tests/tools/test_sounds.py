"""Measures the built sounds as a player's device decodes them, and tries the builder itself."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
import soundfile

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "sound"
sys.path.insert(0, str(TOOLS))

from dsp import RATE, amplitude, clock, samples  # noqa: E402
from mastering import loudness  # noqa: E402

TUNES = ["background", "background_forest", "background_sea", "background_desert"]
MAGICS = [*range(10100, 11000, 100), 11300, 11500]
EFFECTS = [
    *"logo common_button item_disappear pick_up drop_out game_drop_gold".split(),
    *"game_ready_count game_ready_go game_win game_lose game_star_explosion".split(),
    *(f"magic_shoot_{code}" for code in [*MAGICS, 11400, 11600, 11700]),
    *(f"magic_explosion_{code}" for code in MAGICS),
    *(f"monster_disappear_{kind}" for kind in range(1, 37)),
]


def rms(signal):
    return np.sqrt(np.mean(signal**2))


class BuiltSounds(unittest.TestCase):
    """Every file that the game asks for."""

    @classmethod
    def setUpClass(cls):
        folder = Path(os.environ["DRAGONWARD_ASSETS"], "sound")
        cls.sounds = {
            name: soundfile.read(folder / f"{name}.ogg", always_2d=True)[0]
            for name in TUNES + EFFECTS
        }

    def test_nothing_clips_clicks_or_starts_late(self):
        for name, signal in self.sounds.items():
            with self.subTest(name):
                self.assertLess(np.abs(signal).max(), amplitude(-1))
                self.assertLess(np.abs(signal[[0, -1]]).max(), amplitude(-36))
                self.assertGreater(rms(signal[: samples(0.06)]), amplitude(-50))

    def test_loudness_is_even(self):
        full_scale_sine = np.sin(2 * np.pi * 997 * clock(RATE))[:, None]
        self.assertAlmostEqual(loudness(full_scale_sine, whole=True), 0, delta=0.2)
        for name, signal in self.sounds.items():
            with self.subTest(name):
                target, slack = (-17, 0.5) if name in TUNES else (-18, 4)
                self.assertAlmostEqual(loudness(signal, name in TUNES), target, delta=slack)

    def test_tunes_loop_without_a_gap(self):
        edge = samples(0.05)
        for name in TUNES:
            with self.subTest(name):
                tune = self.sounds[name]
                self.assertGreaterEqual(len(tune), samples(40))
                self.assertLess(np.abs(tune[0] - tune[-1]).max(), amplitude(-36))
                self.assertGreater(min(rms(tune[:edge]), rms(tune[-edge:])), rms(tune) / 8)


class Builder(unittest.TestCase):
    """The builder, on sources of one sound."""

    RECIPE = '[hiss]\nlayers = [{ kind = "noise", length = 0.1, pitch = 900 }]'
    SCORE = """
        level = "normal"
        tempo = 120
        beats = 4
        form = ["verse"]
        instruments.flute.program = 73
        sections.verse = { chords = "C", flute = "C5 E5 G5 -" }"""

    def build(self, sources, cache="cache"):
        """Builds {file: text} and returns the error output and the built files."""
        for name, text in sources.items():
            (self.folder / name).parent.mkdir(exist_ok=True)
            (self.folder / name).write_text(text)
        command = [sys.executable, TOOLS / "build_sounds.py", "--sources=.", "--out=out"]
        result = subprocess.run(
            [*command, "--cache", cache], cwd=self.folder, capture_output=True, text=True
        )
        self.assertEqual(result.returncode != 0, bool(result.stderr))
        return result.stderr, {path.name: path.read_bytes() for path in self.folder.glob("out/*")}

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_output_follows_the_sources_and_nothing_else(self):
        _, first = self.build({"effects/a.toml": self.RECIPE, "scores/song.toml": self.SCORE})
        self.assertEqual(set(first), {"hiss.ogg", "song.ogg"})
        self.assertEqual(self.build({}, cache="another")[1], first)
        _, edited = self.build({"effects/a.toml": self.RECIPE.replace("900", "300")})
        self.assertNotEqual(edited["hiss.ogg"], first["hiss.ogg"])
        self.assertEqual(set(self.build({"effects/a.toml": ""})[1]), {"song.ogg"})

    def test_a_broken_source_is_named(self):
        for name, text, complaint in [
            ("scores/song.toml", self.SCORE.replace("G5 -", "G5"), "verse, flute: bar 1"),
            ("effects/a.toml", "[hiss", "a.toml"),
            ("effects/a.toml", self.RECIPE.replace("pitch", "pich"), "a.toml: hiss"),
        ]:
            with self.subTest(complaint):
                errors, _ = self.build({name: text})
                (self.folder / name).unlink()
                self.assertIn(complaint, errors)


if __name__ == "__main__":
    unittest.main()
