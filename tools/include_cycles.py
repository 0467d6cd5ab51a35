#!/usr/bin/env python3
"""Fails on an include cycle between folders of the source tree.

The build keeps the layers of src/ apart, but inside one layer (the engine is
one library) nothing stops core from including render while render includes
core. Folders that include each other can no longer be understood, tested or
moved one at a time, so this check runs with the tests.

Usage: include_cycles.py SOURCE_ROOT [FOLDER ...]

Include paths start at SOURCE_ROOT (src: "engine/core/Log.h"). The folders
directly under SOURCE_ROOT are checked, and those directly under each FOLDER
given (engine: core, render, ui, ...). A file belongs to the folder under the
checked one that holds it; a file right in the checked folder counts as that
folder itself. A quoted include names a file beside the including one or from
SOURCE_ROOT; one that names no file there (a library's header) is no edge.
Exit 0: no cycle; 1: a cycle, with every include that makes it; 2: bad usage.
"""
import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".inl", ".c", ".cc", ".cpp", ".cxx"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SITES_SHOWN = 3  # of each edge in a cycle


def source_files(root):
    return sorted(p for p in root.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)


def includes(path, source_root):
    """(line number, include text, included file) for each quoted include that names a file."""
    found = []
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        for base in (path.parent, source_root):
            target = (base / match.group(1)).resolve()
            if target.is_file():
                found.append((number, match.group(1), target))
                break
    return found


def folder_of(path, checked):
    """The folder under `checked` that holds `path`, or `checked` itself; None outside it."""
    try:
        parts = path.relative_to(checked).parts
    except ValueError:
        return None
    return checked / parts[0] if len(parts) > 1 else checked


def folder_edges(files, checked):
    """{(from folder, to folder): [(file, line, include text)]} between different folders."""
    edges = {}
    for path, found in files.items():
        source = folder_of(path, checked)
        if source is None:
            continue
        for number, text, target in found:
            destination = folder_of(target, checked)
            if destination is not None and destination != source:
                edges.setdefault((source, destination), []).append((path, number, text))
    return edges


def strongly_connected(nodes, successors):
    """Tarjan's components, each a list of nodes, in a stable order."""
    index, low, on_stack, stack, components = {}, {}, set(), [], []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in successors.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            components.append(sorted(component))

    for node in nodes:
        if node not in index:
            visit(node)
    return components


def shortest_cycle(start, members, successors):
    """A shortest path from `start` back to itself inside one component."""
    paths = {start: [start]}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for nxt in successors.get(node, ()):
                if nxt == start:
                    return paths[node] + [start]
                if nxt in members and nxt not in paths:
                    paths[nxt] = paths[node] + [nxt]
                    following.append(nxt)
        frontier = following
    return [start]


def cycles_report(files, checked, source_root):
    edges = folder_edges(files, checked)
    successors = {}
    for source, destination in sorted(edges):
        successors.setdefault(source, []).append(destination)
    nodes = sorted({node for edge in edges for node in edge})
    lines = []

    def shown(path):
        return path.relative_to(source_root.parent).as_posix()

    def folder(node):
        return node.relative_to(checked).as_posix()

    for component in strongly_connected(nodes, successors):
        if len(component) < 2:
            continue
        members = set(component)
        cycle = shortest_cycle(component[0], members, successors)
        lines.append(f"include cycle between folders of {shown(checked)}: {', '.join(folder(n) for n in component)}"
                     f" ({' -> '.join(folder(n) for n in cycle)})")
        # The edge with the fewest includes is most likely the one to move, so it comes first.
        inside = [(len(sites), folder(a), folder(b), sites) for (a, b), sites in edges.items()
                  if a in members and b in members]
        for count, source, destination, sites in sorted(inside, key=lambda edge: edge[:3]):
            for path, number, text in sites[:SITES_SHOWN]:
                lines.append(f'  {source} -> {destination}: {shown(path)}:{number} #include "{text}"')
            if count > SITES_SHOWN:
                more = count - SITES_SHOWN
                lines.append(f"  {source} -> {destination}: and {more} more include{'s' if more > 1 else ''}")
    return lines


def main(argv):
    if len(argv) < 2:
        print("usage: include_cycles.py SOURCE_ROOT [FOLDER ...]", file=sys.stderr)
        return 2
    source_root = Path(argv[1]).resolve()
    checked = [source_root] + [(source_root / folder).resolve() for folder in argv[2:]]
    for folder in checked:
        if not folder.is_dir():
            print(f"include_cycles: no folder {folder}", file=sys.stderr)
            return 2
    files = {path: includes(path, source_root) for path in source_files(source_root)}
    if not files:
        print(f"include_cycles: no source files under {source_root}", file=sys.stderr)
        return 2
    report = []
    for folder in checked:
        report += cycles_report(files, folder, source_root)
    if report:
        print("\n".join(report))
        return 1
    names = " and ".join(folder.relative_to(source_root.parent).as_posix() for folder in checked)
    print(f"no include cycle between folders of {names} ({len(files)} files)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
