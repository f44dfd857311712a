"""The game's window as a screen reader sees it over AT-SPI, on a real X server: every
control named, closed cells by their state and never their letters, letters named
from the keyboard by their place on the Russian keyboard under several layouts, and
the host's sentences announced.

    accessibility_tree.py HARNESS   (run by with-desktop.sh)
"""

import subprocess
import sys

import pyatspi

from atspi_support import (Failure, Harness, NameChanges, check, find, find_application, named_like,
                           sensitive, showing, text_of, wait_until, walk)

WORD = "ФАЯНС"
FIRST_CELL = 5  # a five-letter word starts in the fifth of 14 cells

# Layout, xkb keycode pressed, the letter on that place of the Russian keyboard.
# The fr and de layouts type another Latin letter there than QWERTY does.
KEYS = [
    ("us", 41, "А"),  # F
    ("fr", 38, "Ф"),  # A on QWERTY, types q on AZERTY
    ("de", 29, "Н"),  # Y on QWERTY, types z on QWERTZ
    ("ru", 52, "Я"),  # Z, types я
]
LAST_CLOSED = "С"
LAST_CLOSED_KEYCODE = 54  # C


def cell_names(window):
    return [find_cell(window, n).name for n in range(1, 15)]


def find_cell(window, n):
    cells = named_like(window, "Клетка %d:" % n)
    check(len(cells) == 1, "one accessible for cell %d, found %d" % (n, len(cells)))
    return cells[0]


def expected_cells(opened):
    names = []
    for n in range(1, 15):
        i = n - FIRST_CELL
        if 0 <= i < len(WORD):
            names.append("Клетка %d: буква %s" % (n, WORD[i]) if WORD[i] in opened else "Клетка %d: закрыта" % n)
        else:
            names.append("Клетка %d: пустая" % n)
    return names


def main(harness_path):
    harness = Harness(harness_path, WORD)
    try:
        harness.expect("ready")
        run(harness)
    finally:
        harness.close()


def run(harness):
    app = find_application("vertigrad")
    window = wait_until(lambda: app.getChildAtIndex(0), "the window")
    announced = NameChanges()

    # Every control has a name.
    everything = list(walk(window))[1:]
    check(len(everything) >= 61, "61 controls in the tree, found %d" % len(everything))
    unnamed = [acc.getRoleName() for acc in everything if not acc.name.strip()]
    check(not unnamed, "controls without a name: %s" % unnamed)
    for name in ["Вращать Барабан", "Сказать слово", "Барабан", "Ведущий", "Назовите букву", "Буква Й",
                 "Очки первого игрока: Сникерс", "Очки второго игрока: Сникерс", "Очки третьего игрока: Сникерс"]:
        check(find(window, name) is not None, "a control named " + name)

    # Closed cells say so, and nothing about them holds their letters.
    check(cell_names(window) == expected_cells(""), "cells at start: %s" % cell_names(window))
    for i, letter in enumerate(WORD):
        cell = find_cell(window, FIRST_CELL + i)
        told = [cell.name, cell.description, text_of(cell) or ""]
        check(all(letter not in t.replace("Клетка", "") for t in told), "cell %d tells %s" % (FIRST_CELL + i, told))

    # The host's words are its name: the greeting, or on a slow machine already the
    # prompt that follows it a few ticks later.
    host = next((acc for acc in everything if acc.description == "Слова ведущего"), None)
    check(host is not None and host.name in ("Добро пожаловать на Вертиград!", "Первый игрок, вращайте барабан"),
          "the host's greeting, found %r" % (host and host.name))

    # Letters from the keyboard, by place, under four layouts.
    opened = ""
    for layout, keycode, letter in KEYS:
        subprocess.run(["setxkbmap", layout], check=True)
        harness.command("panel")
        panel = find(window, "Назовите букву")
        wait_until(lambda: showing(panel), "the letter panel to show")
        button = find(window, "Буква " + letter, pyatspi.ROLE_PUSH_BUTTON)
        check(sensitive(button), letter + " can be named")
        harness.press(keycode)
        check(not sensitive(button), "key %d (%s layout) names %s" % (keycode, layout, letter))
        opened += letter
        wait_until(lambda: cell_names(window) == expected_cells(opened), "the cells of %s to open" % letter)
        check(not showing(panel), "the panel closes after a letter")
        others = [b.name for b in named_like(window, "Буква ") if not sensitive(b)]
        check(sorted(others) == sorted("Буква " + l for l in opened), "only the named letters are used: %s" % others)

    # With the panel closed a letter key names nothing.
    harness.press(LAST_CLOSED_KEYCODE)
    check(sensitive(find(window, "Буква " + LAST_CLOSED)), "a key with the panel closed names nothing")
    check(cell_names(window) == expected_cells(opened), "no cell opened by a key with the panel closed")

    # The host's sentences were announced as they changed.
    wait_until(lambda: "Браво! Есть такая буква" in announced.heard, "the host's sentence to be announced")
    announced.close()
    print("accessibility tree: %d controls named; keys named %s under %s" %
          (len(everything), opened, ", ".join(k[0] for k in KEYS)))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
