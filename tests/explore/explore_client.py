#!/usr/bin/env python3
"""Walks into the explorer as a person does, on the real program under X11.

Finds controls and their places through AT-SPI and works them with the
keyboard and the mouse (xdotool): Explore > The Tree of Life... from the
entry form before any reading; then a reading, a click on a path's name on
the diagram and a click on a sphere, each of which must bring the one
explorer up on that page; then Exit with the explorer open.

Exit status: 0 passed, 1 failed.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import Atspi, descendants, fail, find_application, poll, screen_rect, wait_for, windows  # noqa: E402

CAPTION = "^" + re.escape("Tavrin v" + os.environ["TAVRIN_VERSION"]) + "$"
SUFFIX = " - Tavrin v" + os.environ["TAVRIN_VERSION"]


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True, text=True).stdout


def activate(title_pattern):
    """Activates the visible X window whose title matches, and returns its id."""
    # xdotool's search fails while no window matches yet: that is an empty answer.
    search = ["xdotool", "search", "--onlyvisible", "--name", title_pattern]
    found = poll(lambda: subprocess.run(search, capture_output=True, text=True).stdout.split(), 15)
    if not found:
        fail("no visible window titled %r" % title_pattern)
    xdotool("windowactivate", "--sync", found[0])
    return found[0]


def explorer_on(app, title):
    """Waits for the explorer's window to show `title`; fails if there are two."""
    frame = wait_for(app, Atspi.Role.FRAME, title + SUFFIX)
    if frame is None:
        frames = [w.get_name() for w in descendants(app) if w.get_role() == Atspi.Role.FRAME]
        fail("the explorer does not show %r (windows: %r)" % (title, frames))
    explorers = xdotool("search", "--onlyvisible", "--name", SUFFIX.replace(".", r"\.") + "$").split()
    if len(explorers) != 1:
        fail("%d explorer windows on the X server, not one" % len(explorers))
    print("explorer on %r" % title)


def click_on_reading(app, name):
    """Clicks with the mouse the middle of the object named `name` in the main
    window: the explorer, beside it, has links of the same names."""
    def find():
        main = next((w for w in windows(app) if w.get_name() == "Tavrin v" + os.environ["TAVRIN_VERSION"]), None)
        return main and next((o for o in descendants(main) if o.get_name() == name), None)

    target = poll(find, 10)
    if target is None:
        fail("nothing named %r is showing in the main window" % name)
    rect = screen_rect(target)
    x, y = rect.left + rect.width // 2, rect.top + rect.height // 2
    xdotool("mousemove", "--sync", str(x), str(y))
    xdotool("click", "1")
    print("clicked %r at (%d,%d)" % (name, x, y))


def main():
    app = poll(lambda: find_application("tavrin"), 15)
    if app is None:
        fail("the application 'tavrin' is not on the accessibility desktop")

    # Before any reading: the entry form's Explore menu, by its access keys.
    activate(CAPTION)
    xdotool("key", "alt+x")
    xdotool("key", "t")
    explorer_on(app, "Keter")

    activate(CAPTION)
    xdotool("type", "--delay", "30", "ann")
    xdotool("key", "alt+k")
    if wait_for(app, Atspi.Role.PUSH_BUTTON, "Back") is None:
        fail("the main window with the reading did not appear")

    activate(CAPTION)
    click_on_reading(app, "Path of Zain")
    explorer_on(app, "17 Zain")

    activate(CAPTION)
    click_on_reading(app, "Tiphereth")
    explorer_on(app, "Tiphereth")

    # Exit from the main window, the explorer open beside it.
    activate(CAPTION)
    xdotool("key", "alt+e")
    print("PASS")


if __name__ == "__main__":
    main()
