"""The client as separate processes, against a stand-in in another. Its argument is the folder of the programs."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(sys.argv.pop())

RENAME_AND_MUTE = """
enter
tap m_PlayerInfo
tap m_ChangeBtn
type m_PlayerNameInput "Rowan"
tap m_ChangeNameBtn
text m_PlayerName "Rowan"
tap m_CloseBtn
tap m_Setting
tap mMusicBtn
shown mMusicForbid
key F11
full-screen
"""
IS_REMEMBERED = """
full-screen
enter
tap m_Setting
text m_PlayerName "Rowan"
shown mMusicForbid
"""
# The keyring's login cannot be read, so another player plays.
IS_ANOTHER_PLAYER = """
enter
tap m_Setting
text m_PlayerName "Lampwright"
"""
IS_A_STRANGER = """
windowed 1280 720
enter
tap m_Setting
text m_PlayerName "Lampwright"
hidden mMusicForbid
"""


class SeparateRunsTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.keyring = self.folder / "test.keyring"
        command = [PROGRAMS / "standin", "--port", "0", "--player", "veteran"]
        standin = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(standin.terminate)
        port = int(standin.stdout.readline().rsplit(":", 1)[1])
        (self.folder / "config.json").write_text(json.dumps({"ip": "127.0.0.1", "port": port}))

    def play(self, data, steps, keyring=None):
        """One process, whose keyring is libsecret's file backend. A folder in place of that file puts the keyring out
        of reach."""
        (self.folder / "run.journey").write_text(steps)
        backend = {
            "SECRET_BACKEND": "file",
            "SECRET_FILE_TEST_PATH": str(keyring or self.keyring),
            "SECRET_FILE_TEST_PASSWORD": "test",
            # That backend leaks a string at each store, in any program. The other sanitizer checks stay on.
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        command = [PROGRAMS / "journey", "--config", "config.json", "--data", data, "--shots", "shots", "run.journey"]
        subprocess.run(command, cwd=self.folder, env=os.environ | backend, check=True)

    def test_each_data_folder_keeps_its_own_login_in_the_keyring(self):
        self.play("first", RENAME_AND_MUTE)
        self.play("second", IS_A_STRANGER)
        self.play("./first/", IS_REMEMBERED)
        self.assertTrue(self.keyring.exists())
        self.assertEqual(list(self.folder.glob("*/credentials.json")), [])
        self.assertFalse({"acc", "pwd"} & json.loads((self.folder / "first/settings.json").read_text()).keys())

    def test_a_keyring_out_of_reach_keeps_the_login_that_it_holds(self):
        self.play("data", RENAME_AND_MUTE)
        self.play("data", IS_ANOTHER_PLAYER, keyring=self.folder)
        self.assertEqual(list(self.folder.glob("*/credentials.json")), [])
        self.play("data", IS_REMEMBERED)

    def test_without_a_keyring_the_login_is_kept_in_a_file(self):
        self.play("data", RENAME_AND_MUTE, keyring=self.folder)
        self.assertEqual(list(self.folder.glob("*/credentials.json")), [self.folder / "data/credentials.json"])
        self.play("data", IS_REMEMBERED, keyring=self.folder)

    def test_damaged_files_do_not_stop_the_start(self):
        data = self.folder / "data"
        data.mkdir()
        for name in ("settings.json", "credentials.json", "qzvVer", "ab", "table", "st.info"):
            (data / name).write_bytes(b'{"\xff\x00[')
        self.play("data", 'allow "loadPayinfo Exception"' + IS_A_STRANGER + "stored st.info.damaged")

    def test_a_broken_configuration_ends_the_client_with_a_message(self):
        (self.folder / "config.json").write_text('{"port": ')
        command = [PROGRAMS / "lanternkeep", "--config", "config.json", "--data", "data"]
        offscreen = os.environ | {"SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"}
        run = subprocess.run(command, cwd=self.folder, env=offscreen, capture_output=True, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertIn("The GameConfig cannot be used: config.json is not valid", run.stderr)


if __name__ == "__main__":
    unittest.main()
