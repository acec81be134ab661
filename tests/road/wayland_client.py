#!/usr/bin/env python3
"""Drives Tavrin under a Wayland compositor through AT-SPI, as a screen
reader or a switch user would: no input is synthesised on the display.

    wayland_client.py STEP

Steps, each waiting (bounded) for what it checks:
  form      the entry form is showing, with its name box
  refused   a second copy shows only "Application is already running"; OK
  question  the update question is showing; No
  reading   a name, the reading button; the main window with Back and Exit
            wholly inside it at its right edge and the titles centred
  back      Back; the entry form again, the main window gone
  about     Help > About Software; the About box; OK closes it
  exit      the entry form's Exit
Exit status: 0 passed, 1 failed.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import (Atspi, GLib, applications, descendants, every_descendant, fail, find, find_application, poll, press,  # noqa: E402
                          screen_rect, set_text, wait_for)

CAPTION = "Tavrin v" + os.environ["TAVRIN_VERSION"]
READING_BUTTON = "Get My Kabbalah IChing Reading"


def program():
    app = poll(lambda: find_application("tavrin"), 15)
    if app is None:
        fail("the application 'tavrin' is not on the accessibility desktop")
    return app


def gone(app, role, name):
    return poll(lambda: find(app, role, name) is None, 10)


def step_form():
    app = program()
    if wait_for(app, Atspi.Role.TEXT, "Name") is None or wait_for(app, Atspi.Role.FRAME, CAPTION) is None:
        fail("the entry form did not appear")


# Qt speaks a message box as an alert, a dialog as a dialog.
BOXES = (Atspi.Role.ALERT, Atspi.Role.DIALOG)


def answer(app, text, button):
    """Waits for a message box saying `text` and presses `button`."""
    box = poll(lambda: next((o for o in descendants(app) if o.get_role() in BOXES
                             and any(t.get_name().startswith(text) for t in descendants(o))), None), 15)
    if box is None:
        fail("no message %r among %r" % (text, [(o.get_role_name(), o.get_name()) for o in descendants(app)]))
    press(find(box, Atspi.Role.PUSH_BUTTON, button))

    def closed():
        try:
            return not any(o.get_role() in BOXES for o in descendants(app))
        except GLib.Error:
            return True  # the program ended with its message, as a refused copy does
    if not poll(closed, 10):
        fail("the message %r stays after %s" % (text, button))


def step_refused():
    """The second copy is the one whose only window is the message."""
    def refused_copy():
        for app in applications("tavrin"):
            if find(app, Atspi.Role.TEXT, "Name") is None and any(
                    o.get_name() == "Application is already running" for o in descendants(app)):
                return app
        return None
    app = poll(refused_copy, 15)
    if app is None:
        fail("no copy shows 'Application is already running' alone")
    answer(app, "Application is already running", "OK")


def step_question():
    answer(program(), "There maybe an update", "No")


def step_reading():
    app = program()
    box = wait_for(app, Atspi.Role.TEXT, "Name")
    if box is None:
        fail("no name box")
    set_text(box, "ann")
    press(find(app, Atspi.Role.PUSH_BUTTON, READING_BUTTON))
    if wait_for(app, Atspi.Role.PUSH_BUTTON, "Back") is None:
        fail("the main window with the reading did not appear")
    if not gone(app, Atspi.Role.TEXT, "Name"):
        fail("the entry form still shows beside the reading")

    # Wayland tells a program nothing of where its window stands, so Qt
    # counts from the window's corner: the checks are inside the window.
    def faults():
        window = screen_rect(find(app, Atspi.Role.FRAME, CAPTION))
        back = screen_rect(find(app, Atspi.Role.PUSH_BUTTON, "Back"))
        exit_ = screen_rect(find(app, Atspi.Role.PUSH_BUTTON, "Exit"))
        title = screen_rect(find(app, Atspi.Role.LABEL, "Tavrin"))
        found = []
        if not (back.inside(window) and exit_.inside(window)):
            found.append("Back %r or Exit %r not inside the window %r" % (back, exit_, window))
        if not 1 <= window.right - exit_.right <= 3 or not 2 <= exit_.left - back.right <= 4:
            found.append("Back %r and Exit %r do not stand at the right edge of %r" % (back, exit_, window))
        if abs(title.left + title.right - window.left - window.right) > 2:
            found.append("the title %r is not centred in %r" % (title, window))
        return found
    if not poll(lambda: not faults(), 10):
        fail("; ".join(faults()))


def step_back():
    app = program()
    press(find(app, Atspi.Role.PUSH_BUTTON, "Back"))
    if wait_for(app, Atspi.Role.TEXT, "Name") is None or not gone(app, Atspi.Role.PUSH_BUTTON, "Back"):
        fail("Back did not bring the entry form back alone")


def step_about():
    app = program()
    # Menu items show only while their menu is open; a screen reader may
    # still press them.
    item = next((o for o in every_descendant(app) if o.get_role() == Atspi.Role.MENU_ITEM
                 and o.get_name() == "About Software"), None)
    if item is None:
        fail("no menu item 'About Software'")
    press(item)
    ok = wait_for(app, Atspi.Role.PUSH_BUTTON, "OK")
    if ok is None:
        fail("the About box did not appear")
    press(ok)
    if not gone(app, Atspi.Role.PUSH_BUTTON, "OK"):
        fail("OK did not close the About box")


def step_exit():
    app = program()
    exit_ = find(app, Atspi.Role.PUSH_BUTTON, "Exit")
    if exit_ is None:
        fail("no Exit on the entry form")
    press(exit_)


STEPS = {"form": step_form, "refused": step_refused, "question": step_question, "reading": step_reading,
         "back": step_back, "about": step_about, "exit": step_exit}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in STEPS:
        fail("usage: wayland_client.py " + "|".join(STEPS))
    STEPS[sys.argv[1]]()
    print("ok: " + sys.argv[1])
