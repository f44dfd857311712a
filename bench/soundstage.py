"""bench/run's sound stage: the game with its real sound against the floor, a bare Qt
window that plays one of the game's sounds through the same Qt Multimedia call, both
under Xvfb and into a PulseAudio null sink of the run's own, whose monitor is
recorded (tests/sound/nullsink.py; see bench/README.md):

- cue to sound: from the cue, stamped on CLOCK_MONOTONIC in the program, to the first
  sound read from the monitor, for cues given to the two programs in turn;
- after a spin (the floor: after its one sound), from 1 s after the last sound was
  heard: resident memory, then 10 s of idling.
"""

import math
import os
import statistics
import sys
import time

from benchlib import MIB, activity, activity_delta, fmt, log, smaps_by_kind, smaps_rollup, stop, verdict

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'sound'))
from linedriven import LineDriven  # noqa: E402  (the real-audio test's modules)
from nullsink import Recorder, Server  # noqa: E402,F401  (Server for measure.py)

# The budgets of the sound stage.
RSS_EXTRA_MIB = 10
IDLE_CPU_MS = 0
IDLE_SWITCHES = 2
CUE_EXTRA_MS = 15

SEED = '1'  # the human's first spin stops on points: the game then waits for a letter
LOADING_S = 2.0  # the game's first cue loads its sound library and is itself dropped
HEARD_WITHIN_S = 0.5  # a cue not heard by then is counted as never heard
QUIET_BEFORE_CUE_S = 0.1  # so that a cue's sound is not the tail of the one before
QUIET_AFTER_SOUND_S = 1.0
IDLE_SPAN_S = 10.0


