#!/usr/bin/env python3
"""Writes the compile commands of a build as clang-tidy can use them.

Usage: scripts/tidy-commands.py COMPILE_COMMANDS_JSON OUT_DIR

A precompiled header is read only by the compiler that made it: each
command's use of one (g++'s "-include H" with H.gch beside H, clang's
"-Xclang -include-pch -Xclang P") becomes an include of a copy of its
header H, where no precompiled form lies beside it.
"""
import json
import os
import shlex
import shutil
import sys


def header_copy(header, out_dir, copies):
    if header not in copies:
        folder = os.path.join(out_dir, "pch%d" % len(copies))
        os.makedirs(folder)
        copies[header] = shutil.copy(header, folder)
    return copies[header]


def precompiled(header):
    return any(os.path.exists(header + suffix) for suffix in (".gch", ".pch"))


def without_pch(arguments, out_dir, copies):
    result = []
    i = 0
    while i < len(arguments):
        arg = arguments[i]
        # clang: -Xclang -include-pch -Xclang P [-Xclang -include -Xclang H]
        if arg == "-Xclang" and arguments[i + 1 : i + 2] == ["-include-pch"]:
            i += 4
            if arguments[i : i + 2] == ["-Xclang", "-include"]:
                result += ["-include", header_copy(arguments[i + 3], out_dir, copies)]
                i += 4
            continue
        # g++: -include H, its precompiled form beside it
        if arg == "-include" and i + 1 < len(arguments) and precompiled(arguments[i + 1]):
            result += ["-include", header_copy(arguments[i + 1], out_dir, copies)]
            i += 2
            continue
        if arg == "-Winvalid-pch":
            i += 1
            continue
        result.append(arg)
        i += 1
    return result


def main():
    source, out_dir = sys.argv[1:3]
    with open(source) as f:
        entries = json.load(f)
    copies = {}
    for entry in entries:
        arguments = entry.pop("arguments", None) or shlex.split(entry.pop("command"))
        entry["arguments"] = without_pch(arguments, out_dir, copies)
    with open(os.path.join(out_dir, "compile_commands.json"), "w") as f:
        json.dump(entries, f, indent=1)


if __name__ == "__main__":
    main()
