"""The packer, run on a tiny content folder. Its argument is the bake program."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BAKE = sys.argv.pop()
CONTENT = {
    "ui/texts/a.tsv": "1\tOK\t好\t好\tĐược\n",
    "ui/art/Kit/dot.svg": '<svg viewBox="0 0 4 4"><circle r="2" fill="url(#gold)"/></svg>',
    "ui/layouts/Box.xml": '<Node>\n<Image sprite="Kit/dot"/><Text text="1"/></Node>',
    "ui/rows.gen.py": "from size import SIZE\ndef generate(out):\n    out('skills/1.json', str([SIZE]))\n",
    "lib/size.py": "SIZE = 1\n",
}


class PackTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write(CONTENT)
        self.write({name: (ROOT / "content" / name).read_text() for name in ("ui/palette.svg", "core/GameConfig.json")})

    def write(self, files):
        for name, text in files.items():
            (self.folder / "content" / name).parent.mkdir(parents=True, exist_ok=True)
            (self.folder / "content" / name).write_text(text)

    def pack(self):
        options = [f"--{name}={self.folder / name}" for name in ("content", "out", "cache")]
        return subprocess.run([sys.executable, "-B", ROOT / "tools/pack/pack.py", *options, f"--bake={BAKE}"],
                              capture_output=True, text=True, env={"PATH": "/usr/bin:/bin"})

    def packed(self):
        self.assertEqual(self.pack().stderr, "")
        return {path.name: path.read_bytes() for path in (self.folder / "out").rglob("*") if path.is_file()}

    def test_is_deterministic_and_follows_imports(self):
        first = self.packed()
        shutil.rmtree(self.folder / "out")
        shutil.rmtree(self.folder / "cache")
        self.assertEqual(first, self.packed())
        self.write({"lib/size.py": "SIZE = 22\n"})
        changed = {name for name, data in self.packed().items() if data != first[name]}
        self.assertEqual(changed, {"skill", "ab", "qzvVer"})

    def test_faults_name_their_file_and_line(self):
        for name, text in [
            ("ui/layouts/Box.xml", '<Node>\n<Image sprite="Kit/none"/></Node>'),
            ("ui/layouts/Box.xml", '<Node>\n<Text text="2"/></Node>'),
            ("ui/layouts/Box.xml", '<Node>\n<Use template="None"/></Node>'),
            ("ui/layouts/Box.xml", '<Node>\n<Use template="Box"/></Node>'),
            ("ui/layouts/Box.xml", "<Node>\n<Text></Node>"),
            ("ui/texts/a.tsv", "#\n1\tOpen the gate\t开门\t開門\tOpen the gate\n"),
        ]:
            with self.subTest(text):
                self.write({**CONTENT, name: text})
                run = self.pack()
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"{name}:2", run.stderr)


unittest.main()
