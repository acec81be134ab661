"""Reads a running program through AT-SPI, as a screen reader does.

Only libatspi is used: it asks the program one property at a time, which Qt
answers safely. Shared by the tests that drive Tavrin from outside, under X11
and under Wayland alike: AT-SPI travels on D-Bus, not on the display.
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

Atspi.init()


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets libatspi take in the program's events for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def poll(what, seconds, step=0.1):
    """Calls `what` until it returns something true, for up to `seconds`. An
    object that goes away while `what` asks it (a window closing under the
    walk) is no answer yet: the walk is taken again."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = what()
        except GLib.Error:
            result = None
        if result or time.monotonic() > deadline:
            return result
        pump(step)


def applications(name):
    """Every application of that name on the accessibility desktop."""
    desktop = Atspi.get_desktop(0)
    found = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_name() == name:
                found.append(app)
        except GLib.Error:
            pass  # an application that ended while it was asked
    return found


def find_application(name):
    found = applications(name)
    return found[0] if found else None


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def descendants(node):
    """Every object under `node` that is showing, depth first."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def every_descendant(node):
    """Every object under `node`, shown or not: Qt tells a screen reader that
    a control scrolled out of view, or an item of a closed menu, is not
    showing."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from every_descendant(child)


def find(node, role, name):
    """The first showing object under `node` with that role and name."""
    return next((o for o in descendants(node) if o.get_role() == role and o.get_name() == name), None)


def wait_for(node, role, name, seconds=15):
    return poll(lambda: find(node, role, name), seconds)


def windows(app):
    """The application's showing top-level windows."""
    return [w for w in (app.get_child_at_index(i) for i in range(app.get_child_count()))
            if w is not None and showing(w)]


def labels_of(node):
    names = []
    for relation in node.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


class Rect:
    """An object's rectangle on the screen, right and bottom exclusive."""

    def __init__(self, x, y, width, height):
        self.left, self.top, self.width, self.height = x, y, width, height
        self.right, self.bottom = x + width, y + height

    def __repr__(self):
        return "%dx%d at (%d,%d)" % (self.width, self.height, self.left, self.top)

    def inside(self, other):
        return (self.left >= other.left and self.top >= other.top
                and self.right <= other.right and self.bottom <= other.bottom)


def screen_rect(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return Rect(extents.x, extents.y, extents.width, extents.height)


def press(node):
    """Runs the object's first action (a button's Press) as a screen reader does."""
    if not node.get_action_iface() or node.get_n_actions() < 1:
        fail("%r has no action" % node.get_name())
    node.do_action(0)


def set_text(node, text):
    """Types `text` into an editable text box through AT-SPI."""
    iface = node.get_editable_text_iface()
    if iface is None:
        fail("%r is not editable" % node.get_name())
    Atspi.EditableText.set_text_contents(node, text)
