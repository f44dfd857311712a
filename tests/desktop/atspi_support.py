"""What the desktop tests share: finding the game in the AT-SPI tree, walking it,
and waiting for it while accessibility events are delivered. The waits are long
because a loaded machine, or a sanitizer build, can be many times slower."""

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
