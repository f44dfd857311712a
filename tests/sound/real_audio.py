"""Real audio from the real window (Xvfb) into a PulseAudio null sink of the test's
own, recorded from the sink's monitor with parec:

- a spin is heard whole, each of its cues from the first click to the stop; a sound
  is heard to its end, its length in the recording that of its file, however often it
  plays; once the sounds are over the sound thread sleeps (no timer of Qt's left
  running); and the desktop's mixer knows the game as «Вертиград»;
- switched off, nothing is, also after a restart, while a test tone played into the
  same recording is (so the silence is not a dead recorder); --no-sound is silent and
  writes nothing;
- the failure table: no server, a server without a device, a sound library that fails
  to load, the server killed and its sink removed in mid-game (in mid-sound, after
  which the sound thread sleeps again), a server that hangs (SIGSTOP): the game plays
  on with one line of its own on standard error and nothing of Qt Multimedia's, no
  box, the event loop never kept more than 100 ms, and once the server is back a later
  start sounds again.

A span in which the whole machine stood still (a virtual machine's host pausing it)
is not counted against the game: the harness tells it by a thread that only sleeps
(see Watch in soundharness.cpp), and the longest such pause is printed.

    real_audio.py HARNESS SOUND_DIR   (run by with-desktop.sh; CI runs it as root)

SOUND_DIR holds the rendered sound files.
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import wave

from linedriven import LineDriven
from nullsink import LOUD, NULL_SINK, RATE, Failure, Recorder, Server, check

SEED = "1"  # the human's first spin stops on points: the game then waits for a letter
STALL_MS = 100
OURS = "Вертиград: "
QT_MULTIMEDIA_WORDS = ("pulse", "qsound", "qaudio", "multimedia", "qmediadevices")
# Cue numbers (game/cue.h).
DRUM_STEP, POINTS_SECTOR, HUMAN_WINS = 0, 1, 11
LOADING_S = 1.0  # the first cue loads the sound library and is itself dropped
HEARD_WITHIN_S = 0.25  # from a cue to the first of its sound read from the recording
# A sound in the recording is its file's samples (the sink takes them as they are) from
# its first loud one to its last, less at most one 5 ms fragment of the monitor at its
# start: the sink mixes a new stream into what it has already passed on to the monitor.
START_CUT_MS = 6
# Over this span after the last sound the sound thread sleeps: a feeding timer of Qt's
# left running on it wakes it 50 times a second.
IDLE_S, IDLE_SWITCHES = 2.0, 10


def play_tone(server):
    """Half a second of 1 kHz into the sink, as a sound from elsewhere on the desktop."""
    tone = b"".join(struct.pack("<h", int(8000 * ((i // 24) % 2 * 2 - 1))) for i in range(RATE // 2))
    subprocess.run(["pacat", "--playback", "-d", "studio", "--raw", "--format=s16le", "--channels=1",
                    "--rate=%d" % RATE], input=tone, env=server.env, check=True)


class Game(LineDriven):
    """The harness: the real window with its real sound (see soundharness.cpp)."""

    longest_machine_pause_ms = 0  # over every game of the run

    def __init__(self, harness, env, *args):
        super().__init__([harness, SEED, *args], env)
        self.boxes = []
        self.expect("ready")

    def expect(self, start, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            line = self.next_line(deadline)
            if line is None:
                raise Failure("the harness never said %r; its errors: %s" % (start, self.errors))
            if line.startswith("box "):
                self.boxes.append(line)
            if line.startswith(start):
                return line

    def command(self, line, answer, timeout=60):
        self.write(line)
        return self.expect(answer, timeout)

    def stopped(self, line):
        """The longest the game kept the event loop, in ms, from a "stopped" line."""
        words = line.split()
        paused = int(words[words.index("paused") + 1])
        Game.longest_machine_pause_ms = max(Game.longest_machine_pause_ms, paused)
        return int(words[2])

    def run(self, line):
        """A spin or a run of clicks; the longest the game kept the event loop, in ms."""
        return self.stopped(self.command(line, "stopped "))

    def spin(self):
        """A spin: when each of its cues was given (time.monotonic()), and the longest
        the game kept the event loop, in ms."""
        cues = [int(ns) / 1e9 for ns in self.command("spin", "cues").split()[1:]]
        return cues, self.stopped(self.expect("stopped "))

    def cue(self, cue):
        """Plays a cue; the name of its sound."""
        return self.command("cue %d" % cue, "played").split()[2]

    def sound_thread_switches(self):
        return int(self.command("switches", "switches ").split()[1])

    def quit(self):
        """Closes the window; the seconds the program took to end."""
        start = time.monotonic()
        self.write("quit")
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game did not end within 10 s of its window closing") from None
        time.sleep(0.1)  # the reader threads take the last lines
        return time.monotonic() - start

    def check_one_line(self, what):
        ours = [e for e in self.errors if e.startswith(OURS)]
        foreign = [e for e in self.errors if not e.startswith(OURS) and any(w in e.lower() for w in QT_MULTIMEDIA_WORDS)]
        check(len(ours) == 1 and not foreign,
              "%s: one line of the game's own on standard error and none of Qt Multimedia's, got %s"
              % (what, self.errors))
        check(not self.boxes, "%s: no box, got %s" % (what, self.boxes))
        return ours[0]


def config_env(base, folder):
    os.makedirs(folder, exist_ok=True)
    return dict(base, XDG_CONFIG_HOME=folder)


def loud_length(path):
    """Seconds from the first loud sample of a sound file to its last."""
    with wave.open(path) as f:
        frames = f.readframes(f.getnframes())
    samples = struct.unpack("<%dh" % (len(frames) // 2), frames)
    loud = [i for i, s in enumerate(samples) if abs(s) > LOUD]
    return (loud[-1] - loud[0] + 1) / RATE


def sound_thread_sleeps(game, when):
    """Checks that the sound thread hardly wakes over IDLE_S; how often it did."""
    before = game.sound_thread_switches()
    time.sleep(IDLE_S)
    switches = game.sound_thread_switches() - before
    check(before >= 0 and switches <= IDLE_SWITCHES, "the sound thread sleeps %s: %d voluntary switches in %.0f s"
          % (when, switches, IDLE_S))
    return switches


def spin_is_heard(harness, server, recorder, sound_dir, tmp):
    game = Game(harness, config_env(server.env, os.path.join(tmp, "heard")))
    # The watch itself: an event loop kept asleep or busy is a stall, whatever the machine does.
    for how in ("sleep", "busy"):
        held = game.run("hold %d %s" % (2 * STALL_MS, how))
        check(held > STALL_MS, "the watch sees the event loop kept %d ms %s as a stall: it says %d ms"
              % (2 * STALL_MS, "asleep" if how == "sleep" else "busy", held))
    game.cue(POINTS_SECTOR)
    time.sleep(LOADING_S)
    check(recorder.wait_quiet(0.3), "quiet before the spin")
    cues, stall = game.spin()
    time.sleep(HEARD_WITHIN_S)
    unheard = ["%d (%.2f s)" % (n + 1, at - cues[0]) for n, at in enumerate(cues)
               if not recorder.loud(at, at + HEARD_WITHIN_S)]
    check(cues and not unheard, "every cue of a spin is heard within %d ms; of %d cues, unheard: %s"
          % (HEARD_WITHIN_S * 1000, len(cues), ", ".join(unheard)))
    check(stall <= STALL_MS, "the drum kept the event loop %d ms" % stall)
    clients = server.pactl("list", "clients")
    check('application.name = "Вертиград"' in clients, "the mixer knows the game as «Вертиград»:\n" + clients)

    # Sounds played again and again, each heard from its start to its end, the click
    # after a spin's worth of clicks.
    lengths = []
    for cue in (DRUM_STEP, DRUM_STEP, DRUM_STEP, HUMAN_WINS, HUMAN_WINS):
        check(recorder.wait_quiet(0.3), "quiet before a sound")
        start = time.monotonic()
        name = game.cue(cue)
        expected = loud_length(os.path.join(sound_dir, name + ".wav"))
        time.sleep(expected + HEARD_WITHIN_S)
        check(recorder.wait_quiet(0.2), "quiet after a sound")
        heard = recorder.sound_length(start, time.monotonic())
        check(0 <= round((expected - heard) * 1000, 1) <= START_CUT_MS, "%s is heard to its end: %.1f ms in the"
              " recording, %.1f ms in its file" % (name, heard * 1000, expected * 1000))
        lengths.append("%s %.1f ms" % (name, heard * 1000))

    check(recorder.wait_quiet(0.5), "quiet after the sounds")
    switches = sound_thread_sleeps(game, "once the sounds are over")
    game.quit()
    check(not game.errors, "a game that sounds says nothing on standard error, got %s" % game.errors)
    print("heard: every one of a spin's %d cues, each sound to its end (%s), the sound thread asleep after"
          " (%d switches in %.0f s), the client named «Вертиград»"
          % (len(cues), ", ".join(lengths), switches, IDLE_S))


def switched_off_is_silent(harness, server, recorder, tmp):
    env = config_env(server.env, os.path.join(tmp, "off"))
    game = Game(harness, env)
    check(game.command("switch", "sound ") == "sound off", "the switch turns the sound off")
    game.quit()
    game = Game(harness, env)
    check(game.command("state", "sound ") == "sound off", "the switch is off again after a restart")
    start = time.monotonic()
    game.run("spin")
    game.cue(HUMAN_WINS)
    time.sleep(1.5)
    check(not recorder.loud(start, time.monotonic()), "switched off, a spin and a fanfare are silent")
    tone = time.monotonic()
    play_tone(server)
    check(recorder.heard_after(tone), "the test tone reaches the recording")
    game.quit()

    env = config_env(server.env, os.path.join(tmp, "no-sound"))
    game = Game(harness, env, "--no-sound")
    check(game.command("state", "sound ") == "sound off", "--no-sound starts silent")
    start = time.monotonic()
    game.cue(HUMAN_WINS)
    time.sleep(1.5)
    check(not recorder.loud(start, time.monotonic()), "--no-sound: a fanfare is silent")
    game.quit()
    check(not os.listdir(env["XDG_CONFIG_HOME"]), "--no-sound writes nothing")
    print("silent: switched off, after a restart, with --no-sound; the test tone heard")


def plays_on(game, what):
    """Cues, a run of drum clicks and a spin while sound fails: the game goes on."""
    game.cue(POINTS_SECTOR)
    for line in ("clicks 40 50", "spin"):
        stall = game.run(line)
        check(stall <= STALL_MS, "%s: %s kept the event loop %d ms" % (what, line, stall))


def failure_table(harness, base_env, tmp):
    results = []

    def fresh(name, env, *args):
        return Game(harness, config_env(env, os.path.join(tmp, name)), *args)

    # No server at all.
    game = fresh("no-server", dict(base_env, PULSE_SERVER="unix:" + os.path.join(tmp, "nobody.sock")))
    plays_on(game, "no server")
    check(game.quit() < 2, "no server: the game ends at once")
    results.append(("no server", game.check_one_line("no server")))

    # A server without a device.
    bare = Server(os.path.join(tmp, "bare"), sink=False)
    try:
        game = fresh("no-device", bare.env)
        plays_on(game, "no device")
        game.quit()
        results.append(("no device", game.check_one_line("no device")))
    finally:
        bare.stop()

    # The library's own library does not load.
    broken = os.path.join(tmp, "broken-lib")
    os.makedirs(broken, exist_ok=True)
    with open(os.path.join(broken, "libQt6Multimedia.so.6"), "w") as f:
        f.write("not a library\n")
    server = Server(os.path.join(tmp, "broken"))
    try:
        game = fresh("broken", dict(server.env, LD_LIBRARY_PATH=broken))
        plays_on(game, "library fails to load")
        game.quit()
        results.append(("library fails to load", game.check_one_line("library fails to load")))
    finally:
        server.stop()

    # Killed in mid-game, then a server comes back on the same socket.
    server = Server(os.path.join(tmp, "killed"))
    recorder = Recorder(server)
    try:
        game = fresh("killed", server.env)
        game.cue(POINTS_SECTOR)
        time.sleep(1)
        start = time.monotonic()
        game.cue(POINTS_SECTOR)
        check(recorder.heard_after(start), "server killed: sound before it is")
        recorder.stop()
        server.kill()
        plays_on(game, "server killed")
        game.quit()
        server.start()
        recorder = Recorder(server)
        check(later_start_sounds(harness, server, recorder, tmp), "server killed: a later start sounds again")
        results.append(("server killed, then back", game.check_one_line("server killed")))
    finally:
        recorder.stop()
        server.stop()

    # The sink removed in mid-game, then another.
    server = Server(os.path.join(tmp, "unplugged"))
    recorder = Recorder(server)
    try:
        game = fresh("unplugged", server.env)
        game.cue(POINTS_SECTOR)
        time.sleep(1)
        game.cue(HUMAN_WINS)
        time.sleep(0.3)
        recorder.stop()
        server.pactl("unload-module", "module-null-sink")
        plays_on(game, "sink removed")
        # Qt feeds the streams that failed with the sink for as long as they are kept.
        time.sleep(0.5)
        sound_thread_sleeps(game, "after its sink was removed in mid-sound")
        game.quit()
        server.pactl("load-module", *NULL_SINK)
        recorder = Recorder(server)
        check(later_start_sounds(harness, server, recorder, tmp), "sink removed: a later start sounds again")
        results.append(("sink removed, then back", game.check_one_line("sink removed")))
    finally:
        recorder.stop()
        server.stop()

    # A server that hangs, then wakes; and one that hangs as the game ends.
    server = Server(os.path.join(tmp, "hung"))
    recorder = Recorder(server)
    try:
        game = fresh("hung", server.env)
        game.cue(POINTS_SECTOR)
        time.sleep(1)
        server.process.send_signal(signal.SIGSTOP)
        plays_on(game, "server hangs")
        server.process.send_signal(signal.SIGCONT)
        check(later_start_sounds(harness, server, recorder, tmp), "server hung: a later start sounds again once it wakes")
        server.process.send_signal(signal.SIGSTOP)
        game.cue(POINTS_SECTOR)
        time.sleep(0.3)
        took = game.quit()
        check(took < 2, "server hangs: the game ended %.1f s after its window closed" % took)
        results.append(("server hangs, then wakes", game.check_one_line("server hangs")))
    finally:
        recorder.stop()
        server.stop()
    for what, line in results:
        print("%s: plays on, no box, no stall; says: %s" % (what, line))


def later_start_sounds(harness, server, recorder, tmp):
    """A game started once the server is back plays its cues."""
    game = Game(harness, config_env(server.env, os.path.join(tmp, "later")))
    game.cue(POINTS_SECTOR)
    heard = False
    for _ in range(3):
        time.sleep(0.5)
        start = time.monotonic()
        game.cue(POINTS_SECTOR)
        heard = heard or recorder.heard_after(start, 1.5)
    game.quit()
    return heard


def main(harness, sound_dir):
    tmp = tempfile.mkdtemp(prefix="vertigrad-audio-")
    server = recorder = None
    try:
        server = Server(os.path.join(tmp, "studio"))
        recorder = Recorder(server)
        spin_is_heard(harness, server, recorder, sound_dir, tmp)
        switched_off_is_silent(harness, server, recorder, tmp)
        failure_table(harness, server.env, tmp)
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        return 1
    finally:
        if recorder:
            recorder.stop()
        if server:
            server.stop()
        shutil.rmtree(tmp, ignore_errors=True)
    print("the machine's longest pause, not counted against the game: %d ms" % Game.longest_machine_pause_ms)
    print("real audio: every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
