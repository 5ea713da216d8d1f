"""Runs the built game as a player does: the Java host, a real window, real clicks."""

import itertools
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from window_manager import ask_to_close

BUILD = Path(os.environ["DRAGONWARD_ASSETS"]).parent
PATIENCE_SECONDS = 60
CLICK_SECONDS = 0.3

# Pixels of the usual window. On the way to the first battle each has a button on one page only.
START = (568, 545)
TO_BATTLE = (982, 590)
FIRST_LEVEL = (176, 310)
# The bubbles of the tutorial.
HINTS = ((911, 320), (1006, 490))
# Two points of the road on which the first monsters come, where the dragon's shots meet them.
ROAD = ((688, 90), (648, 165))
# Dropped before the first monster is in, the bomb is wasted; then the shots on the road do it.
BOMB = (1076, 578)


class HostTest(unittest.TestCase):
    """A private X server and a fresh home for each test."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="drägon ward ")))
        self.game = None
        self.data = self.home / ".local/share/dragonward"
        server = self.spawn(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1024x24"],
            stderr=subprocess.DEVNULL,
        )
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.home),
            "DISPLAY": ":" + server.stdout.readline().strip(),
            "SDL_AUDIODRIVER": "dummy",
        }

    def spawn(self, command, **settings):
        """Starts a process that does not outlive the test."""
        process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, **settings)
        self.enterContext(process)
        self.addCleanup(process.terminate)
        return process

    def launch(self, *options, build=BUILD, **environment):
        """Starts the game, with both of its outputs in one pipe."""
        command = [build / "dragonward", *options]
        return self.spawn(command, env=self.environment | environment, stderr=subprocess.STDOUT)

    def start(self, *options, **environment):
        """Launches the game and waits until it is up."""
        self.game = self.launch(*options, **environment)
        self.await_log("[CAnalytics::start]")
        return self.game

    def finish(self, game):
        """The exit status and the lines that reached the terminal."""
        output, _ = game.communicate(timeout=PATIENCE_SECONDS)
        return game.returncode, output.splitlines()

    def read_log(self):
        log = self.data / "game.log"
        return log.read_text() if log.exists() else ""

    def await_log(self, text):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while text not in self.read_log():
            if self.game.poll() is not None:
                self.fail(f"the game ended early: {self.finish(self.game)}")
            self.assertLess(time.monotonic(), deadline, f"no {text} in:\n{self.read_log()}")
            time.sleep(0.02)

    def on_window(self, *commands):
        """Runs xdotool commands, in which %1 is the game's window."""
        search = ["xdotool", "search", "--class", "dragonward"]
        words = " ".join(commands).split()
        return subprocess.check_output(search + words, env=self.environment, text=True)

    def click(self, x, y):
        """Presses the left button at a pixel of the window."""
        self.on_window(f"mousemove --window %1 {x} {y}")
        subprocess.check_call(["xdotool", "click", "1"], env=self.environment)

    def click_until(self, text, *pixels):
        """Goes on clicking the pixels in turn, as nothing says when a page is ready for it."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        for pixel in itertools.cycle(pixels):
            if text in self.read_log():
                return
            self.assertLess(time.monotonic(), deadline, f"no {text} in:\n{self.read_log()}")
            self.click(*pixel)
            time.sleep(CLICK_SECONDS)

    def close_window(self):
        ask_to_close(self.environment["DISPLAY"], int(self.on_window()))

    def assert_refuses(self, game, advice):
        status, lines = self.finish(game)
        self.assertNotEqual(status, 0)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(advice, lines[0])

    def test_clicks_land_right_at_any_window_size_and_closing_quits_quietly(self):
        game = self.start()
        self.assertIn("1136x640", self.on_window("getwindowgeometry"))
        self.click(100, 40)
        self.await_log("touch at 100, 600")

        # Half the size, between bars of 140 pixels above and below.
        self.on_window("windowsize --sync %1 568 600")
        self.await_log("the surface is 568x600")
        self.click(400, 160)
        self.await_log("touch at 800, 600")

        self.close_window()
        self.assertEqual(self.finish(game), (0, []))

    def test_a_new_player_clicks_through_to_a_battle_and_the_gains_are_saved(self):
        game = self.start()
        self.click_until("[CAnalytics::startLevel] 1_1", START, TO_BATTLE, FIRST_LEVEL)
        self.click_until("m_iAllDestoryMonster", *HINTS, *ROAD, BOMB)
        self.close_window()
        self.assertEqual(self.finish(game), (0, []))

        save = json.loads((self.data / "udata.js").read_text())
        self.assertGreater(save["DATA_USER_GOLD_COUNT"], 0)
        self.assertGreater(save["DATA_USER_ALL_DESTORY_MONSTER"], 0)

    def test_escape_and_the_menu_key_reach_the_scene(self):
        self.start()
        self.click(100, 40)  # With no window manager, keys go to the window under the pointer.
        self.await_log("touch at")
        for key, line in (("Menu", "keyMenuClicked"), ("Escape", "keyBackClicked")):
            self.assertNotIn(line, self.read_log())
            subprocess.check_call(["xdotool", "key", key], env=self.environment)
            self.await_log(line)

    def test_minimising_is_the_background_where_the_game_can_still_be_closed(self):
        game = self.start()
        self.on_window("windowunmap --sync")
        self.await_log("[CAnalytics::enterBackground]")
        self.on_window("windowmap --sync")
        self.await_log("[CAnalytics::enterForeground]")
        self.on_window("windowunmap --sync")
        self.close_window()
        self.assertEqual(self.finish(game), (0, []))

    def test_a_launch_begins_the_log_anew_and_a_signal_is_an_orderly_quit(self):
        self.data = self.home / "elsewhere"
        self.data.mkdir()
        (self.data / "game.log").write_text("yesterday\n")
        game = self.start("--data-dir", self.data, "--edition", "2")
        game.terminate()
        self.assertEqual(self.finish(game)[1], [])

        self.assertNotIn("yesterday", self.read_log())
        self.assertIn("channel=desktop2", self.read_log())
        self.assertIn("[CGameDelegate::onEnd]", self.read_log())

    def test_without_a_sound_device_it_says_one_line_and_runs(self):
        game = self.start(SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-device")
        self.close_window()
        status, lines = self.finish(game)
        self.assertEqual((status, len(lines)), (0, 1), lines)
        self.assertIn("runs silent", lines[0])

    def test_a_second_copy_on_the_same_folder_is_refused_and_spares_the_log(self):
        self.start()
        self.assert_refuses(self.launch(), "already running")
        self.assertIn("[CAnalytics::start]", self.read_log())

    def test_each_obstacle_gets_one_line_of_advice(self):
        obstacles = [
            (["--fast"], {}, "unknown option --fast"),
            (["--size", "0x640"], {}, "--size takes"),
            (["--edition", "4"], {}, "--edition takes"),
            (["--music"], {}, "--music takes"),
            (["--data-dir", "/dev/null/saves"], {}, "cannot write to /dev/null/saves"),
            ([], {"DISPLAY": ""}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2 is not available"),
        ]
        for options, environment, advice in obstacles:
            with self.subTest(advice):
                self.assert_refuses(self.launch(*options, **environment), advice)

    def test_missing_packaged_files_get_one_line_of_advice(self):
        for name in ("dragonward", "dragonward.jar"):
            shutil.copy(BUILD / name, self.home)
        self.assert_refuses(self.launch(build=self.home), "run ./play")

        for name in ("json/magic.js", "sound/logo.ogg"):
            shutil.copytree(BUILD / "assets", self.home / "assets", dirs_exist_ok=True)
            (self.home / "assets" / name).unlink()
            self.assert_refuses(self.launch(build=self.home), f"{name} is missing; run ./play")

    def test_the_library_exports_only_its_jni_entries(self):
        command = ["nm", "-D", "--defined-only", "--just-symbols", BUILD / "libdragonward.so"]
        symbols = subprocess.check_output(command, text=True).split()
        self.assertEqual([name for name in symbols if not name.startswith("Java_")], ["JNI_OnLoad"])
