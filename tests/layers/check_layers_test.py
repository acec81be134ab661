#!/usr/bin/env python3
"""The layer check itself: every wrong-way include is reported, in either
spelling, and no include the layers allow is."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_layers  # noqa: E402

# (file, its include line, what the report must name, or None for no fault)
CASES = [
    ("kit/look.cpp", '#include "display/tree_geometry.h"', "kit/look.cpp: includes display/tree_geometry.h"),
    ("kit/look.cpp", "#include <display/tree_geometry.h>", "kit/look.cpp: includes display/tree_geometry.h"),
    ("kit/look.h", "  #  include <shell/main_window.h>", "kit/look.h: includes shell/main_window.h"),
    ("entry/entry_form.cpp", '#include "display/reading_window.h"', "from display, a layer it may not reach"),
    ("display/panes.cpp", "#include <keep/paper.h>", "from keep, a layer it may not reach"),
    ("reading/sun_sign.h", '#include "kit/look.h"', "from kit, a layer it may not reach"),
    ("reading/sun_sign.h", "#include <QString>", "the engine knows no Qt"),
    ("content/embedded_texts.h", '#include "QtCore/QString"', "the engine knows no Qt"),
    ("content/embedded_texts.h", "#include <QtCore/qstring.h>", "the engine knows no Qt"),
    ("reading/sun_sign.h", "#include <string_view>", None),
    ("reading/sun_sign.h", "#include <content/embedded_texts.h>", None),
    ("display/panes.cpp", "#include <kit/look.h>", None),
    ("keep/paper.cpp", '#include "display/tree_geometry.h"', None),
    ("shell/main.cpp", "#include <QApplication>", None),
    ("kit/look.cpp", '// #include "display/tree_geometry.h"', None),
]


class LayerCheck(unittest.TestCase):
    def faults_of(self, file, line):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for layer in check_layers.MAY_INCLUDE:
                (root / layer).mkdir()
            (root / file).write_text(line + "\n", encoding="utf-8")
            return list(check_layers.faults(root))

    def test_each_include_is_judged(self):
        for file, line, expected in CASES:
            with self.subTest(file=file, line=line):
                found = self.faults_of(file, line)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(expected, found[0])


if __name__ == "__main__":
    unittest.main()
