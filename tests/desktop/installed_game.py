"""The installed game on a real X server, started from a folder of its own as a menu
entry starts it (the working directory holds no base): it finds the base in its data
folder and plays; an installation without a base says where it looked.

    installed_game.py PREFIX   (run by with-desktop.sh after cmake --install)
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspi_support import Failure, check, find, find_application, named_like, walk, wait_until

PROMPT = "Первый игрок, вращайте барабан"


def start(executable, folder):
    return subprocess.Popen([executable], cwd=folder, stdout=subprocess.DEVNULL)


def stop(game):
    if game.poll() is None:
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()


def host_of(window):
    return next((acc for acc in walk(window) if acc.description == "Слова ведущего"), None)


def press(button):
    action = button.queryAction()
    check(action.nActions > 0, "the button %s has an action" % button.name)
    action.doAction(0)


def plays(prefix, home):
    game = start(os.path.join(prefix, "bin", "vertigrad"), home)
    try:
        app = find_application("vertigrad")
        window = wait_until(lambda: next((w for w in walk(app) if w.getRole() == pyatspi.ROLE_FRAME), None),
                            "the studio window")
        theme = wait_until(lambda: next(iter(named_like(window, "Тема игры: ")), None), "a theme from the base")
        closed = named_like(window, "Клетка")
        closed = [c for c in closed if c.name.endswith("закрыта")]
        check(3 <= len(closed) <= 14, "a word of closed cells, found %d" % len(closed))
        host = host_of(window)
        wait_until(lambda: host.name == PROMPT, "the host's prompt")
        spin = find(window, "Вращать Барабан", pyatspi.ROLE_PUSH_BUTTON)
        wait_until(lambda: spin.getState().contains(pyatspi.STATE_SENSITIVE), "the spin button")
        press(spin)
        wait_until(lambda: host.name != PROMPT, "the drum to stop and the host to speak", timeout=120)
        check(game.poll() is None, "the game still runs")
        print("installed game: %s, %d closed cells; after a spin the host says: %s"
              % (theme.name.strip(), len(closed), host.name))
    finally:
        stop(game)


def names_every_place(prefix, home):
    """An installation whose data folder is gone: the box names the three places."""
    bare = tempfile.mkdtemp(prefix="vertigrad-bare-")
    try:
        os.makedirs(os.path.join(bare, "bin"))
        shutil.copy2(os.path.join(prefix, "bin", "vertigrad"), os.path.join(bare, "bin"))
        game = start(os.path.join(bare, "bin", "vertigrad"), home)
        try:
            app = find_application("vertigrad")
            message = wait_until(lambda: next((a for a in walk(app) if a.name.startswith("Не найден файл")), None),
                                 "the message about the missing base")
            places = [os.path.join(home, "Gamedata/base.dat"),
                      os.path.join(bare, "share/vertigrad/Gamedata/base.dat"),
                      os.path.join(bare, "bin/Gamedata/base.dat")]
            wanted = "Не найден файл со словами для игры:\n" + "\n".join(places)
            said = message.name
            check(said == wanted, "the message names every place: %r" % said)
            ok = wait_until(lambda: find(app, "ОК", pyatspi.ROLE_PUSH_BUTTON), "the box's ОК button")
            press(ok)
            check(game.wait(30) == 1, "the game ends with status 1 without a base")
            print("without a base the game says:", said.replace("\n", " | "))
        finally:
            stop(game)
    finally:
        shutil.rmtree(bare)


def main(prefix):
    home = tempfile.mkdtemp(prefix="vertigrad-home-")
    try:
        plays(prefix, home)
        names_every_place(prefix, home)
    finally:
        shutil.rmtree(home)


if __name__ == "__main__":
    try:
        main(os.path.abspath(sys.argv[1]))
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
