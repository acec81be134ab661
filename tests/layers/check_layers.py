#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it may not reach.

The layers, bottom to top, and what each may include besides itself. The
engine (content, reading) may include no Qt header at all. Both spellings of
an include count: "kit/look.h" and <kit/look.h>.
    check_layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

MAY_INCLUDE = {
    "content": set(),
    "reading": {"content"},
    "kit": set(),
    "entry": {"kit", "reading"},
    "display": {"kit", "reading"},
    "keep": {"display", "kit", "reading"},
    "explore": {"display", "keep", "kit", "reading"},
    "shell": {"entry", "display", "explore", "keep", "kit", "reading"},
}
ENGINE = {"content", "reading"}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
QT_HEADER = re.compile(r"(Qt[A-Za-z]*/)?Q[A-Za-z]")


def faults(root: pathlib.Path):
    for layer, allowed in MAY_INCLUDE.items():
        for source in sorted((root / layer).rglob("*")):
            if source.suffix not in {".h", ".cpp"}:
                continue
            where = source.relative_to(root)
            for header in INCLUDE.findall(source.read_text(encoding="utf-8")):
                top = header.split("/")[0]
                if top in MAY_INCLUDE and top != layer and top not in allowed:
                    yield f"{where}: includes {header}, from {top}, a layer it may not reach"
                if layer in ENGINE and QT_HEADER.match(header):
                    yield f"{where}: includes {header}; the engine knows no Qt"


def main():
    root = pathlib.Path(sys.argv[1])
    missing = [layer for layer in MAY_INCLUDE if not (root / layer).is_dir()]
    if missing:
        print("no such layer folder: " + ", ".join(missing))
        return 1
    found = list(faults(root))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
