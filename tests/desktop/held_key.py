"""A key held down on a real X server, which repeats it as a release and a press at
the same moment: Return held on «Сказать слово» opens the word box once, and its
repeats leave the box open; pressed anew, Return answers it (an empty word, which
ends the game as a wrong one does).

    held_key.py HARNESS   (run by with-desktop.sh)
"""

import sys
import time

import pyatspi

from atspi_support import Failure, Harness, check, find, find_application, pump, sensitive, showing, wait_until

TAB = 23  # xkb keycodes
RETURN = 36
HELD_SECONDS = 1.5  # X repeats a held key after 660 ms, then 25 times a second
TITLE = "VertigradForWindows"


def box(app, role):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == TITLE and child.getRole() == role and showing(child):
            return child
    return None


def run(harness):
    app = find_application("vertigrad")
    window = wait_until(lambda: app.getChildAtIndex(0), "the window")
    say = find(window, "Сказать слово", pyatspi.ROLE_PUSH_BUTTON)
    wait_until(lambda: sensitive(say), "«Сказать слово» to be enabled")
    harness.press(TAB)
    harness.press(TAB)
    check(say.getState().contains(pyatspi.STATE_FOCUSED), "Tab, Tab reaches «Сказать слово»")

    harness.said()
    pyatspi.Registry.generateKeyboardEvent(RETURN, None, pyatspi.KEY_PRESS)
    time.sleep(HELD_SECONDS)
    pyatspi.Registry.generateKeyboardEvent(RETURN, None, pyatspi.KEY_RELEASE)
    time.sleep(0.5)
    presses = harness.said().count("key %d" % RETURN)
    pump()
    check(box(app, pyatspi.ROLE_DIALOG) is not None and box(app, pyatspi.ROLE_ALERT) is None,
          "the word box is still open after a held Return (%d presses reached the game)" % presses)
    check(presses >= 5, "X repeated the held Return: %d presses" % presses)

    harness.press(RETURN)
    wait_until(lambda: box(app, pyatspi.ROLE_ALERT), "the wrong word's message after Return pressed anew")
    check(box(app, pyatspi.ROLE_DIALOG) is None, "Return pressed anew answers the word box")
    print("held Return: %d presses, the word box stayed open; pressed anew, it answered" % presses)


def main(harness_path):
    harness = Harness(harness_path, "ФАЯНС")
    try:
        harness.expect("ready")
        run(harness)
    finally:
        harness.close()


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
