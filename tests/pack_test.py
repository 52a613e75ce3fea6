"""The packer, run on a tiny content folder. Its argument is the bake program."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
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



def png(width, height, colour):
    """An opaque RGBA PNG whose pixel (x, y), top row first, is colour(x, y) as 0xBBGGRR."""
    rows = b"".join(b"\0" + b"".join(struct.pack("<I", colour(x, y) | 0xFF000000) for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def runs(packed):
    """The width, height and runs of a packed picture: (kind, first pixel, count, literal pixels)."""
    width, height = struct.unpack_from("<HH", packed, 4)
    at, done, found = 16, 0, []
    while at < len(packed):
        head = shift = 0
        while True:
            head |= (packed[at] & 0x7F) << shift
            shift += 7
            at += 1
            if not packed[at - 1] & 0x80:
                break
        kind, count = head & 3, head >> 2
        literals = list(struct.unpack_from(f"<{count}I", packed, at)) if kind == 0 else []
        at += 4 * len(literals)
        found.append((kind, done, count, literals))
        done += count
    return width, height, found


def unpacked(width, found):
    pixels = []
    for kind, _, count, literals in found:
        for i in range(count):
            pixels.append(literals[i] if kind == 0 else pixels[-1] if kind == 1 else pixels[-width])
    return pixels


class BakeTest(unittest.TestCase):
    STRIP_ROWS = 32

    def bake(self, width, height, colour):
        run = subprocess.run([BAKE], input=png(width, height, colour), capture_output=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        return runs(run.stdout)

    def test_large_pictures_unpack_strip_by_strip_and_small_ones_run_on(self):
        # Bands of colour that change every 20 rows and 50 columns: repeats and row copies that would cross the edges of
        # strips, and runs of one colour over whole strips at the top.
        def colour(x, y):
            return 0 if y < 40 else ((x // 50 + y // 20) % 4) * 0x3F2A15

        for width, height, in_strips in [(701, 100, True), (40, 701, True), (40, 100, False)]:
            with self.subTest(width=width, height=height):
                baked_width, baked_height, found = self.bake(width, height, colour)
                self.assertEqual((baked_width, baked_height), (width, height))
                expected = [colour(x, y) | 0xFF000000 for y in reversed(range(height)) for x in range(width)]
                self.assertEqual(unpacked(width, found), expected)
                strip = width * self.STRIP_ROWS

                def alone(kind, first, count):
                    looks_back = [0, 1, width][kind]
                    return first % strip >= looks_back and first % strip + count <= strip

                self.assertEqual(all(alone(kind, first, count) for kind, first, count, _ in found), in_strips)


unittest.main()
