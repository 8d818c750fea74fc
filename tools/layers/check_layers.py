#!/usr/bin/env python3
"""Checks that the project's own includes follow the layer order.

Every quoted include of a source, header or test is resolved to the folder it
lives in and that folder's layer. A file may include its own library and
libraries of lower layers only; within a layer, libraries do not include each
other. Test folders stand at their library's layer. Given the library table
that CMake writes, it also checks that each library links exactly the
project libraries it includes, and that the topic folders inside a library
include each other without a cycle.

Exit status 0 when everything holds; 1 with one line per fault
("path:line: ...") otherwise.
"""

import argparse
import json
import os
import re
import sys

# Lowest first. Folders on one rank are peers: neither may include the other.
# Ranks leave gaps so that a layer can be added without renumbering.
LAYERS = [
    ("platform/core", 0),
    ("platform/json", 10),
    ("platform/prefs", 10),
    ("platform/rx", 10),
    ("platform/ecs", 10),
    ("platform/web", 10),
    ("platform/di", 20),
    ("platform/engine", 30),
    ("platform/ui", 40),
    ("platform/sdk", 40),
    ("platform/render", 50),
    ("webapi", 100),
    ("foundation", 110),
    ("ecs", 120),
    ("economy", 130),
    ("progression", 140),
    ("backend", 150),
    ("ui/framework", 160),
    ("ui/gameplay", 170),
    ("ui/shop", 170),
    ("monetisation", 170),
    ("startup", 180),
    ("local-backend", 190),
    ("app", 200),
]

# Shared test support stands at the layer of the code it fakes or drives.
SUPPORT_LAYERS = {
    "core": "platform/core",
    "json": "platform/json",
    "prefs": "platform/prefs",
    "rx": "platform/rx",
    "di": "platform/di",
    "ecs": "ecs",
    "engine": "platform/engine",
    "web": "platform/web",
    "webapi": "webapi",
    "backend": "backend",
    "foundation": "foundation",
    "economy": "economy",
    "progression": "progression",
    "ui": "ui/framework",
}

# Folders that stand above every layer and that nothing outside them may
# include (the benchmarks share their own support files).
TOP_FOLDERS = ("bench", "fuzz", "tools")

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SKIPPED_DIRS = {".git", "build", "node_modules"}
TOP_RANK = 10**6


class Layer:
    def __init__(self, folder, rank, library=None):
        self.folder = folder
        self.rank = rank
        # The source folder whose library this layer is, or builds on for tests.
        if library is None:
            library = folder[len("tests/"):] if folder.startswith("tests/") else folder
        self.library = library


def layer_of_source(rel):
    """The layer a repository path stands at, or None outside every layer."""
    best = None
    for folder, rank in LAYERS:
        if rel == folder or rel.startswith(folder + "/"):
            if best is None or len(folder) > len(best.folder):
                best = Layer(folder, rank)
    return best


def layer_of(rel):
    """Layer of any project path: sources, tests, support, top folders."""
    parts = rel.split("/")
    if parts[0] in TOP_FOLDERS:
        return Layer(parts[0], TOP_RANK)
    if parts[0] == "tests":
        if len(parts) > 2 and parts[1] == "support":
            folder = SUPPORT_LAYERS.get(parts[2])
            if folder is None:
                return None
            found = layer_of_source(folder)
            return Layer("tests/support/" + parts[2], found.rank, folder) if found else None
        found = layer_of_source("/".join(parts[1:]))
        return Layer("tests/" + found.folder, found.rank) if found else None
    return layer_of_source(rel)


def project_files(root):
    for base, dirs, files in os.walk(root):
        # Build folders (build, build-fuzz, ...) hold no sources of ours.
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build-"))
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                full = os.path.join(base, name)
                yield os.path.relpath(full, root).replace(os.sep, "/")


