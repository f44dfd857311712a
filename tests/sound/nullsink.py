"""A PulseAudio server of one's own with a null sink, and a recorder of the sink's
monitor: what the real-audio test (real_audio.py) and bench/run's sound stage
(bench/measure.py) listen with.
"""

import bisect
import collections
import os
import signal
import struct
import subprocess
import threading
import time

RATE = 48000
LOUD = 300  # a sample above this is sound; the null sink's silence is all zeros
FRAGMENT_FRAMES = RATE // 200  # 5 ms
# The sink takes the sounds' own format (48 kHz mono), so that the recording holds
# their samples as they are, never resampled.
NULL_SINK = ["module-null-sink", "sink_name=studio", "rate=%d" % RATE, "channels=1"]


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class Server:
    """A PulseAudio server of its own: a socket in a folder of its own, autospawn off,
    a null sink named studio (NULL_SINK) unless told otherwise, stopped by its pid."""

    def __init__(self, folder, sink=True):
        self.folder = folder
        os.makedirs(os.path.join(folder, "run"), mode=0o700, exist_ok=True)
        self.address = "unix:" + os.path.join(folder, "pulse.sock")
        with open(os.path.join(folder, "client.conf"), "w") as conf:
            conf.write("autospawn = no\n")
        # What a client needs to reach this server and no other.
        self.client_env = {"PULSE_SERVER": self.address, "PULSE_CLIENTCONFIG": os.path.join(folder, "client.conf")}
        self.env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=os.path.join(folder, "run"), **self.client_env)
        self.sink = sink
        self.start()

    def start(self):
        modules = ["-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % self.address[5:]]
        if self.sink:
            modules += ["-L", " ".join(NULL_SINK)]
        self.log = open(os.path.join(self.folder, "server.log"), "a")
        # Off the session bus: a second server would find the first one's name taken there.
        alone = {k: v for k, v in self.env.items() if k != "DBUS_SESSION_BUS_ADDRESS"}
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--log-target=stderr",
             *modules], env=alone, stdout=self.log, stderr=self.log)
        deadline = time.monotonic() + 20
        while subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode != 0:
            check(self.process.poll() is None and time.monotonic() < deadline,
                  "the PulseAudio server did not start (%s)" % os.path.join(self.folder, "server.log"))
            time.sleep(0.1)

    def pactl(self, *args):
        return subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True).stdout

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.log.close()

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGCONT)
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


# A piece of the recording as it was read: when (time.monotonic(), CLOCK_MONOTONIC),
# whether it holds sound, when its first loud sample would have been read had it ended
# the piece, and where its first and last loud samples lie in the whole recording
# (sample numbers, which no delay in reading shifts); None for each when it holds none.
Fragment = collections.namedtuple("Fragment", "at loud sound_at first last")


class Recorder:
    """The sink's monitor, read in fragments of at most 5 ms as they come, each stamped
    with time.monotonic() as it is read. A stream of silence keeps the null sink
    running: an idle one records nothing."""

    def __init__(self, server, sink="studio"):
        self.fragments = []
        self.lock = threading.Lock()
        raw = ["--raw", "--format=s16le", "--channels=1", "--rate=%d" % RATE]
        self.silence = subprocess.Popen(["pacat", "--playback", "-d", sink, *raw, "/dev/zero"], env=server.env)
        self.parec = subprocess.Popen(["parec", "-d", sink + ".monitor", "--latency-msec=5", *raw],
                                      env=server.env, stdout=subprocess.PIPE)
        threading.Thread(target=self._read, daemon=True).start()
        check(self.wait_for(lambda f: True, 10), "parec records nothing")

    def _read(self):
        # Straight from the pipe, not through a buffer that would hand several
        # fragments over at once under one stamp.
        fd = self.parec.stdout.fileno()
        odd = b""
        recorded = 0  # samples before this chunk
        while True:
            chunk = os.read(fd, FRAGMENT_FRAMES * 2)
            at = time.monotonic()
            if not chunk:
                return
            chunk = odd + chunk
            whole = len(chunk) // 2 * 2
            chunk, odd = chunk[:whole], chunk[whole:]
            samples = struct.unpack("<%dh" % (whole // 2), chunk)
            loud = [i for i, s in enumerate(samples) if abs(s) > LOUD]
            if loud:
                fragment = Fragment(at, True, at - (len(samples) - loud[0]) / RATE, recorded + loud[0],
                                    recorded + loud[-1])
            else:
                fragment = Fragment(at, False, None, None, None)
            recorded += len(samples)
            with self.lock:
                self.fragments.append(fragment)

    def wait_for(self, test, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            with self.lock:
                if any(test(f) for f in self.fragments):
                    return True
            time.sleep(0.02)
        return False

    def _read_after(self, start):
        with self.lock:
            return self.fragments[bisect.bisect_right(self.fragments, start, key=lambda f: f.at):]

    def loud(self, start, end):
        return any(f.loud for f in self._read_after(start) if f.at <= end)

    def sound_length(self, start, end):
        """Seconds from the first loud sample read between start and end to the last."""
        loud = [f for f in self._read_after(start) if f.loud and f.at <= end]
        return (loud[-1].last - loud[0].first + 1) / RATE if loud else 0.0

    def heard_after(self, start, seconds=3):
        return self.wait_for(lambda f: f.at >= start and f.loud, seconds)

    def first_sound_after(self, start, seconds=1):
        """When the first sound that began after start began (its Fragment.sound_at);
        None when none begins within seconds. A sound still going on at start is not
        one."""
        deadline = time.monotonic() + seconds
        while True:
            going_on = True  # until a fragment read after start is quiet, or begins after it
            for f in self._read_after(start):
                if f.loud and (not going_on or f.sound_at >= start):
                    return f.sound_at
                going_on = going_on and f.loud
            if time.monotonic() > deadline:
                return None
            time.sleep(0.01)

    def wait_quiet(self, seconds, timeout=10):
        """Waits until the recording has held no sound for seconds; false when it
        still does at the timeout, or records no more."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = time.monotonic()
            recent = self._read_after(now - seconds)
            if recent and recent[-1].at > now - 0.1 and not any(f.loud for f in recent):
                return True
            time.sleep(0.05)
        return False

    def stop(self):
        for process in (self.parec, self.silence):
            process.terminate()
            process.wait()
