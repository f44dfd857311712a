#!/usr/bin/python3
"""Measures the game against its budgets and prints one Markdown table.

Runs the programs bench/run built (see bench/README.md). Whatever is compared with
something runs in turn with it, A B A B ..., so a busy machine weighs on both alike.

  bench/measure.py --build DIR [--runs N] [--startups N] [--spins N] [--games N] [--cues N]
                   [--only STAGE,...] [--json FILE]

Stages: x (start-up to the window mapped, memory at scale 1 and 2, idle; Xvfb),
offscreen, drum (at scale 2: its pace and what a picture costs), tour, sim, sound
(cue to sound, memory and idling after sounds: soundstage.py).

Every program starts with a configuration folder of the run's own, so its remembered
settings are the defaults (sound on), and finds a PulseAudio server of the run's own
with a null sink (tests/sound/nullsink.py): the x and drum stages measure the game as
it starts with sound on, before its first cue.
"""

import argparse
import contextlib
import json
import os
import select
import statistics
import subprocess
import tempfile
import time

from Xlib import X
from Xlib import display as xdisplay

from benchlib import (MIB, activity, activity_delta, fmt, has_multimedia, log, memory_table, smaps_by_kind,
                      smaps_rollup, stop, verdict)
import soundstage

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The budgets, in one place so the table and the verdicts agree.
STARTUP_RATIO = 2.0
RSS_EXTRA_MIB = 9.5
IDLE_CPU_MS = 0
IDLE_SWITCHES = 2
DRUM_MEDIAN_MS = 5
DRUM_MAX_MS = 15
DRUM_PICTURE_MEDIAN_MS = 2
DRUM_PICTURE_P99_MS = 5
TOUR_RATIO = 1.3

# The drum is timed where its pictures are largest: four times the pixels.
DRUM_SCALE = '2'

AFTER_MAP_MEMORY_S = 2.0
# Timer1 starts with the window and hands the turn over on its third tick.
IDLE_FROM_START_S = 4.0
IDLE_SPAN_S = 10.0


class Machine:
    """How busy the whole machine was while a stage ran: our programs included."""

    def __init__(self):
        self.start = self._cpu()
        self.load_start = self._load()

    @staticmethod
    def _cpu():
        with open('/proc/stat') as f:
            fields = [int(v) for v in f.readline().split()[1:]]
        idle = fields[3] + fields[4]
        return sum(fields), idle

    @staticmethod
    def _load():
        with open('/proc/loadavg') as f:
            return f.read().split()[0]

    def report(self):
        total, idle = self._cpu()
        busy = 1 - (idle - self.start[1]) / max(1, total - self.start[0])
        return {'busy_percent': round(100 * busy, 1), 'load_start': self.load_start, 'load_end': self._load()}


