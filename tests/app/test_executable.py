"""The built executables, run as a player or a script runs them: tindrel against
tindrel-backend on loopback, each over fresh temporary folders. Every process
is given a generous time limit; one that outlives it is killed and fails the
test (a hang, not a slow run).

    python3 test_executable.py --game BIN --backend BIN --content DIR [--ui-demo BIN]
"""

import argparse
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

# Seconds any one process may take.
LIMIT = 120
APP_ID = "1"
# A development key of the local backend only.
APP_KEY = "executable-test-key"

BINARIES = argparse.Namespace(game=None, backend=None, content=None, ui_demo=None)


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


class Game:
    """One run of tindrel --headless with its log in a file."""

    def __init__(self, folder, arguments, environment=None):
        self.log_file = folder / f"game-{time.monotonic_ns()}.log"
        env = dict(os.environ, TINDREL_WEBAPI_KEY=APP_KEY)
        env.update(environment or {})
        with open(self.log_file, "w") as log:
            self.process = subprocess.Popen([BINARIES.game, "--headless", "--content", BINARIES.content, *arguments],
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

    def play(self, backend, *arguments, environment=None):
        game = Game(self.folder, ["--backend", backend.address + "/", *arguments], environment)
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


class RunCommand(unittest.TestCase):
    def test_the_run_command_ends_with_one_line_that_says_it_worked(self):
        run_game = pathlib.Path(__file__).resolve().parents[2] / "tools" / "run-game"
        build = pathlib.Path(BINARIES.game).parent
        result = subprocess.run(["bash", str(run_game), "--prebuilt", str(build)], capture_output=True, text=True,
                                timeout=LIMIT, env=dict(os.environ, RUN_GAME_FRAMES="300"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertTrue(result.stdout.splitlines()[-1].startswith("run-game: it worked: "), result.stdout)
        # Every step the loading started is in the log.
        self.assertIn("[LoadingProcessor] Do process: ", result.stderr)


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
    known, rest = parser.parse_known_args()
    vars(BINARIES).update(vars(known))
    unittest.main(argv=[sys.argv[0], *rest])
