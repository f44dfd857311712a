"""What the desktop tests share: finding the game in the AT-SPI tree, walking it,
and waiting for it while accessibility events are delivered. The waits are long
because a loaded machine, or a sanitizer build, can be many times slower."""

import queue
import subprocess
import threading
import time

import pyatspi
from gi.repository import GLib


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_until(condition, what, timeout=90.0):
    """Polls condition (events pumped meanwhile) until it holds; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = condition()
        except (GLib.Error, LookupError):
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def find_application(name):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name and app.childCount > 0:
                return app
        return None
    return wait_until(look, "the application " + name + " on the accessibility bus")


def walk(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def find(root, name, role=None):
    for acc in walk(root):
        if acc.name == name and (role is None or acc.getRole() == role):
            return acc
    return None


def named_like(root, prefix):
    return [acc for acc in walk(root) if acc.name.startswith(prefix)]


def sensitive(acc):
    return acc.getState().contains(pyatspi.STATE_SENSITIVE)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def text_of(acc):
    """The text an object offers through its Text interface, or None."""
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


class Harness:
    """The window harness (a11yharness.cpp) over a one-word base; its output lines are
    read on a thread of their own."""

    def __init__(self, path, word):
        self.process = subprocess.Popen([path, word], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.strip())

    def expect(self, wanted, timeout=90):
        """Waits for the line wanted, skipping others; fails after timeout seconds."""
        while True:
            try:
                line = self.lines.get(timeout=timeout)
            except queue.Empty:
                raise Failure("the harness never said " + repr(wanted)) from None
            if line == wanted:
                return

    def said(self):
        """The lines said since the last call, or the last line waited for."""
        lines = []
        while not self.lines.empty():
            lines.append(self.lines.get())
        return lines

    def command(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        self.expect("done " + line)

    def press(self, keycode):
        """Presses a key by its place and waits until the window has it."""
        pyatspi.Registry.generateKeyboardEvent(keycode, None, pyatspi.KEY_PRESSRELEASE)
        self.expect("key %d" % keycode)

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.write("quit\n")
            self.process.stdin.flush()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()


class NameChanges:
    """Records every accessible-name change the application announces."""

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._on_event, "object:property-change:accessible-name")

    def _on_event(self, event):
        try:
            self.heard.append(event.source.name)
        except GLib.Error:
            pass

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, "object:property-change:accessible-name")
