"""The built executables, run as a player or a script runs them: tindrel against
tindrel-backend on loopback, each over fresh temporary folders. Every process
is given a generous time limit; one that outlives it is killed and fails the
test (a hang, not a slow run).

    python3 test_executable.py --game BIN --backend BIN --content DIR [--ui-demo BIN] [--window]

--window: the game was built with its window (SDL), so the windowed runs are tried too,
on SDL's offscreen driver.
"""

import argparse
import json
import os
import pathlib
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

# Seconds any one process may take.
LIMIT = 120
APP_ID = "1"
# A development key of the local backend only.
APP_KEY = "executable-test-key"

BINARIES = argparse.Namespace(game=None, backend=None, content=None, ui_demo=None, window=False)
RUN_GAME = pathlib.Path(__file__).resolve().parents[2] / "tools" / "run-game"
# The colour the window draws under every screen (WindowFrames::Background).
BACKGROUND = (24, 32, 48, 255)
SUMMARY_PREFIX = "[tindrel] Summary: "


def wait_for(predicate, process, what):
    """Polls until predicate() holds; fails when the process ends first or the limit passes."""
    deadline = time.monotonic() + LIMIT
    while not predicate():
        if process.poll() is not None:
            raise AssertionError(f"the process ended (exit {process.returncode}) before {what}")
        if time.monotonic() > deadline:
            raise AssertionError(f"no {what} within {LIMIT} s")
        time.sleep(0.05)


def finish(process):
    """The exit code; a process still running after the limit is killed and fails the test."""
    try:
        return process.wait(timeout=LIMIT)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        raise AssertionError(f"the process did not end within {LIMIT} s")


class Backend:
    """tindrel-backend on a free loopback port over a fresh database in `folder`."""

    def __init__(self, folder):
        self.folder = folder
        self.port_file = folder / "backend.port"
        self.log_file = folder / "backend.log"

    def __enter__(self):
        with open(self.port_file, "w") as port, open(self.log_file, "w") as log:
            self.process = subprocess.Popen(
                [BINARIES.backend, "--host", "127.0.0.1", "--port", "0", "--db", str(self.folder / "backend.db"),
                 "--app-id", APP_ID, "--content", BINARIES.content],
                stdout=port, stderr=log, env=dict(os.environ, TINDREL_BACKEND_KEY=APP_KEY))
        wait_for(lambda: self.port_file.read_text().endswith("\n"), self.process, "port from tindrel-backend")
        self.address = "http://127.0.0.1:" + self.port_file.read_text().strip()
        return self

    def __exit__(self, *_):
        self.process.terminate()
        finish(self.process)

    def requests(self):
        """The requests served so far, "METHOD word -> code", in order."""
        prefix = "[LocalBackend] "
        lines = []
        for line in self.log_file.read_text().splitlines():
            text = line.split(" ", 1)[-1]
            if text.startswith(prefix):
                lines.append(text[len(prefix):].rsplit(" (", 1)[0])
        return lines


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit RGBA PNG without interlacing."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise AssertionError(f"{path} is not a PNG")
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise AssertionError(f"{path}: not 8-bit RGBA without interlacing: {header}")
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - corner
                near = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                           (abs(estimate - corner), 2, corner))
                line[x] = (line[x] + near[2]) & 255
        rows.append([tuple(line[i:i + 4]) for i in range(0, stride, 4)])
        previous = line
    return width, height, rows


def summaries(text):
    """Every summary the game logged, parsed."""
    return [json.loads(line.split(SUMMARY_PREFIX, 1)[1]) for line in text.splitlines() if SUMMARY_PREFIX in line]


class Game:
    """One run of tindrel (headless unless told) with its log in a file."""

    def __init__(self, folder, arguments, environment=None, headless=True):
        self.log_file = folder / f"game-{time.monotonic_ns()}.log"
        env = dict(os.environ, TINDREL_WEBAPI_KEY=APP_KEY)
        env.update(environment or {})
        mode = ["--headless"] if headless else []
        with open(self.log_file, "w") as log:
            self.process = subprocess.Popen([BINARIES.game, *mode, "--content", BINARIES.content, *arguments],
                                            stdout=log, stderr=subprocess.STDOUT, env=env)

    def log(self):
        return self.log_file.read_text()

    def finish(self):
        return finish(self.process)


