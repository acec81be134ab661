#!/usr/bin/env python3
"""Reads Tavrin the way a screen reader does, through AT-SPI.

Finds the application "tavrin" on the desktop, checks the entry form's
controls by role and name, asks for a reading with the keyboard (xdotool)
and walks the keyboard focus until a sphere of the Tree of Life has it; the
focused object must be spoken by the sphere's name. Tab then goes on through
the reading to Back and Exit and round to the banner; Ctrl+Tab shows the
next tab; and no name or description in the reading's window carries a
control character.

Exit status: 0 passed, 1 failed.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import (Atspi, descendants, every_descendant, fail, find_application, labels_of,  # noqa: E402
                          poll, pump, windows)

SPHERES = {"Keter", "Chokmah", "Binah", "Chesed", "Gevurah", "Tiphereth",
           "Netzach", "Hod", "Yesod", "Malkhuth", "Daat"}


def read_entry_form(app):
    """The entry form's controls as a screen reader meets them."""
    form = poll(lambda: next((w for w in descendants(app) if w.get_role() == Atspi.Role.FRAME), None), 10)
    if form is None:
        fail("no window of tavrin is showing")
    controls = list(descendants(form))
    by_role = {}
    for control in controls:
        by_role.setdefault(control.get_role(), []).append(control)
        print("  %-12s %r labelled by %r" % (control.get_role_name(), control.get_name(), labels_of(control)))

    buttons = {b.get_name() for b in by_role.get(Atspi.Role.PUSH_BUTTON, [])}
    for caption in ("Get My Kabbalah IChing Reading", "Exit"):
        if caption not in buttons:
            fail("no push button %r on the entry form (buttons: %r)" % (caption, sorted(buttons)))

    texts = {t.get_name() for t in by_role.get(Atspi.Role.TEXT, []) + by_role.get(Atspi.Role.ENTRY, [])}
    if "Name" not in texts:
        fail("no text box named 'Name' (text boxes: %r)" % sorted(texts))

    # On Linux, Qt speaks a list by the entry it shows and names it through
    # its label; a screen reader says both.
    lists = by_role.get(Atspi.Role.COMBO_BOX, [])
    shown = {}
    for combo in lists:
        for label in labels_of(combo):
            shown[label] = combo.get_name()
    expected = {"Date": "1", "Month": "January", "Year": "1900"}
    for caption, entry in expected.items():
        if caption not in shown:
            fail("no list labelled %r (lists labelled: %r)" % (caption, sorted(shown)))
        if shown[caption] != entry:
            fail("the list %r says %r, not its first entry %r" % (caption, shown[caption], entry))
    return form


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, stdout=subprocess.DEVNULL)


CONTROL_CHARACTER = re.compile("[\x00-\x1f\x7f-\x9f]")
BANNER = "Share your readings with others in our discussion forum - click here to visit our web site"


