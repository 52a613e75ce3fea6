"""Includes point down: app, the features, the foundation, the platform. Only the platform includes libraries other
than fmt, GLM and the standard library, and nothing in src/ knows the test rig."""
import pathlib
import re
import sys
import unittest

SOURCES = pathlib.Path(__file__).resolve().parent.parent / "src"
FOUNDATION = {"core", "net", "resources", "ui"}
LEVELS = {"app": 3, "platform": 0, **{folder: 1 for folder in FOUNDATION}}
FEATURE_LEVEL = 2
OWN_INCLUDE = re.compile(r'#include "([a-z_]+)/')
SYSTEM_INCLUDE = re.compile(r"#include <([^>]+)>")
RIG_FOLDERS = ("standin/", "journey/", "bench/")
# The C++ library's headers have no extension; these are the other headers everyone may use.
SHARED_LIBRARIES = ("fmt/", "glm/")


def level(folder):
    return LEVELS.get(folder, FEATURE_LEVEL)


def includes():
    """(including folder, file, included path, quoted) for every include below src/."""
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(SOURCES).parts[0]
        for line in path.read_text(encoding="utf-8").splitlines():
            if match := OWN_INCLUDE.match(line):
                yield folder, path, match.group(1) + "/", True
            elif match := SYSTEM_INCLUDE.match(line):
                yield folder, path, match.group(1), False


def is_standard(header):
    return "." not in header and "/" not in header


class LayersTest(unittest.TestCase):
    def test_includes_point_down(self):
        folders = {path.name for path in SOURCES.iterdir() if path.is_dir()}
        upward = [
            f"{path.relative_to(SOURCES)} includes {included}"
            for folder, path, included, quoted in includes()
            if quoted and included.rstrip("/") in folders and level(included.rstrip("/")) > level(folder)
        ]
        self.assertEqual(upward, [])

    def test_only_the_platform_includes_libraries(self):
        foreign = [
            f"{path.relative_to(SOURCES)} includes <{included}>"
            for folder, path, included, quoted in includes()
            if not quoted and folder != "platform" and not is_standard(included) and
            not included.startswith(SHARED_LIBRARIES)
        ]
        self.assertEqual(foreign, [])

    def test_nothing_knows_the_rig(self):
        knowing = [
            f"{path.relative_to(SOURCES)} includes {included}"
            for _, path, included, quoted in includes() if quoted and included.startswith(RIG_FOLDERS)
        ]
        self.assertEqual(knowing, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
