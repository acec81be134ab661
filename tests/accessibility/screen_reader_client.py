#!/usr/bin/env python3
"""Reads Tavrin the way a screen reader does, through AT-SPI.

Finds the application "tavrin" on the desktop, checks the entry form's
controls by role and name, asks for a reading with the keyboard (xdotool)
and walks the keyboard focus until a sphere of the Tree of Life has it; the
focused object must be spoken by the sphere's name.

Exit status: 0 passed, 1 failed.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import Atspi, descendants, fail, find_application, labels_of, poll, pump  # noqa: E402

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


def focus_a_sphere(app):
    """Presses Tab until a sphere has the focus; returns its spoken name."""
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")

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
    sphere = focus_a_sphere(app)
    print("focused sphere: %r" % sphere)
    if sphere != "Keter":
        fail("the first sphere to take the focus is %r, not Keter" % sphere)
    print("PASS")


if __name__ == "__main__":
    main()