class FocusWatch:
    """The objects that take the focus, as a screen reader is told of them."""

    def __init__(self):
        self.focused = []
        self.listener = Atspi.EventListener.new(self.on_focus)
        self.listener.register("object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1 == 1:
            self.focused.append(event.source)

    def press_tab(self):
        """Presses Tab; the name of the object that then holds the focus."""
        self.focused.clear()
        xdotool("key", "Tab")
        poll(lambda: self.focused, 0.5, 0.05)
        pump(0.1)
        held = [f for f in self.focused if f.get_state_set().contains(Atspi.StateType.FOCUSED)]
        return held[-1].get_name() if held else None


def focus_a_sphere(app, watch):
    """Presses Tab until a sphere has the focus; returns its spoken name."""
    focused = watch.focused

    main_window = poll(lambda: next((b for b in descendants(app)
                                     if b.get_role() == Atspi.Role.PUSH_BUTTON and b.get_name() == "Back"), None), 15)
    if main_window is None:
        fail("the main window with the reading did not appear")
    names = []
    for presses in range(1, 51):
        focused.clear()
        xdotool("key", "Tab")
        poll(lambda: focused, 0.5, 0.05)
        names += [f.get_name() for f in focused]
        # The last object to get the focus on this press, still holding it.
        if focused and focused[-1].get_name() in SPHERES:
            pump(0.2)
            if focused[-1].get_state_set().contains(Atspi.StateType.FOCUSED):
                print("Tab pressed %d times, focus went to %r" % (presses, names))
                return focused[-1].get_name()
    fail("no sphere got the focus after 50 Tab presses; focus went to %r" % names)


def tab_on_to_exit(watch):
    """From a sphere, Tab goes through the reading to Back and Exit, and on
    round to the banner."""
    names = []
    for _ in range(40):
        names.append(watch.press_tab())
        if names[-1] == BANNER:
            break
    print("Tab went on through %r" % names)
    for after, name in (("Back", "Exit"), ("Exit", BANNER)):
        if after not in names or names.index(after) + 1 >= len(names) or names[names.index(after) + 1] != name:
            fail("Tab from %r does not go to %r: %r" % (after, name, names))


def selected_tab(window):
    """The caption of the tab shown: Qt names the list of tabs after it."""
    lists = [t for t in descendants(window) if t.get_role() == Atspi.Role.PAGE_TAB_LIST]
    return lists[0].get_name() if len(lists) == 1 else None


def ctrl_tab_shows_next_tab(window):
    before = selected_tab(window)
    xdotool("key", "ctrl+Tab")
    after = poll(lambda: (lambda now: now if now and now != before else None)(selected_tab(window)), 5)
    print("Ctrl+Tab: tab %r, then %r" % (before, after))
    if not before or not after or not after.startswith("Attributes Of The Path"):
        fail("Ctrl+Tab did not show the path's tab after %r (now %r)" % (before, after))


def no_control_characters(window):
    """Every name and description in the window, shown or not, reads without
    control characters; the reading area is among them, named."""
    found, areas, count = [], 0, 0
    for node in every_descendant(window):
        count += 1
        for kind, text in (("name", node.get_name()), ("description", node.get_description())):
            if text and CONTROL_CHARACTER.search(text):
                found.append("%s %s %r" % (node.get_role_name(), kind, text[:80]))
        areas += node.get_role() == Atspi.Role.PANEL and node.get_name() == "Reading area"
    print("read %d objects of the reading's window" % count)
    if found:
        fail("control characters in %d texts: %r" % (len(found), found[:5]))
    if areas != 1:
        fail("%d panels named 'Reading area', not one" % areas)


def main():
    app = poll(lambda: find_application("tavrin"), 15)
    if app is None:
        fail("the application 'tavrin' is not on the accessibility desktop")
    print("entry form:")
    read_entry_form(app)

    caption = "Tavrin v" + os.environ["TAVRIN_VERSION"]
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + re.escape(caption) + "$"],
                            capture_output=True, text=True).stdout.split()
    if not window:
        fail(f"no window titled '{caption}' on the X server")
    xdotool("windowactivate", "--sync", window[0])
    xdotool("type", "--delay", "30", "ann")
    xdotool("key", "alt+k")

    # Tab comes round to the spheres in their order, so Keter is the first, and
    # it is announced once, by its own name.
    watch = FocusWatch()
    sphere = focus_a_sphere(app, watch)
    print("focused sphere: %r" % sphere)
    if sphere != "Keter":
        fail("the first sphere to take the focus is %r, not Keter" % sphere)
    tab_on_to_exit(watch)

    main_window = next((w for w in windows(app) if w.get_role() == Atspi.Role.FRAME), None)
    if main_window is None:
        fail("the main window is not showing")
    no_control_characters(main_window)
    # Back into the reading, on its first sphere, where Ctrl+Tab works.
    if watch.press_tab() != "Keter":
        fail("Tab from the banner does not go to Keter")
    ctrl_tab_shows_next_tab(main_window)
    print("PASS")


if __name__ == "__main__":
    main()
