#!/usr/bin/env python3
"""Reads the explorer the way a screen reader does, through AT-SPI.

Opens it from the entry form with the keyboard (Explore > The Book of
Changes...), then reads its search field and its index, searches, opens the
first entry found and reads the page: its title, a field's caption and
value, the hexagram's picture, its text, and a link, which it follows.

Exit status: 0 passed, 1 failed.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import (Atspi, descendants, every_descendant, fail, find_application, poll, press,  # noqa: E402
                          set_text, windows)

CAPTION = "Tavrin v" + os.environ["TAVRIN_VERSION"]
SUFFIX = " - " + CAPTION
KAN = "29 K'an The Abysmal (Water)"


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


def explorer(app):
    return next((w for w in windows(app) if w.get_name().endswith(SUFFIX)), None)


def named(root, role, name):
    return next((o for o in descendants(root) if o.get_role() == role and o.get_name() == name), None)


def index_entries(tree):
    """The names of the index's rows that a screen reader is shown."""
    return [o.get_name() for o in every_descendant(tree)
            if o.get_state_set().contains(Atspi.StateType.SHOWING) or o.get_state_set().contains(Atspi.StateType.VISIBLE)]


def read_index(window):
    search = poll(lambda: next((o for o in descendants(window) if o.get_name() == "Search"
                                and o.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY)), None), 10)
    if search is None:
        fail("no text box named 'Search' in the explorer")
    tree = next((o for o in descendants(window) if o.get_name() == "Index"
                 and o.get_role() in (Atspi.Role.TREE, Atspi.Role.TREE_TABLE, Atspi.Role.LIST)), None)
    if tree is None:
        fail("no index named 'Index' in the explorer: %r" % [(o.get_role_name(), o.get_name())
                                                                for o in descendants(window)][:40])
    entries = {o.get_name() for o in every_descendant(tree)}
    for expected in ("Spheres", "Paths", "Archangels", "Hexagrams", "Keter", "11 Aleph", "Metatron", KAN):
        if expected not in entries:
            fail("the index has no entry %r (%d entries)" % (expected, len(entries)))
    print("index: %d entries, %s" % (len(entries), tree.get_role_name()))
    return search, tree


def read_page(window):
    title = poll(lambda: named(window, Atspi.Role.LABEL, KAN), 5)
    if title is None:
        fail("the page shows no title %r" % KAN)
    labels = [o.get_name() for o in descendants(window) if o.get_role() == Atspi.Role.LABEL]
    for expected in ("Number", "29", "Lower Trigram", "More About Iching Hexagram"):
        if expected not in labels:
            fail("the page has no label %r (labels: %r)" % (expected, labels))
    if not any(name.startswith("Judgement Description") for name in labels):
        fail("the page's text is not read")
    picture = next((o for o in descendants(window) if o.get_name() == "Picture of hexagram 29"), None)
    if picture is None or "broken, solid, broken, broken, solid, broken" not in picture.get_description():
        fail("the picture is not read with its lines: %r" % (picture and picture.get_description()))
    links = [o for o in descendants(window) if o.get_role() == Atspi.Role.LINK]
    if not links:
        fail("the page has no link a screen reader knows as one")
    for link in links:
        if not link.get_name() or not link.get_state_set().contains(Atspi.StateType.FOCUSABLE):
            fail("a link without a name or that takes no focus: %r" % link.get_name())
    print("page: %d labels, links %r" % (len(labels), [l.get_name() for l in links]))
    return links


def main():
    app = poll(lambda: find_application("tavrin"), 15)
    if app is None:
        fail("the application 'tavrin' is not on the accessibility desktop")
    form = poll(lambda: xdotool("search", "--onlyvisible", "--name", "^" + re.escape(CAPTION) + "$").split(), 15)
    if not form:
        fail("the entry form did not appear")
    xdotool("windowactivate", "--sync", form[0])
    xdotool("key", "alt+x")
    xdotool("key", "b")
    window = poll(lambda: explorer(app), 10)
    if window is None:
        fail("Explore > The Book of Changes... opened no explorer")

    search, tree = read_index(window)
    set_text(search, "abysmal")
    shown = poll(lambda: (lambda names: names if "Keter" not in names else None)(index_entries(tree)), 5)
    if not shown or KAN not in shown:
        fail("searching 'abysmal' leaves %r in the index" % shown)
    print("after the search: %r" % shown)

    # Enter in the search box opens the first entry found.
    window_id = xdotool("search", "--onlyvisible", "--name", SUFFIX.replace(".", r"\.") + "$").split()[0]
    xdotool("windowactivate", "--sync", window_id)
    xdotool("key", "alt+s")
    xdotool("key", "Return")
    if poll(lambda: window.get_name() == KAN + SUFFIX, 5) is None:
        fail("Enter in the search box did not open %r; the explorer shows %r" % (KAN, window.get_name()))
    links = read_page(window)

    # Following a link, as a screen reader does, turns the page.
    link = links[0].get_name()
    press(links[0])
    if poll(lambda: window.get_name() != KAN + SUFFIX, 5) is None:
        fail("following the link %r did not turn the page" % link)
    print("followed %r to %r" % (link, window.get_name()))
    print("PASS")


if __name__ == "__main__":
    main()
