"""Finds the content's files and runs its scripts.

A generator (name.gen.py) gives any number of sources; a table script (tables/Name.py) gives the rows of one table. Each
runs in a process of its own, and its output is kept until a file that it imported or read changes.
"""

import json
import os
import pickle
import runpy
import subprocess
import sys
from pathlib import Path

from common import PackError, Source, digest


def collect(content, cache, pool):
    """Every source, in a fixed order."""
    files = sorted(path for path in content.glob("*/**/*") if path.is_file() and "__pycache__" not in path.parts)
    files = [path for path in files if path.relative_to(content).parts[0] != "lib"]
    jobs = {path: pool.submit(_generated, path, content, cache) for path in files if _is_script(path, content)}
    sources = []
    for path in files:
        origin = str(path.relative_to(content.parent))
        if path in jobs:
            sources += [Source(name, data, f"{origin} ({name})") for name, data in jobs[path].result()]
        elif path.suffix != ".py":
            sources.append(Source("/".join(path.relative_to(content).parts[1:]), path.read_bytes(), origin))
    return sources


def _is_script(path, content):
    in_tables = path.relative_to(content).parts[1] == "tables"
    return path.name.endswith(".gen.py") or (in_tables and path.suffix == ".py" and b"\ndef rows(" in path.read_bytes())


def _state(path):
    if path.is_dir():
        return sorted(name for name in os.listdir(path) if name != "__pycache__")
    return path.read_bytes() if path.exists() else None


def _generated(script, content, cache):
    def output_key(inputs):
        return digest(inputs_key, *inputs, *(_state(content / name) for name in inputs))

    inputs_key = digest(Path(__file__).read_bytes(), script.relative_to(content), script.read_bytes())
    known_inputs = cache.find(inputs_key)
    output = known_inputs and cache.find(output_key(json.loads(known_inputs)))
    if output:
        return pickle.loads(output)
    run = subprocess.run([sys.executable, "-B", __file__, content, script], capture_output=True,
                         env={**os.environ, "PYTHONHASHSEED": "0"})
    if run.returncode != 0:
        raise PackError(f"{script.relative_to(content.parent)}: failed\n{run.stderr.decode()}")
    inputs, files = pickle.loads(run.stdout)
    cache.store(output_key(inputs), pickle.dumps(files))
    cache.store(inputs_key, json.dumps(inputs).encode())
    return files


def _run_script(content, script):
    """In the script's own process: gives the content files that it used, and what it made."""
    used, files = set(), []

    def note_use(event, arguments):
        if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, Path)):
            # The importer lists whole folders; what it really imports is noted below.
            if not sys._getframe(1).f_code.co_filename.startswith("<frozen importlib"):
                used.add(arguments[0])

    def out(name, data):
        files.append((name, data.encode() if isinstance(data, str) else bytes(data)))

    sys.path[:1] = [str(script.parent), str(content / "lib")]
    del sys.modules["common"]
    sys.addaudithook(note_use)
    members = runpy.run_path(str(script))
    if script.name.endswith(".gen.py"):
        members["generate"](out)
    else:
        out(f"tables/{script.stem}.json", json.dumps(list(members["rows"]()), ensure_ascii=False))
    used.update(getattr(module, "__file__", None) or "/" for module in list(sys.modules.values()))
    paths = [Path(name).absolute() for name in list(used)]
    return sorted(str(path.relative_to(content)) for path in paths if path.is_relative_to(content)), files


if __name__ == "__main__":
    channel, sys.stdout = sys.stdout.buffer, sys.stderr
    channel.write(pickle.dumps(_run_script(Path(sys.argv[1]), Path(sys.argv[2]))))
