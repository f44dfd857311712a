"""The command the unusable-base message names runs where the game was started: the
installed game and the game built by ./scripts/play, each started once with its
folder on PATH (the message names the checker by its name) and once without it (by
its path). The named command is then run by a shell as a player would type it.

    checker_advice.py GAME...   (run by with-desktop.sh)
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

from atspi_support import Failure, check, find, find_application, walk, wait_until

CHECKER = "vertigrad-base"
UNUSABLE = "В файле со словами для игры нет ни одной подходящей записи"


def path_without(folder):
    kept = [p for p in os.environ.get("PATH", "").split(os.pathsep)
            if p and os.path.realpath(p) != os.path.realpath(folder)]
    return os.pathsep.join(kept)


def message_of(game, home, path):
    """Starts the game in home, whose base it cannot use; the message box's text."""
    process = subprocess.Popen([game], cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=dict(os.environ, PATH=path))
    try:
        app = find_application("vertigrad")
        message = wait_until(lambda: next((a for a in walk(app) if a.name.startswith(UNUSABLE)), None),
                             "the message about the unusable base")
        said = message.name
        ok = wait_until(lambda: find(app, "ОК", pyatspi.ROLE_PUSH_BUTTON), "the box's ОК button")
        ok.queryAction().doAction(0)
        check(process.wait(30) == 1, "the game ends with status 1")
        return said
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def names_a_checker_that_runs(game, home):
    folder = os.path.dirname(os.path.abspath(game))
    base = os.path.join(home, "Gamedata", "base.dat")
    for on_path in (True, False):
        path = folder + os.pathsep + path_without(folder) if on_path else path_without(folder)
        said = message_of(game, home, path)
        command = said.split("\n")[-1]
        checker = CHECKER if on_path else os.path.join(folder, CHECKER)
        check(command == checker + " check " + base,
              "%s, its folder %s PATH: the message ends with %r" % (game, "on" if on_path else "off", command))
        ran = subprocess.run(["/bin/sh", "-c", command], cwd=home, env=dict(os.environ, PATH=path),
                             capture_output=True, text=True)
        check(ran.returncode == 2 and UNUSABLE in ran.stderr,
              "%r exits with 2 and the game's message; it exited with %d: %s"
              % (command, ran.returncode, ran.stderr))
        print("%s: %s" % (game, command))


def main(games):
    home = tempfile.mkdtemp(prefix="vertigrad-home-")
    try:
        os.makedirs(os.path.join(home, "Gamedata"))
        with open(os.path.join(home, "Gamedata", "base.dat"), "wb") as base:
            base.write("кошка\r\n".encode("cp1251"))
        for game in games:
            names_a_checker_that_runs(game, home)
    finally:
        shutil.rmtree(home)


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
