#!/usr/bin/env python3
"""Fails when an #include points up the layers.

Every C++ file of the repository belongs to one layer by its path, and so does every file it
includes. A layer includes only itself and the layers below it:

    tools/, tests/, bench/                          everything, but the tests of a layer below the
                                                    game only what that layer may, and tests/
    game: Classes/GameScene, app, menus,             toolkit, start scene and below
          collection, online, tutorial
    toolkit: ui, Classes/GameEffects                 store and below
    start scene: store/VarnStart*                    store and below (the whole engine)
    store                                            data, engine core
    battle core: Classes/BattleCore                  data, engine core
    data                                             engine core
    engine sdl (the drawing backend)                 engine media and core
    engine media, engine net                         engine core
    engine core

A call that must go up crosses through a seam the app connects at launch (app/VarnLaunchSeams).
A folder of sources missing from the table is an error too: a new folder gets its place here.

Usage: tools/check-layers.py [repository root]
"""

import pathlib
import re
import subprocess
import sys

# (layer, path prefixes); the first match wins, so the narrower prefixes come first.
LAYERS = [
    ("engine core", ["engine/platform/", "engine/base/", "engine/nodes/", "engine/actions/",
                     "engine/scheduler/", "engine/director/", "engine/touch/", "engine/application/"]),
    ("engine media", ["engine/render/", "engine/ui/", "engine/draw/", "engine/layout/", "engine/armature/",
                      "engine/audio/"]),
    ("engine sdl", ["engine/sdl/"]),
    ("engine net", ["engine/network/"]),
    ("data", ["data/"]),
    ("start scene", ["store/VarnStart"]),
    ("store", ["store/"]),
    ("battle core", ["Classes/BattleCore/"]),
    ("toolkit", ["ui/", "Classes/GameEffects/"]),
    ("game", ["Classes/GameScene/", "app/", "menus/", "collection/", "online/", "tutorial/"]),
    ("tools", ["tools/"]),
] + [
    # A lower layer's tests need nothing above it either (besides the shared fixtures in tests/).
    (f"{layer} tests", [f"tests/{folder}/"]) for layer, folder in [
        ("engine core", "engine/core"), ("engine media", "engine/media"), ("engine net", "engine/net"),
        ("engine sdl", "engine/sdl"),
        ("data", "data"), ("store", "store"), ("battle core", "battle_core"), ("toolkit", "toolkit")]
] + [
    ("tests", ["tests/"]),
    ("bench", ["bench/"]),
]

ENGINE = {"engine core", "engine media", "engine net"}  # the SDL backend is no part of what the game sees
BELOW_TOOLKIT = ENGINE | {"data", "store"}
EVERYTHING = {name for name, _ in LAYERS}

MAY_INCLUDE = {
    "engine core": {"engine core"},
    "engine media": {"engine core", "engine media"},
    "engine net": {"engine core", "engine net"},
    "engine sdl": {"engine core", "engine media", "engine sdl"},
    "data": {"engine core", "data"},
    "store": {"engine core", "data", "store"},
    "start scene": BELOW_TOOLKIT | {"start scene"},
    # The rules core draws nothing: the card records and the engine's platform basics only.
    "battle core": {"engine core", "data", "battle core"},
    "toolkit": BELOW_TOOLKIT | {"toolkit"},
    "game": BELOW_TOOLKIT | {"start scene", "battle core", "toolkit", "game"},
    "tools": EVERYTHING,
    "tests": EVERYTHING,
    "bench": EVERYTHING,
}
TESTED = ["engine core", "engine media", "engine net", "engine sdl", "data", "store", "battle core", "toolkit"]
for tested in TESTED:
    # The tests of a layer may use the fixtures of the layers below it as well as their own.
    MAY_INCLUDE[f"{tested} tests"] = MAY_INCLUDE[tested] | {"tests"} | {
        f"{below} tests" for below in MAY_INCLUDE[tested] if below in TESTED}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    for name, prefixes in LAYERS:
        if any(path.startswith(prefix) for prefix in prefixes):
            return name
    return None


def sources(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others", "--exclude-standard",
                             "*.h", "*.hpp", "*.cpp", "*.cc"],
                            check=True, capture_output=True, text=True).stdout.split()
    return [path for path in listed if (root / path).is_file()]


def resolve(root, source, included):
    """The repository path of an include: from the root, else beside the including file."""
    if (root / included).is_file():
        return included
    beside = (pathlib.PurePosixPath(source).parent / included).as_posix()
    if (root / beside).is_file():
        return beside
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = []
    files = sources(root)
    for source in files:
        layer = layer_of(source)
        if layer is None:
            problems.append(f"{source}: its folder is in no layer (add it to tools/check-layers.py)")
            continue
        text = (root / source).read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            line = text.count("\n", 0, match.start()) + 1
            target = resolve(root, source, match.group(1))
            if target is None:
                problems.append(f"{source}:{line}: \"{match.group(1)}\" is no file of the repository")
                continue
            target_layer = layer_of(target)
            if target_layer not in MAY_INCLUDE[layer]:
                problems.append(f"{source}:{line}: {layer} includes {target} of {target_layer}")
    for problem in problems:
        print(problem)
    print(f"check-layers: {len(files)} files, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