class TemporaryFolder(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory(prefix="tindrel-executable-")
        self.folder = pathlib.Path(self._folder.name)

    def tearDown(self):
        self._folder.cleanup()

    def play(self, backend, *arguments, environment=None, headless=True):
        game = Game(self.folder, ["--backend", backend.address + "/", *arguments], environment, headless)
        code = game.finish()
        self.assertEqual(code, 0, game.log())
        return game


class GameRuns(TemporaryFolder):
    def test_a_stop_signal_in_play_saves_before_the_run_ends(self):
        for number, name in ((signal.SIGTERM, "SIGTERM"), (signal.SIGINT, "SIGINT")):
            folder = self.folder / name
            folder.mkdir()
            with self.subTest(name), Backend(folder) as backend:
                # The address without its trailing slash is taken as it is meant.
                game = Game(folder, ["--backend", backend.address, "--data", str(folder / "data"),
                                     "--accept-privacy-policy"])
                wait_for(lambda: "The game scene is playable" in game.log(), game.process, "playable game scene")
                saves_before = backend.requests().count("PUT saveprogress -> 0")
                game.process.send_signal(number)
                code = game.finish()
                log = game.log()
                self.assertEqual(code, 0, log)
                received = log.find(f"[tindrel] {name} received; saving")
                self.assertGreaterEqual(received, 0, log)
                self.assertGreater(log.find("[tindrel] Saved; the run ends", received), received, log)
                self.assertGreater(backend.requests().count("PUT saveprogress -> 0"), saves_before)

    def test_a_second_signal_ends_a_save_that_hangs(self):
        with Backend(self.folder) as backend:
            game = Game(self.folder, ["--backend", backend.address, "--data", str(self.folder / "data"),
                                      "--accept-privacy-policy"])
            wait_for(lambda: "The game scene is playable" in game.log(), game.process, "playable game scene")
            # A backend that takes requests and never answers them.
            backend.process.send_signal(signal.SIGSTOP)
            try:
                game.process.send_signal(signal.SIGTERM)
                wait_for(lambda: "SIGTERM received; saving" in game.log(), game.process, "save on the way out")
                game.process.send_signal(signal.SIGINT)
                self.assertEqual(game.finish(), -signal.SIGINT, game.log())
            finally:
                backend.process.send_signal(signal.SIGCONT)

    def test_a_fresh_data_folder_without_consent_fails_at_once_saying_what_it_waits_for(self):
        with Backend(self.folder) as backend:
            game = Game(self.folder, ["--backend", backend.address + "/", "--data", str(self.folder / "data"),
                                      "--frames", "100000"])
            self.assertEqual(game.finish(), 1)
            self.assertIn("run with --accept-privacy-policy", game.log())
            self.assertEqual(backend.requests(), [])

    def test_the_default_data_folder_named_with_data_keeps_the_login(self):
        home = self.folder / "home"
        default = {"HOME": str(home), "XDG_DATA_HOME": str(home / "data")}
        with Backend(self.folder) as backend:
            # --frames counts from the start, and a loaded machine can take a few
            # seconds to reach the game scene.
            self.play(backend, "--frames", "300", "--accept-privacy-policy", environment=default)
            self.assertTrue((home / "data" / "tindrel" / "prefs.db").is_file())
            signed_up = backend.requests()
            self.assertEqual(signed_up.count("GET profile -> 0"), 1, signed_up)
            # The same folder by name: the stored consent and login token are found, so
            # neither the option nor a new sign-up is needed.
            self.play(backend, "--frames", "300", "--data", str(home / "data" / "tindrel"), environment=default)
            self.assertEqual(backend.requests().count("GET profile -> 0"), 1, backend.requests())


class BrokenSettings(TemporaryFolder):
    def test_a_settings_file_that_does_not_parse_stops_the_start_naming_it(self):
        content = self.folder / "content"
        shutil.copytree(BINARIES.content, content)
        settings = content / "WebApi" / "WebApiSettings.json"
        settings.write_text('{"AppId": 1,')
        game = Game(self.folder, ["--content", str(content), "--data", str(self.folder / "data"),
                                  "--accept-privacy-policy"])
        self.assertEqual(game.finish(), 1)
        last = game.log().splitlines()[-1]
        self.assertIn(f"The start failed: [WebApiAssets] The settings file {settings} is not valid", last)


class Scripted(TemporaryFolder):
    def test_the_summary_is_the_players_state_as_one_json_object(self):
        with Backend(self.folder) as backend:
            summary_file = self.folder / "summary.json"
            game = self.play(backend, "--data", str(self.folder / "data"), "--frames", "300",
                             "--accept-privacy-policy", "--summary", str(summary_file))
        summary = json.loads(summary_file.read_text())
        self.assertEqual(list(summary), ["soft", "softLowest", "hard", "science", "level", "hangars", "track", "tutorials"])
        for balance in ("soft", "softLowest", "hard", "science"):
            self.assertTrue(summary[balance].isdigit(), summary)
        self.assertIsInstance(summary["level"], int)
        self.assertGreaterEqual(summary["level"], 1)
        self.assertTrue(summary["hangars"], "a board has slots")
        for slot in summary["hangars"]:
            self.assertTrue(slot is None or (len(slot) == 1 and list(slot)[0] in ("unit", "box")
                                             and isinstance(list(slot.values())[0], int)), summary)
        self.assertTrue(all(isinstance(level, int) for level in summary["track"]), summary)
        self.assertTrue(all(isinstance(name, str) for name in summary["tutorials"]), summary)
        # The log's last line is the same summary.
        self.assertEqual(summaries(game.log())[-1], summary)

    def test_a_step_naming_no_shown_element_or_a_bad_step_file_fails_the_run_with_one_line(self):
        steps = self.folder / "steps.json"
        cases = (
            ('[{"after": 1, "click": "NoSuchElement"}]', 'no element named "NoSuchElement" is on screen'),
            ('[{"after": 1, "click": "A", "drag": ["A", "B"]}]', 'step 1 must have one of "click" and "drag"'),
            ('{"after": 1}', "the step file must be a list of steps"),
        )
        with Backend(self.folder) as backend:
            for text, message in cases:
                with self.subTest(text):
                    steps.write_text(text)
                    game = Game(self.folder, ["--backend", backend.address, "--data", str(self.folder / "data"),
                                              "--frames", "300", "--accept-privacy-policy", "--input", str(steps)])
                    self.assertEqual(game.finish(), 1, game.log())
                    self.assertIn(message, game.log().splitlines()[-1])


class Window(TemporaryFolder):
    def setUp(self):
        if not BINARIES.window:
            self.skipTest("the game was built without its window")
        super().setUp()

    def test_a_screenshot_of_the_game_on_the_offscreen_driver(self):
        shot = self.folder / "menu.png"
        with Backend(self.folder) as backend:
            game = self.play(backend, "--data", str(self.folder / "data"), "--frames", "240",
                             "--accept-privacy-policy", "--screenshot", str(shot),
                             environment={"SDL_VIDEODRIVER": "offscreen"}, headless=False)
        self.assertIn(f"[tindrel] Frame 240 is drawn into {shot}", game.log())
        width, height, rows = read_png(shot)
        self.assertEqual((width, height), (720, 1280))
        # (x, y from the top, colour, what is there). By frame 240 a new player is
        # in the game, where the tutorial's first tip shows its panel over the
        # guide's own backdrop, dark blue from top to bottom.
        expected = (
            (5, 5, (42, 57, 84, 255), "the top left corner"),
            (714, 1274, (22, 32, 47, 255), "the bottom right corner"),
            (360, 640, (244, 235, 217, 255), "the tip's panel in the middle"),
        )
        for x, y, colour, what in expected:
            with self.subTest(what):
                self.assertEqual(rows[y][x], colour)

    def test_a_new_player_at_the_window_sees_the_privacy_policy_until_they_accept_it(self):
        shot = self.folder / "menu.png"
        with Backend(self.folder) as backend:
            # No consent given: the menu waits on the player's press.
            game = self.play(backend, "--data", str(self.folder / "data"), "--frames", "120", "--screenshot", str(shot),
                             environment={"SDL_VIDEODRIVER": "offscreen"}, headless=False)
        self.assertIn(f"[tindrel] Frame 120 is drawn into {shot}", game.log())
        width, height, rows = read_png(shot)
        self.assertEqual((width, height), (720, 1280))
        expected = (
            (360, 600, (244, 235, 217, 255), "the policy's panel"),
            (250, 700, (255, 255, 255, 255), "the link button"),
            (200, 860, (66, 162, 77, 255), "the Accept button"),
            (5, 5, (42, 57, 84, 255), "the menu's background at the top"),
        )
        for x, y, colour, what in expected:
            with self.subTest(what):
                self.assertEqual(rows[y][x], colour)


class RunCommand(unittest.TestCase):
    def run_game(self, *arguments, data_home):
        build = pathlib.Path(BINARIES.game).parent
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        # The scripted session has its own CTest entry; these runs only start, play and stop.
        environment.update(RUN_GAME_FRAMES="300", RUN_GAME_SESSION="", XDG_DATA_HOME=str(data_home))
        result = subprocess.run(["bash", str(RUN_GAME), *arguments, "--prebuilt", str(build)], capture_output=True,
                                text=True, timeout=LIMIT, env=environment)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertTrue(result.stdout.splitlines()[-1].startswith("run-game: it worked: "), result.stdout)
        self.assertIn("running headless for 300 frames", result.stdout)
        return result

    def test_the_run_command_shows_the_players_lines_and_ends_with_one_that_says_it_worked(self):
        with tempfile.TemporaryDirectory(prefix="tindrel-run-game-") as folder:
            result = self.run_game("--fresh", data_home=pathlib.Path(folder) / "data")
            # --fresh keeps nothing in the user's data directory.
            self.assertFalse((pathlib.Path(folder) / "data").exists())
        lines = result.stderr.splitlines()
        self.assertTrue(any("[tindrel] Loading step " in line and "progress" in line for line in lines), lines)
        self.assertTrue(any("[tindrel] The game scene is playable after " in line for line in lines), lines)
        self.assertEqual(len(summaries(result.stderr)), 1, lines)
        # The rest of the log is not the player's to read.
        self.assertFalse([line for line in lines if not line.startswith(("info [tindrel]", "warning [tindrel]"))],
                         lines)

    def test_ctrl_c_saves_the_game_and_the_run_command_says_how_it_ended(self):
        build = pathlib.Path(BINARIES.game).parent
        environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
        # Far more frames than the test waits: only the signal ends the run.
        environment.update(RUN_GAME_FRAMES="100000", RUN_GAME_SESSION="")
        with tempfile.TemporaryDirectory(prefix="tindrel-run-game-") as folder:
            output = pathlib.Path(folder) / "output"
            with open(output, "w") as sink:
                # A terminal sends Ctrl-C to the whole foreground process group.
                process = subprocess.Popen(["bash", str(RUN_GAME), "--fresh", "--prebuilt", str(build)],
                                           stdout=sink, stderr=subprocess.STDOUT, env=environment,
                                           start_new_session=True)
            try:
                wait_for(lambda: "The game scene is playable" in output.read_text(), process, "playable game scene")
                os.killpg(process.pid, signal.SIGINT)
                code = finish(process)
            finally:
                if process.poll() is None:
                    os.killpg(process.pid, signal.SIGKILL)
            text = output.read_text()
        self.assertEqual(code, 0, text)
        self.assertIn("[tindrel] SIGINT received; saving", text)
        self.assertIn("[tindrel] Saved; the run ends", text)
        self.assertEqual(len(summaries(text)), 1, text)
        self.assertTrue(text.splitlines()[-1].startswith("run-game: it worked: "), text)

    def test_a_second_run_continues_the_first_ones_progress_and_fresh_starts_over(self):
        with tempfile.TemporaryDirectory(prefix="tindrel-run-game-") as folder:
            data_home = pathlib.Path(folder) / "data"
            kept = data_home / "tindrel"
            first = summaries(self.run_game(data_home=data_home).stderr)[-1]
            for path in (kept, kept / "local-backend"):
                self.assertEqual(path.stat().st_mode & 0o777, 0o700, path)
            database = kept / "local-backend" / "backend.db"
            # A balance only the kept backend holds for the kept player.
            with sqlite3.connect(database) as db:
                self.assertEqual(db.execute("SELECT COUNT(*) FROM players").fetchone()[0], 1)
                db.execute("UPDATE players SET hard = 4321")
            second = summaries(self.run_game(data_home=data_home).stderr)[-1]
            self.assertEqual(second["hard"], "4321", "the same player on the same backend")
            self.assertGreaterEqual(second["level"], first["level"])
            self.assertGreaterEqual(int(second["soft"]), int(first["soft"]))
            self.assertEqual(len(second["hangars"]), len(first["hangars"]))
            self.assertTrue(set(first["tutorials"]) <= set(second["tutorials"]), (first, second))
            with sqlite3.connect(database) as db:
                self.assertEqual(db.execute("SELECT COUNT(*) FROM players").fetchone()[0], 1, "no second sign-up")

            fresh = summaries(self.run_game("--fresh", data_home=data_home).stderr)[-1]
            self.assertNotEqual(fresh["hard"], "4321", "a new player")
            with sqlite3.connect(database) as db:
                self.assertEqual(db.execute("SELECT hard FROM players").fetchall(), [(4321,)],
                                 "--fresh leaves the kept progress as it is")


class Usage(unittest.TestCase):
    def test_help_prints_the_usage_and_exits_0(self):
        for binary, name in ((BINARIES.game, "tindrel"), (BINARIES.ui_demo, "tindrel-ui-demo")):
            if binary is None:
                continue
            with self.subTest(name):
                result = subprocess.run([binary, "--help"], capture_output=True, text=True, timeout=LIMIT)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout.startswith(f"usage: {name} "), result.stdout)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--backend", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--ui-demo", dest="ui_demo")
    parser.add_argument("--window", action="store_true")
    known, rest = parser.parse_known_args()
    vars(BINARIES).update(vars(known))
    unittest.main(argv=[sys.argv[0], *rest])