def includes_of(root, rel):
    """(line number, resolved repository path) of each project include."""
    result = []
    with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as handle:
        for number, line in enumerate(handle, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if os.path.exists(os.path.join(root, target)):
                result.append((number, target))
                continue
            beside = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, "/")
            if os.path.exists(os.path.join(root, beside)):
                result.append((number, beside))
            # Anything else is a system or generated header outside the tree.
    return result


def topic_of(rel, folder):
    """First folder below the library folder, or "" for its top level."""
    rest = rel[len(folder) + 1:] if rel.startswith(folder + "/") else rel
    parts = rest.split("/")
    return parts[0] if len(parts) > 1 else ""


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = 2
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def check(root, libraries=None):
    faults = []
    # library folder -> set of library folders it includes (sources only)
    used = {}
    # library folder -> topic -> {topic: first (file, line)}
    topics = {}
    for rel in project_files(root):
        here = layer_of(rel)
        if here is None:
            if rel.split("/")[0] == "tests" and len(rel.split("/")) > 2 and rel.split("/")[1] == "support":
                faults.append(f"{rel}:1: test support folder '{rel.split('/')[2]}' has no layer in the table")
            continue
        for number, target in includes_of(root, rel):
            there = layer_of(target)
            if there is None:
                continue
            if there.rank == TOP_RANK and there.folder != here.folder:
                faults.append(f"{rel}:{number}: includes {target} from {there.folder}/, which nothing may include")
                continue
            if there.folder == here.folder or there.library == here.library:
                pass
            elif there.rank > here.rank:
                faults.append(f"{rel}:{number}: includes {target}, but {there.folder} stands above {here.folder}")
                continue
            elif there.rank == here.rank:
                faults.append(f"{rel}:{number}: includes {target}, but {there.folder} and {here.folder} are peers")
                continue
            if here.rank != TOP_RANK and not rel.startswith("tests/") and not target.startswith("tests/"):
                used.setdefault(here.folder, set())
                if there.folder != here.folder:
                    used[here.folder].add(there.folder)
                else:
                    a, b = topic_of(rel, here.folder), topic_of(target, here.folder)
                    if a and b and a != b:
                        topics.setdefault(here.folder, {}).setdefault(a, {}).setdefault(b, (rel, number))

    for folder in sorted(topics):
        graph = {a: set(bs) for a, bs in topics[folder].items()}
        # One line per circle found: each found circle is broken by dropping
        # its first arrow, so independent circles are all named.
        while True:
            cycle = find_cycle(graph)
            if not cycle:
                break
            rel, number = topics[folder][cycle[0]][cycle[1]]
            faults.append(f"{rel}:{number}: topic folders of {folder} include each other in a circle: "
                          + " -> ".join(cycle))
            graph[cycle[0]].discard(cycle[1])

    if libraries is not None:
        by_folder = {lib["dir"]: lib for lib in libraries}
        by_target = {"tindrel_" + lib["name"]: lib for lib in libraries}
        for lib in libraries:
            folder = lib["dir"]
            declared = {by_target[d]["dir"] for d in lib["deps"] if d in by_target}
            included = used.get(folder, set())
            for missing in sorted(included - declared):
                if missing in by_folder:
                    faults.append(f"CMakeLists.txt:1: tindrel_{lib['name']} includes {missing} but does not link "
                                  f"tindrel_{by_folder[missing]['name']}")
                else:
                    faults.append(f"CMakeLists.txt:1: tindrel_{lib['name']} includes {missing}, which has no library")
            for extra in sorted(declared - included):
                faults.append(f"CMakeLists.txt:1: tindrel_{lib['name']} links tindrel_{by_folder[extra]['name']} "
                              f"but includes nothing of {extra}")
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the repository's root folder")
    parser.add_argument("--libraries", help="the library table CMake writes (tindrel_libraries.json)")
    args = parser.parse_args(argv)
    libraries = None
    if args.libraries:
        with open(args.libraries, encoding="utf-8") as handle:
            libraries = json.load(handle)
    faults = check(os.path.abspath(args.root), libraries)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} include(s) against the layer order", file=sys.stderr)
        return 1
    print("check_layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
