#!/usr/bin/env python3
"""Rewrites the include lines of the sources so that each header of src/ is
named from the src/ root with its library folder ("view/GLWidget.h"), and
the forms' custom widget headers the same way. Other includes (Qt, the
tests' own helpers, generated ui_ and moc files) stay as they are.
Run from anywhere; it only changes files whose lines change."""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "src")
TREES = ["src", "tests", "bench", "fuzz"]
INCLUDE = re.compile(r'^(\s*#\s*include\s+")([^"]+)(".*)$')
FORM_HEADER = re.compile(r"^(\s*<header>)([^<]+)(</header>.*)$")


def headers():
    found = {}
    for folder, _, files in os.walk(SRC):
        for name in files:
            if name.endswith(".h"):
                path = os.path.relpath(os.path.join(folder, name), SRC)
                if name in found:
                    sys.exit(f"two headers named {name}: {found[name]} and {path}")
                found[name] = path
    return found


def qualified(name, including, known):
    target = known.get(os.path.basename(name))
    if target is None:
        return None
    # A path that reaches another file of that name from the including file
    # names that one; a stale one (the header has moved) names the header.
    if "/" in name:
        here = os.path.normpath(os.path.join(os.path.dirname(including), name))
        if os.path.exists(here) and os.path.relpath(here, SRC) != target:
            return None
    return target


def rewrite(path, pattern, known):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    changed = False
    for i, line in enumerate(lines):
        m = pattern.match(line)
        if not m:
            continue
        target = qualified(m.group(2), path, known)
        if target and target != m.group(2):
            lines[i] = m.group(1) + target + m.group(3)
            changed = True
    if changed:
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
    return changed


def main():
    known = headers()
    count = 0
    for tree in TREES:
        for folder, _, files in os.walk(os.path.join(ROOT, tree)):
            for name in files:
                if name.endswith((".h", ".cpp")):
                    count += rewrite(os.path.join(folder, name), INCLUDE, known)
    for folder, _, files in os.walk(os.path.join(ROOT, "forms")):
        for name in files:
            if name.endswith(".ui"):
                count += rewrite(os.path.join(folder, name), FORM_HEADER, known)
    print(f"{count} files rewritten")


if __name__ == "__main__":
    main()
