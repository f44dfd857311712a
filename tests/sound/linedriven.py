"""A program driven by lines on its standard input that answers on its standard
output: the real-audio test's harness and the sound benchmarks' programs. Both of its
outputs are read on threads of their own, so a line can be waited for with a deadline
and standard error is there to quote when one never comes."""

import os
import queue
import subprocess
import threading
import time


class LineDriven:
    def __init__(self, cmd, env, cwd=None):
        self.program = os.path.realpath(cmd[0])
        self.name = os.path.basename(cmd[0])
        self.process = subprocess.Popen(cmd, cwd=cwd, env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        self.errors = []
        threading.Thread(target=self._read, args=(self.process.stdout, self.lines.put), daemon=True).start()
        threading.Thread(target=self._read, args=(self.process.stderr, self.errors.append), daemon=True).start()

    @staticmethod
    def _read(stream, keep):
        for line in stream:
            keep(line.rstrip('\n'))

    def next_line(self, deadline):
        """The next line said, or None once time.monotonic() has passed deadline."""
        try:
            return self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
        except queue.Empty:
            return None

    def write(self, line):
        self.process.stdin.write(line + '\n')
        self.process.stdin.flush()