class Xvfb:
    """A private X server; it tells its display number once it takes connections."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp',
             '-noreset'],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b''
        while not number.endswith(b'\n'):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError('Xvfb did not start')
            number += chunk
        os.close(read_end)
        self.name = ':' + number.decode().strip()
        self.dpy = xdisplay.Display(self.name)
        self.root = self.dpy.screen().root
        # Every top-level window is a child of the root: its mapping reaches us here.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.dpy.sync()
        self.pid_atom = self.dpy.intern_atom('_NET_WM_PID')
        return self

    def __exit__(self, *exc):
        self.dpy.close()
        self.proc.terminate()
        self.proc.wait()

    def drain(self):
        self.dpy.sync()
        while self.dpy.pending_events():
            self.dpy.next_event()

    def window_pid(self, window):
        try:
            prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        except Exception:  # the window may be gone already
            return None
        return prop.value[0] if prop and len(prop.value) else None

    def wait_for_map(self, pid, deadline_ns):
        """Blocks on the X connection until a top-level window of pid is mapped."""
        while True:
            if not self.dpy.pending_events():
                left = (deadline_ns - time.monotonic_ns()) / 1e9
                if left <= 0 or not select.select([self.dpy], [], [], left)[0]:
                    raise RuntimeError(f'no window of process {pid} was mapped in time')
                if not self.dpy.pending_events():
                    continue
            event = self.dpy.next_event()
            seen_ns = time.monotonic_ns()
            if event.type == X.MapNotify and not event.override and self.window_pid(event.window) == pid:
                return seen_ns, event.window


def base_env():
    env = dict(os.environ)
    runtime = os.path.join(tempfile.gettempdir(), f'vertigrad-bench-runtime-{os.getuid()}')
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env['XDG_RUNTIME_DIR'] = runtime
    for key in ('QT_SCALE_FACTOR', 'QT_QPA_PLATFORMTHEME', 'QT_STYLE_OVERRIDE'):
        env.pop(key, None)
    return env


def sleep_until(ns):
    left = (ns - time.monotonic_ns()) / 1e9
    if left > 0:
        time.sleep(left)


def x_round(x, cmd, env, full=True, idle=True):
    """One start of a program under Xvfb: start-up to the window mapped, memory two
    seconds later, then ten seconds of idling once the turn cycle has handed over.
    Not full: the start-up alone; not idle: no idling."""
    x.drain()
    t0 = time.monotonic_ns()
    env = dict(env, DISPLAY=x.name, QT_QPA_PLATFORM='xcb', VERTIGRAD_BENCH_T0_NS=str(t0))
    proc = subprocess.Popen(cmd, cwd=ROOT, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped_ns, window = x.wait_for_map(proc.pid, t0 + 30 * 10**9)
        if not full:
            return {'startup_ms': (mapped_ns - t0) / 1e6}
        geometry = window.get_geometry()
        sleep_until(mapped_ns + int(AFTER_MAP_MEMORY_S * 1e9))
        memory = smaps_rollup(proc.pid)
        memory['by_kind'] = smaps_by_kind(proc.pid, os.path.realpath(cmd[0]))
        memory['multimedia'] = has_multimedia(proc.pid)
        if not idle:
            return {'startup_ms': (mapped_ns - t0) / 1e6, 'size': [geometry.width, geometry.height], **memory}
        sleep_until(max(t0 + int(IDLE_FROM_START_S * 1e9), mapped_ns + int(3.5e9)))
        before = activity(proc.pid)
        time.sleep(IDLE_SPAN_S)
        after = activity(proc.pid)
        if proc.poll() is not None:
            raise RuntimeError(f'{cmd[0]} ended while idling')
        return {'startup_ms': (mapped_ns - t0) / 1e6, 'size': [geometry.width, geometry.height],
                **memory, 'idle': activity_delta(before, after)}
    finally:
        stop(proc)


def shown_round(cmd, env, platform, x=None, extra=()):
    """One start that ends itself once the window's first paint is done."""
    if x:
        x.drain()
    t0 = time.monotonic_ns()
    env = dict(env, QT_QPA_PLATFORM=platform, VERTIGRAD_BENCH_T0_NS=str(t0))
    if x:
        env['DISPLAY'] = x.name
    proc = subprocess.Popen(cmd + ['--exit-when-shown', *extra], cwd=ROOT, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    try:
        first = proc.stdout.readline()
        shown_ns = time.monotonic_ns()
        if not first:
            raise RuntimeError(f'{cmd[0]} ended before it showed its window')
        steps = {}
        for line in [first] + proc.stdout.readlines():
            parts = line.split()
            if len(parts) == 4 and parts[0] == 'step':
                steps[parts[1]] = (float(parts[2]), int(parts[3]))
        proc.wait(timeout=30)
        return {'shown_ms': (shown_ns - t0) / 1e6, 'steps': steps}
    finally:
        stop(proc)


def result_line(output):
    for line in output.splitlines():
        if line.startswith('result '):
            return {k: float(v) for k, v in (p.split('=') for p in line.split()[1:])}
    raise RuntimeError('no result line in:\n' + output)


def run_done(cmd, **kw):
    done = subprocess.run(cmd, cwd=ROOT, capture_output=True, text=True, **kw)
    if done.returncode != 0:
        raise RuntimeError(f'{" ".join(cmd)} failed ({done.returncode}):\n{done.stdout}\n{done.stderr}')
    return done


def run_checked(cmd, **kw):
    return run_done(cmd, **kw).stdout


def stage_x(args, bins, env, x, results):
    game = [bins['vertigrad']]
    bare = [bins['bare']]
    rounds = {'game': [], 'bare': []}
    for r in range(args.runs):
        for name, cmd in (('game', game), ('bare', bare)):
            out = x_round(x, cmd, env)
            rounds[name].append(out)
            log(f'  x {name} {r + 1}/{args.runs}: mapped {out["startup_ms"]:.1f} ms, rss {out["rss"] / MIB:.1f} MiB,'
                f' idle cpu {out["idle"]["cpu_ms"]:.0f} ms, {out["idle"]["voluntary"]} switches'
                f' {out["idle"]["by_thread"]}')
    results['x'] = rounds
    # A start-up is short and varies a lot: more of them, without the idle wait.
    results['x_startups'] = {name: [r['startup_ms'] for r in rounds[name]] for name in rounds}
    for r in range(max(0, args.startups - args.runs)):
        for name, cmd in (('game', game), ('bare', bare)):
            results['x_startups'][name].append(x_round(x, cmd, env, full=False)['startup_ms'])
    log(f'  x start-ups: {len(results["x_startups"]["game"])} each')
    # Memory at twice the density, against the bare window at twice the density too.
    results['x_scale2'] = {'game': [], 'bare': []}
    for r in range(args.runs):
        for name, cmd in (('game', game), ('bare', bare)):
            out = x_round(x, cmd, dict(env, QT_SCALE_FACTOR='2'), idle=False)
            results['x_scale2'][name].append(out)
            log(f'  x scale 2 {name} {r + 1}/{args.runs}: rss {out["rss"] / MIB:.1f} MiB')
    # Where the game's start-up goes under X: the same start-up, marked step by step.
    results['x_steps'] = []
    for _ in range(args.runs):
        results['x_steps'].append(shown_round([bins['startup']], env, 'xcb', x)['steps'])


def stage_offscreen(args, bins, env, results):
    rounds = {'game': [], 'bare': []}
    for r in range(args.startups):
        for name, cmd in (('game', [bins['startup']]), ('bare', [bins['bare']])):
            rounds[name].append(shown_round(cmd, env, 'offscreen'))
        log(f'  offscreen {r + 1}/{args.startups}: game {rounds["game"][-1]["shown_ms"]:.1f} ms,'
            f' bare {rounds["bare"][-1]["shown_ms"]:.1f} ms')
    results['offscreen'] = rounds


def stage_drum(args, bins, env, x, results):
    x.drain()
    env = dict(env, DISPLAY=x.name, QT_QPA_PLATFORM='xcb', QT_SCALE_FACTOR=DRUM_SCALE)
    done = run_done([bins['drum'], '--spins', str(args.spins), '--seed', '1', '--ticks', '--slow-events', '3'],
                    env=env, timeout=3600)
    out = done.stdout
    # A game that cannot sound says so in one line of its own, and plays on silent.
    silent = [line for line in done.stderr.splitlines() if line.startswith('Вертиград: ')]
    with open(os.path.join(args.build, 'bench-drum-ticks.txt'), 'w') as f:
        f.write(out)
    summary = '\n'.join(line for line in out.splitlines() if not line.startswith(('tick ', 'event ', 'cpu ')))
    log('  ' + summary.replace('\n', '\n  '))
    # The worst gaps, each with whatever the event loop was busy with while it ran.
    ticks = [[float(v) for v in line.split()[1:]] for line in out.splitlines() if line.startswith('tick ')]
    events = [line.split() for line in out.splitlines() if line.startswith('event ')]
    worst = []
    for at, interval, gap, wait in sorted(ticks, key=lambda t: -abs(t[2] - t[1]))[:3]:
        busy = [f'{e[4]} (event type {e[3]}) {float(e[6]):.1f} ms' for e in events
                if at - gap - 1 <= float(e[1]) <= at]
        worst.append(f'at {at / 1000:.1f} s: {gap:.1f} ms where {interval:.0f} were due, {wait:.1f} ms in the run'
                     f' queue; slow events then: {", ".join(busy) or "none"}')
    results['drum'] = {'summary': summary, 'worst': worst, 'silent': silent[:1], **result_line(out)}


def stage_tour(args, bins, env, results):
    data = os.path.join(args.build, 'bench-data')
    os.makedirs(data, exist_ok=True)
    results['tour'] = {}
    for exp in (3, 4, 5, 6):
        n = 10 ** exp
        path = os.path.join(data, f'base-{n}.dat')
        if not os.path.exists(path):
            run_checked([bins['tour'], 'generate', str(n), path], env=env)
        # Small bases are quick: more rounds there steady their medians.
        rounds = max(args.runs, {3: 201, 4: 51, 5: 15, 6: 9}[exp])
        timed = result_line(run_checked([bins['tour'], 'time', path, '--rounds', str(rounds)], env=env))
        # Each size's peak memory in processes of its own; the median of a few.
        memory = [result_line(run_checked([bins['tour'], 'memory', path], env=env)) for _ in range(3)]
        results['tour'][n] = {**timed, 'bytes': os.path.getsize(path),
                              'hwm_kib': statistics.median(m['hwm_kib'] for m in memory),
                              'hwm_before_kib': statistics.median(m['hwm_before_kib'] for m in memory)}
        log(f'  tour 10^{exp}: {results["tour"][n]}')


def stage_sim(args, bins, env, results):
    rounds = {'sim': [], 'plain': []}
    games = str(args.games)
    for r in range(args.runs):
        sim = run_checked([bins['sim'], '--games', games, '--from', '1'], env=env)
        # "N games, E events, S s, R games/s; endings: ..."
        rounds['sim'].append(float(sim.split(' games/s')[0].rsplit(' ', 1)[1]))
        rounds['plain'].append(result_line(run_checked([bins['games'], '--games', games, '--from', '1'],
                                                       env=env))['games_per_s'])
        log(f'  sim {r + 1}/{args.runs}: with checks {rounds["sim"][-1]:.0f}/s, plain {rounds["plain"][-1]:.0f}/s')
    results['sim'] = rounds


def table(results, args):
    rows = []
    add = rows.append
    add('| what | vertigrad | reference | game vs reference | budget | verdict |')
    add('|---|---|---|---|---|---|')
    if 'x' in results:
        g, b = results['x']['game'], results['x']['bare']
        for r in g:
            if r['size'] != b[0]['size']:
                log(f'warning: the game\'s window was mapped at {r["size"]}, the bare one at {b[0]["size"]}')
        gs = results['x_startups']['game']
        bs = results['x_startups']['bare']
        ratio = statistics.median(gs) / statistics.median(bs)
        # The game as it starts: sound on, a sound server there, nothing played yet.
        loaded = sum(r['multimedia'] for r in g)
        sound = 'sound on' + (f', **Qt Multimedia loaded in {loaded} of {len(g)} runs**' if loaded else '')
        add(f'| start-up to window mapped, Xvfb, {sound}, {len(gs)} starts each (ms) | {fmt(gs)} | {fmt(bs)} |'
            f' ×{ratio:.2f} | ≤ ×{STARTUP_RATIO:.1f} | {verdict(ratio <= STARTUP_RATIO)} |')
        grss = [r['rss'] / MIB for r in g]
        brss = [r['rss'] / MIB for r in b]
        extra = statistics.median(grss) - statistics.median(brss)
        add(f'| RSS 2 s after mapping, {sound}, nothing played (MiB) | {fmt(grss)} | {fmt(brss)} | +{extra:.1f} MiB |'
            f' ≤ +{RSS_EXTRA_MIB} MiB | {verdict(extra <= RSS_EXTRA_MIB)} |')
        g2 = [r['rss'] / MIB for r in results['x_scale2']['game']]
        b2 = [r['rss'] / MIB for r in results['x_scale2']['bare']]
        add(f'| RSS 2 s after mapping, scale 2 (MiB) | {fmt(g2)} | {fmt(b2)} |'
            f' +{statistics.median(g2) - statistics.median(b2):.1f} MiB | – | |')
        gpss = [r['pss'] / MIB for r in g]
        bpss = [r['pss'] / MIB for r in b]
        add(f'| PSS 2 s after mapping (MiB) | {fmt(gpss)} | {fmt(bpss)} |'
            f' +{statistics.median(gpss) - statistics.median(bpss):.1f} MiB | – | |')
        gcpu = [r['idle']['cpu_ms'] for r in g]
        bcpu = [r['idle']['cpu_ms'] for r in b]
        add(f'| idle 10 s: CPU, /proc/PID/stat (ms) | {fmt(gcpu, digits=0)} | {fmt(bcpu, digits=0)} | |'
            f' {IDLE_CPU_MS} ms | {verdict(max(gcpu) <= IDLE_CPU_MS)} |')
        grun = [r['idle']['run_ms'] for r in g]
        brun = [r['idle']['run_ms'] for r in b]
        add(f'| idle 10 s: CPU, schedstat, all threads (ms) | {fmt(grun, digits=3)} | {fmt(brun, digits=3)} | | – | |')
        gsw = [r['idle']['voluntary'] for r in g]
        bsw = [r['idle']['voluntary'] for r in b]
        add(f'| idle 10 s: voluntary switches, all threads | {fmt(gsw, digits=0)} | {fmt(bsw, digits=0)} | |'
            f' ≤ {IDLE_SWITCHES} | {verdict(max(gsw) <= IDLE_SWITCHES)} |')
        gmain = [r['idle']['main_voluntary'] for r in g]
        bmain = [r['idle']['main_voluntary'] for r in b]
        add(f'| idle 10 s: voluntary switches, main thread | {fmt(gmain, digits=0)} | {fmt(bmain, digits=0)} | | – | |')
    if 'offscreen' in results:
        gs = [r['shown_ms'] for r in results['offscreen']['game']]
        bs = [r['shown_ms'] for r in results['offscreen']['bare']]
        add(f'| start-up to first paint done, offscreen, {len(gs)} starts each (ms) | {fmt(gs)} | {fmt(bs)} |'
            f' ×{statistics.median(gs) / statistics.median(bs):.2f} | – | |')
    if 'drum' in results:
        d = results['drum']
        sound = f'**silent: {d["silent"][0]}**' if d.get('silent') else 'sound on'
        add(f'| drum, scale {DRUM_SCALE}, {sound}: making and showing a picture, CPU of the tick and the repaint'
            f' after it, {int(d["cpu_ticks"])} ticks: median / 99th percentile (ms) | {d["cpu_median"]:.2f} / {d["cpu_p99"]:.2f}'
            f' (max {d["cpu_max"]:.2f}) | | | ≤ {DRUM_PICTURE_MEDIAN_MS} / ≤ {DRUM_PICTURE_P99_MS} |'
            f' {verdict(d["cpu_median"] <= DRUM_PICTURE_MEDIAN_MS and d["cpu_p99"] <= DRUM_PICTURE_P99_MS)} |')
        add(f'| drum: tick vs interval in force, median (ms) | {d["median_dev"]:+.2f} | | |'
            f' ±{DRUM_MEDIAN_MS} | {verdict(abs(d["median_dev"]) <= DRUM_MEDIAN_MS)} |')
        add(f'| drum: mean / max deviation, {int(d["spins"])} spins, {int(d["gaps"])} gaps (ms) |'
            f' {d["mean_abs_dev"]:.2f} / {d["max_abs_dev"]:.2f} | | | ±{DRUM_MAX_MS} at the max |'
            f' {verdict(d["max_abs_dev"] <= DRUM_MAX_MS)} |')
        disturbed = int(d['gaps'] - d['own_gaps'])
        add(f'| drum: max deviation of the {int(d["own_gaps"])} gaps no other process delayed'
            f' ({disturbed} were: run-queue wait > 1 ms, longest {d["max_wait"]:.1f} ms) |'
            f' {d["own_max_abs_dev"]:.2f} | | | ±{DRUM_MAX_MS} | {verdict(d["own_max_abs_dev"] <= DRUM_MAX_MS)} |')
    if 'tour' in results:
        sizes = sorted(results['tour'], key=int)
        for n in sizes:
            t = results['tour'][n]
            ratio = t['draw_median'] / t['plain_median']
            judged = n == sizes[-1]
            add(f'| tour set-up, {int(n):,} records, {t["bytes"] / MIB:.1f} MiB: draw (ms) |'
                f' {t["draw_median"]:.2f} ({t["draw_min"]:.2f}–{t["draw_max"]:.2f}) |'
                f' one readLine pass {t["plain_median"]:.2f} ({t["plain_min"]:.2f}–{t["plain_max"]:.2f}) |'
                f' ×{ratio:.2f} | {"≤ ×%.1f" % TOUR_RATIO if judged else "–"} |'
                f' {verdict(ratio <= TOUR_RATIO) if judged else ""} |')
        first, last = results['tour'][sizes[0]], results['tour'][sizes[-1]]
        growth = (last['hwm_kib'] - first['hwm_kib']) / 1024
        hwms = ', '.join(f'{results["tour"][n]["hwm_kib"] / 1024:.2f}' for n in sizes)
        add(f'| tour set-up: peak memory (VmHWM) at 10^3, 10^4, 10^5, 10^6 records (MiB) | {hwms} | | '
            f'{growth:+.2f} MiB from 10^3 to 10^6 | flat (< +1 MiB) | {verdict(growth < 1.0)} |')
    if 'sim' in results:
        s, p = results['sim']['sim'], results['sim']['plain']
        # Information, not budgets: the simulator is a test tool, and the plain loop
        # shows what the rules cost without it.
        add(f'| simulated games per second, vertigrad-sim (with checks) | {fmt(s, digits=0)} | | | – | |')
        add(f'| simulated games per second, plain loop (no checks) | {fmt(p, digits=0)} | | | – | |')
    rows += soundstage.rows(results)
    return '\n'.join(rows)


def stage_pictures(args, bins, env, results):
    """What each picture costs to unpack, as the store does it."""
    results['pictures'] = {'store': run_checked([bins['pictures'], '--rounds', '7'],
                                                env=dict(env, QT_QPA_PLATFORM='offscreen')),
                           'sharp': run_checked([bins['pictures'], '--rounds', '7', '--sharp'],
                                                env=dict(env, QT_QPA_PLATFORM='offscreen'))}


def steps_table(results):
    lines = []
    for key, title in (('x_steps', 'xcb (Xvfb)'), ('offscreen', 'offscreen')):
        if key not in results:
            continue
        runs = results[key] if key.startswith('x_steps') else [r['steps'] for r in results[key]['game']]
        lines.append(f'| {title} | ms from process start (step\'s own) | RSS MiB (step\'s own) |')
        lines.append('|---|---|---|')
        previous_ms, previous_kib = 0.0, 0
        for name in runs[0]:
            ms = statistics.median(r[name][0] for r in runs)
            kib = statistics.median(r[name][1] for r in runs)
            lines.append(f'| {name} | {ms:.1f} (+{ms - previous_ms:.1f}) |'
                         f' {kib / 1024:.1f} ({(kib - previous_kib) / 1024:+.1f}) |')
            previous_ms, previous_kib = ms, kib
        lines.append('')
    return '\n'.join(lines)


@contextlib.contextmanager
def run_environment(stages):
    """The environment every program starts in: a configuration folder of the run's
    own, and where the window is shown, a PulseAudio server of the run's own."""
    with tempfile.TemporaryDirectory(prefix='vertigrad-bench-') as folder:
        env = dict(base_env(), XDG_CONFIG_HOME=os.path.join(folder, 'config'))
        if not {'x', 'drum', 'sound'} & set(stages):
            yield env, None
            return
        server = soundstage.Server(os.path.join(folder, 'pulse'))
        try:
            yield dict(env, **server.client_env), server
        finally:
            server.stop()


def run_stages(args, stages, bins, env, server, results):
    if {'x', 'drum', 'sound'} & set(stages):
        with Xvfb() as x:
            if 'x' in stages:
                log('start-up, memory and idle under Xvfb, sound on')
                stage_x(args, bins, env, x, results)
            if 'drum' in stages:
                log('drum pace')
                stage_drum(args, bins, env, x, results)
            if 'sound' in stages:
                log('sound: cue to sound, memory and idle after sounds')
                soundstage.stage_sound(args, bins, dict(env, DISPLAY=x.name, QT_QPA_PLATFORM='xcb'), server,
                                       results)
    if 'offscreen' in stages:
        log('start-up offscreen')
        stage_offscreen(args, bins, env, results)
    if 'tour' in stages:
        log('tour set-up')
        stage_tour(args, bins, env, results)
    if 'sim' in stages:
        log('simulation')
        stage_sim(args, bins, env, results)
    if 'offscreen' in stages or 'x' in stages:
        log('pictures')
        stage_pictures(args, bins, env, results)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', required=True)
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--startups', type=int, default=20, help='starts per program for the start-up line')
    parser.add_argument('--spins', type=int, default=8)
    parser.add_argument('--games', type=int, default=10000)
    parser.add_argument('--cues', type=int, default=40, help='cues per program for the cue-to-sound line')
    parser.add_argument('--only', default='x,offscreen,drum,tour,sim,sound')
    parser.add_argument('--json', help='also write every figure here')
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    stages = args.only.split(',')

    bins = {
        'vertigrad': os.path.join(args.build, 'ui', 'vertigrad'),
        'bare': os.path.join(args.build, 'bench', 'vertigrad-bench-bare'),
        'startup': os.path.join(args.build, 'bench', 'vertigrad-bench-startup'),
        'drum': os.path.join(args.build, 'bench', 'vertigrad-bench-drum'),
        'tour': os.path.join(args.build, 'bench', 'vertigrad-bench-tour'),
        'games': os.path.join(args.build, 'bench', 'vertigrad-bench-games'),
        'sim': os.path.join(args.build, 'tests', 'sim', 'vertigrad-sim'),
        'pictures': os.path.join(args.build, 'bench', 'vertigrad-bench-pictures'),
        'sound': os.path.join(args.build, 'bench', 'vertigrad-bench-sound'),
        'soundfloor': os.path.join(args.build, 'bench', 'vertigrad-bench-soundfloor'),
    }
    results = {}
    machine = Machine()
    started = time.monotonic()
    with run_environment(stages) as (env, server):
        run_stages(args, stages, bins, env, server, results)
    results['machine'] = machine.report()
    results['machine']['seconds'] = round(time.monotonic() - started)
    results['machine']['cores'] = os.cpu_count()

    m = results['machine']
    print(f'Release build, {args.runs} runs per target, interleaved; medians (min–max).')
    print(f'Machine: {m["cores"]} cores; load average {m["load_start"]} at the start, {m["load_end"]} at the end;'
          f' CPU {m["busy_percent"]}% busy over the {m["seconds"]} s of the run (these programs included).\n')
    print(table(results, args))
    steps = steps_table(results)
    if steps:
        print(f'\nWhere the game\'s start-up goes (vertigrad-bench-startup: the path of ui/main.cpp; medians of'
              f' {args.runs} runs):\n')
        print(steps)
    if 'drum' in results:
        print('\nThe drum\'s worst gaps (vertigrad-bench-drum; every gap is in bench-drum-ticks.txt in the build):\n')
        print('\n'.join('- ' + w for w in results['drum']['worst']))
    if 'x' in results:
        print('\nWhere the game\'s resident memory goes, by mapping (medians):\n')
        print(memory_table('resident, 2 s after mapping (MiB)', results['x']['game'], results['x']['bare'],
                           'bare window'))
    if 'sound_idle' in results:
        print('\nWhere the game\'s resident memory goes after a spin with sound, by mapping (medians):\n')
        print(memory_table('resident, 1 s after the last sound (MiB)', results['sound_idle']['game'],
                           results['sound_idle']['floor'], 'floor'))
    if 'pictures' in results:
        for key, scale in (('store', '1x'), ('sharp', '@2x')):
            print(f'\nWhat the pictures cost to unpack (vertigrad-bench-pictures, offscreen, {scale}):\n')
            print('```')
            print(results['pictures'][key].rstrip())
            print('```')
    if args.json:
        with open(args.json, 'w') as f:
            json.dump(results, f, indent=1, default=str)


if __name__ == '__main__':
    main()