class Driven(LineDriven):
    """A bench program driven by lines on its standard input; it answers on its
    standard output."""

    def __init__(self, cmd, env):
        super().__init__(cmd, env, cwd=ROOT)

    def expect(self, word, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            line = self.next_line(deadline)
            if line is None:
                raise RuntimeError(f'{self.name} never said {word!r}; standard error: {self.errors}')
            if line.split()[:1] == [word]:
                return line.split()[1:]

    def send(self, line, answer):
        self.write(line)
        return self.expect(answer)

    def stop(self):
        stop(self.process)


def timed_cue(program, command, recorder):
    """Milliseconds from the program's stamp to the first sound heard; None: none."""
    recorder.wait_quiet(QUIET_BEFORE_CUE_S)
    at = int(program.send(command, 'cue')[0]) / 1e9
    heard = recorder.first_sound_after(at, HEARD_WITHIN_S)
    return None if heard is None else (heard - at) * 1000


def cues(args, bins, env, recorder):
    game = Driven([bins['sound'], SEED], env)
    floor = Driven([bins['soundfloor']], env)
    try:
        game.expect('ready')
        floor.expect('ready')
        game.send('cue', 'cue')
        time.sleep(LOADING_S)
        out = {'game': [], 'floor': []}
        for r in range(args.cues):
            out['game'].append(timed_cue(game, 'cue', recorder))
            out['floor'].append(timed_cue(floor, 'play', recorder))
            log(f'  cue {r + 1}/{args.cues}: game {out["game"][-1]}, floor {out["floor"][-1]} (ms; None: not heard)')
        return out
    finally:
        game.stop()
        floor.stop()


def idle_round(program, command, answer, tries, recorder):
    """One sound, or a spin's sounds; 1 s after the last of them the memory, then ten
    seconds of idling. A command that brings no sound is given again, up to tries
    times in all."""
    try:
        program.expect('ready')
        for given in range(1, tries + 1):
            start = time.monotonic()
            program.send(command, answer)
            if recorder.heard_after(start, 3):
                break
        else:
            raise RuntimeError(f'{program.name}: nothing heard; standard error: {program.errors}')
        # The spin's last sound, its sector's, comes as it stops.
        time.sleep(HEARD_WITHIN_S)
        if not recorder.wait_quiet(QUIET_AFTER_SOUND_S, timeout=30):
            raise RuntimeError(f'{program.name}: the sound never stopped')
        pid = program.process.pid
        memory = smaps_rollup(pid)
        memory['by_kind'] = smaps_by_kind(pid, program.program)
        before = activity(pid)
        idle_start = time.monotonic()
        time.sleep(IDLE_SPAN_S)
        after = activity(pid)
        if program.process.poll() is not None:
            raise RuntimeError(f'{program.name} ended while idling')
        return {**memory, 'idle': activity_delta(before, after), 'given': given,
                'heard_while_idle': recorder.loud(idle_start, time.monotonic())}
    finally:
        program.stop()


def stage_sound(args, bins, env, server, results):
    recorder = Recorder(server)
    try:
        results['sound_cues'] = cues(args, bins, env, recorder)
        rounds = {'game': [], 'floor': []}
        for r in range(args.runs):
            # Qt Multimedia sometimes loses a short sound whose stream it closes before the
            # server has played it: the floor plays again then (a spin is not repeated).
            for name, cmd, command, answer, tries in (('game', [bins['sound'], SEED], 'spin', 'stopped', 1),
                                                      ('floor', [bins['soundfloor']], 'play', 'cue', 3)):
                out = idle_round(Driven(cmd, env), command, answer, tries, recorder)
                rounds[name].append(out)
                log(f'  sound {name} {r + 1}/{args.runs}: {command} given {out["given"]} times,'
                    f' rss {out["rss"] / MIB:.1f} MiB, idle cpu {out["idle"]["cpu_ms"]:.0f} ms,'
                    f' {out["idle"]["voluntary"]} switches {out["idle"]["by_thread"]},'
                    f' heard while idle: {out["heard_while_idle"]}')
        results['sound_idle'] = rounds
    finally:
        recorder.stop()


def percentile(values, p):
    """The nearest-rank percentile."""
    ordered = sorted(values)
    return ordered[max(0, min(len(ordered) - 1, -(-len(ordered) * p // 100) - 1))]


def cue_cell(latencies):
    """Median / 99th percentile of a program's cues, a cue never heard counted as
    later than any heard, and how many were heard (their own median, if not all);
    and the median."""
    late = [math.inf if v is None else v for v in latencies]
    median = statistics.median(late)
    shown = ' / '.join('never' if v == math.inf else f'{v:.1f}' for v in (median, percentile(late, 99)))
    heard = [v for v in latencies if v is not None]
    among = f': median {statistics.median(heard):.1f}' if heard and len(heard) < len(latencies) else ''
    return f'{shown} ({len(heard)} of {len(latencies)} heard{among})', median


def rows(results):
    """The sound stage's lines of the table."""
    out = []
    if 'sound_cues' in results:
        c = results['sound_cues']
        (game, g), (floor, f) = cue_cell(c['game']), cue_cell(c['floor'])
        extra = g - f
        out.append(f'| cue to sound: from the cue to the first sound read from the null sink\'s monitor,'
                   f' {len(c["game"])} cues each, in turn: median / 99th percentile (ms) | {game} | {floor} |'
                   f' {"" if math.isnan(extra) or math.isinf(extra) else f"{extra:+.1f} ms"} |'
                   f' median ≤ floor + {CUE_EXTRA_MS} ms | {verdict(g != math.inf and extra <= CUE_EXTRA_MS)} |')
    if 'sound_idle' in results:
        g, f = results['sound_idle']['game'], results['sound_idle']['floor']
        grss = [r['rss'] / MIB for r in g]
        frss = [r['rss'] / MIB for r in f]
        extra = statistics.median(grss) - statistics.median(frss)
        out.append(f'| RSS 1 s after a spin\'s last sound; the floor: after its one sound (MiB) | {fmt(grss)} |'
                   f' {fmt(frss)} | +{extra:.1f} MiB | ≤ +{RSS_EXTRA_MIB} MiB | {verdict(extra <= RSS_EXTRA_MIB)} |')
        for what, key, digits, budget, within in (
                ('CPU, /proc/PID/stat (ms)', 'cpu_ms', 0, f'{IDLE_CPU_MS} ms', IDLE_CPU_MS),
                ('CPU, schedstat, all threads (ms)', 'run_ms', 3, '–', None),
                ('voluntary switches, all threads', 'voluntary', 0, f'≤ {IDLE_SWITCHES}', IDLE_SWITCHES)):
            gv = [r['idle'][key] for r in g]
            fv = [r['idle'][key] for r in f]
            judged = '' if within is None else verdict(max(gv) <= within)
            out.append(f'| idle 10 s from 1 s after the last sound: {what} | {fmt(gv, digits=digits)} |'
                       f' {fmt(fv, digits=digits)} | | {budget} | {judged} |')
    return out
