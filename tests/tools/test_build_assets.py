"""Runs the asset builder on a tiny set of sources."""

import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "build_assets.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


def square(color, attributes='data-sheet="things"', side=40):
    """Returns a source that is clear but for a square of 10 at (20, 5)."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="30" {attributes}>'
        f'<rect x="20" y="5" width="10" height="10" fill="{color}"/></svg>'
    )


class BuildAssetsTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, path, text):
        file = self.root / "sources" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)
        return file

    def build(self, succeeds=True):
        places = [f"--{name}={self.root / name}" for name in ("sources", "out", "cache")]
        places.append(f"--levels={self.root / 'sources/levels'}")
        command = [sys.executable, "-B", BUILDER, "--no-sound", *places]
        result = subprocess.run(command, capture_output=True, text=True)
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def frame(self, name):
        """Returns a frame's record, and the whole picture as the game puts it together."""
        sheet = plistlib.loads((self.root / "out/image/things.plist").read_bytes())
        record = sheet["frames"][name]
        x, y = record["x"], record["y"]
        with Image.open(self.root / "out/image" / sheet["metadata"]["textureFileName"]) as texture:
            part = texture.crop((x, y, x + record["width"], y + record["height"]))
        whole = Image.new("RGBA", (record["fullWidth"], record["fullHeight"]))
        whole.paste(part, (record["trimLeft"], record["trimTop"]))
        return record, whole

    def test_frames_come_back_whole_and_only_bars_stay_untrimmed(self):
        self.write("art/a/box.svg", square("red"))
        self.write("art/a/bar.svg", square("blue", 'data-sheet="things" data-trim="no"'))
        self.build()
        for name, color, width in (("box.png", RED, 12), ("bar.png", BLUE, 40)):
            record, picture = self.frame(name)
            self.assertEqual((record["width"], picture.size), (width, (40, 30)))
            self.assertEqual(picture.getbbox(), (20, 5, 30, 15))
            self.assertEqual(picture.getpixel((20, 5)), color)

    def test_a_change_redraws_what_imports_or_embeds_it_and_nothing_else(self):
        self.write("art/a/other.svg", square("red"))
        self.write("art/a/part.svg", square("red", ""))
        self.write("art/a/inks.py", f"SOURCE = {square('red')!r}")
        self.write(
            "art/b/user.py",
            "from art import kit\nfrom a.inks import SOURCE\n"
            "kit.frame('imported', 'things', lambda: SOURCE)\n"
            "kit.frame('embedded', 'things', lambda: kit.source('a/part.svg'))",
        )
        self.build()
        for path, text, name in (
            ("art/a/part.svg", square("blue", ""), "embedded.png"),
            ("art/a/inks.py", f"SOURCE = {square('blue')!r}", "imported.png"),
        ):
            self.write(path, text)
            self.assertIn("drawing 1/1", self.build())
            self.assertEqual(self.frame(name)[1].getpixel((25, 10)), BLUE)
        self.assertEqual(self.build(), "")

    def test_a_change_of_game_data_redraws_what_reads_it(self):
        level = self.write("levels/first.json", square("red"))
        self.write(
            "art/a/reader.py",
            "from art import kit\n"
            f"kit.frame('read', 'things', lambda: open({str(level)!r}).read())",
        )
        self.build()
        self.write("levels/first.json", square("blue"))
        self.build()
        self.assertEqual(self.frame("read.png")[1].getpixel((25, 10)), BLUE)

    def test_outputs_follow_the_sources(self):
        picture = self.write("art/a/box.svg", square("red"))
        self.write("json/table.json", "[1]")
        self.build()
        (self.root / "out/json/table.json").unlink()
        self.build()
        self.assertEqual((self.root / "out/json/table.json").read_text(), "[1]")
        picture.unlink()
        self.build()
        self.assertEqual(list((self.root / "out/image").iterdir()), [])

    def test_a_bad_source_stops_the_build_with_its_name(self):
        for name, text in (
            ("unclosed.svg", square("red")[:-3]),
            ("huge.svg", square("red", 'data-sheet="things" data-trim="no"', side=2050)),
            ("raises.py", "1 / 0"),
        ):
            with self.subTest(name):
                source = self.write(f"art/a/{name}", text)
                self.assertIn(source.stem, self.build(succeeds=False))
                source.unlink()


if __name__ == "__main__":
    unittest.main()
