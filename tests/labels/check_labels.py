#!/usr/bin/env python3
"""Fails when a test of the build carries none of the labels the presets and
the README sort tests by, so that no test drops out of `ctest -L ...` runs.
    check_labels.py BUILD_DIR
"""
import json
import subprocess
import sys

LABELS = {"unit", "gui", "process", "fuzz"}


def unlabelled(build_dir):
    listing = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"],
                             capture_output=True, text=True, check=True).stdout
    for test in json.loads(listing)["tests"]:
        labels = set()
        for prop in test.get("properties", []):
            if prop["name"] == "LABELS":
                labels.update(prop["value"])
        if not labels & LABELS:
            yield test["name"]


def main():
    missing = list(unlabelled(sys.argv[1]))
    for name in missing:
        print(f"{name}: no label of {sorted(LABELS)}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
