#!/usr/bin/env python3
"""Checks a reading on a desktop through AT-SPI, as a person would see it.

Asks for a reading, then checks that the main window stands in the part of
the screen the desktop leaves free, that Back and Exit lie wholly inside it
at its right edge and the banner and title are centred in it; that the
reading opens at its top left corner; that a screen reader finds the reading
area's scroll bars, named, where the reading does not fit; and that the mouse
wheel brings the result window's lowest box, the second sphere's archangel,
wholly into view.

    desktop_client.py SCREEN_WIDTH SCREEN_HEIGHT FREE_LEFT SCALE

Sizes are the X server's pixels; FREE_LEFT is where the free part of the
screen begins. Qt reports Qt's own (logical) pixels, the screen's divided by
SCALE. Exit status: 0 passed, 1 failed.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_reader import (Atspi, Rect, descendants, every_descendant, fail, find, find_application, poll,  # noqa: E402
                          press, pump, screen_rect, set_text, wait_for)

CAPTION = "Tavrin v" + os.environ["TAVRIN_VERSION"]
BANNER = "Share your readings with others in our discussion forum - click here to visit our web site"
LOWEST_BOX = "About Your Archangel, second sphere"

# Wheel buttons of X11 and the way each scrolls the area's contents.
WHEEL = {"down": "5", "up": "4", "right": "7", "left": "6"}
WHEEL_TURNS = 60


def named(app, role, name, among=every_descendant):
    found = next((o for o in among(app) if o.get_role() == role and o.get_name() == name), None)
    if found is None:
        fail("no %s named %r" % (role.value_nick, name))
    return found


def ask_for_reading(app):
    box = poll(lambda: find(app, Atspi.Role.TEXT, "Name"), 15)
    if box is None:
        fail("the entry form's name box did not appear")
    set_text(box, "ann")
    press(named(app, Atspi.Role.PUSH_BUTTON, "Get My Kabbalah IChing Reading"))
    if wait_for(app, Atspi.Role.PUSH_BUTTON, "Back") is None:
        fail("the main window with the reading did not appear")


def shown(app, role, name):
    """The showing object of that role and name: the hidden entry form has
    the same caption as the main window and a button Exit too."""
    return named(app, role, name, descendants)


def placement_faults(app, free):
    """What is wrong with the main window's placement, or nothing."""
    window = screen_rect(shown(app, Atspi.Role.FRAME, CAPTION))
    faults = []
    if window.left != free.left or window.right != free.right:
        faults.append("the window spans %d..%d, not the free part %d..%d"
                      % (window.left, window.right, free.left, free.right))
    back = screen_rect(shown(app, Atspi.Role.PUSH_BUTTON, "Back"))
    exit_ = screen_rect(shown(app, Atspi.Role.PUSH_BUTTON, "Exit"))
    for name, rect in (("Back", back), ("Exit", exit_)):
        if not rect.inside(window) or not rect.inside(free):
            faults.append("%s at %r is not wholly inside the window %r and the free part %r"
                          % (name, rect, window, free))
    # Exit 20 twips from the right edge, 45 twips between Back and Exit.
    if not 1 <= window.right - exit_.right <= 3:
        faults.append("Exit ends %d px before the window's right edge" % (window.right - exit_.right))
    if not 2 <= exit_.left - back.right <= 4:
        faults.append("Back and Exit stand %d px apart" % (exit_.left - back.right))
    middle = (window.left + window.right) / 2
    for role, name in ((Atspi.Role.LABEL, BANNER), (Atspi.Role.LABEL, "Tavrin")):
        rect = screen_rect(shown(app, role, name))
        if abs((rect.left + rect.right) / 2 - middle) > 1:
            faults.append("%r at %r is not centred in the window %r" % (name[:20], rect, window))
    return faults


def visible_part(area, reading, box):
    """The area's rectangle less the strips its scroll bars take, and whether
    it scrolls across and down. A bar stands where the result window does
    not fit beside the other bar; the boxes' own scroll bars show how thick
    the style draws one."""
    thickness = screen_rect(named(box, Atspi.Role.SCROLL_BAR, LOWEST_BOX + " scroll bar")).width
    rect, content = screen_rect(area), screen_rect(reading)
    across = down = False
    for _ in range(2):
        across = content.width > rect.width - (thickness if down else 0)
        down = content.height > rect.height - (thickness if across else 0)
    return (Rect(rect.left, rect.top, rect.width - (thickness if down else 0),
                 rect.height - (thickness if across else 0)), across, down)


def check_scroll_bars(area, across, down):
    """A screen reader finds the area's scroll bars, named, exactly where the
    reading does not fit, and is told that the area scrolls."""
    wanted = {name for name, shown in (("Reading, horizontal scroll bar", across),
                                       ("Reading, vertical scroll bar", down)) if shown}
    found = {n.get_name() for n in descendants(area)
             if n.get_role() == Atspi.Role.SCROLL_BAR and n.get_name().startswith("Reading, ")}
    if found != wanted:
        fail("the reading area's scroll bars read %r, not %r" % (sorted(found), sorted(wanted)))
    if bool(area.get_description()) != (across or down):
        fail("the reading area's description %r, while it scrolls: %r" % (area.get_description(), across or down))


def way_to(box, view):
    if box.bottom > view.bottom:
        return "down"
    if box.top < view.top:
        return "up"
    if box.right > view.right:
        return "right"
    if box.left < view.left:
        return "left"
    return None


def scroll_into_view(app, free, scale):
    area = named(app, Atspi.Role.PANEL, "Reading area")
    reading = named(app, Atspi.Role.FRAME, "Reading")
    box = named(app, Atspi.Role.TEXT, LOWEST_BOX)
    view, across, down = visible_part(area, reading, box)
    check_scroll_bars(area, across, down)
    corner = screen_rect(reading)
    if corner.left < view.left or corner.top < view.top:
        fail("the reading opens at %r, its top left corner outside the area's visible part %r" % (corner, view))

    # The wheel turns over the area's left edge: the result window's own
    # background or the area's, which hand the wheel to the area.
    x, y = view.left + 3, view.top + view.height // 2
    turns = []
    for _ in range(WHEEL_TURNS):
        way = way_to(screen_rect(box), view)
        if way is None:
            break
        before = repr(screen_rect(box))
        subprocess.run(["xdotool", "mousemove", str(round(x * scale)), str(round(y * scale)), "click", WHEEL[way]],
                       check=True)
        turns.append(way)
        poll(lambda: repr(screen_rect(box)) != before, 2, 0.05)
    seen = screen_rect(box)
    print("wheel turns: %s; %r in the visible part %r" % (" ".join(turns) or "none", seen, view))
    if not seen.inside(view) or not seen.inside(free):
        fail("after %d wheel turns %r is still not wholly in the area's visible part %r" % (len(turns), seen, view))


def main():
    width, height, free_left = (int(a) for a in sys.argv[1:4])
    scale = float(sys.argv[4])
    # The free part of the screen in Qt's pixels.
    free = Rect(round(free_left / scale), 0, round((width - free_left) / scale), round(height / scale))

    app = poll(lambda: find_application("tavrin"), 15)
    if app is None:
        fail("the application 'tavrin' is not on the accessibility desktop")
    ask_for_reading(app)
    # A maximized window gets its final size after it is shown.
    if poll(lambda: not placement_faults(app, free), 10):
        print("placement: Back, Exit and the titles stand right in the window")
    else:
        fail("; ".join(placement_faults(app, free)))
    scroll_into_view(app, free, scale)
    pump(0.2)
    print("PASS")


if __name__ == "__main__":
    main()
