"""What every stage of bench/run shares: what a running process costs (its memory by
kind of mapping, its CPU time and context switches, thread by thread), stopping it,
and writing figures into the table."""

import os
import signal
import statistics
import subprocess
import sys

CLK_TCK = os.sysconf('SC_CLK_TCK')
MIB = 1024 * 1024


def log(*args):
    print(*args, file=sys.stderr, flush=True)


def median_range(values):
    return statistics.median(values), min(values), max(values)


def fmt(values, unit='', digits=1):
    med, lo, hi = median_range(values)
    return f'{med:.{digits}f}{unit} ({lo:.{digits}f}–{hi:.{digits}f})'


def smaps_rollup(pid):
    out = {}
    with open(f'/proc/{pid}/smaps_rollup') as f:
        for line in f:
            parts = line.split()
            if parts[0] in ('Rss:', 'Pss:'):
                out[parts[0][:-1].lower()] = int(parts[1]) * 1024
    return out


def mapping_kind(name, program):
    """Sorts a mapping of /proc/PID/smaps into what it is there for."""
    base = os.path.basename(name)
    if name == program:
        return 'the program file (code, pictures in resources)'
    if name in ('', '[heap]') or name.startswith('[anon'):
        return 'heap and anonymous (pixels, widgets, Qt state)'
    if name == '[stack]' or name.startswith('['):
        return 'stack and kernel'
    if base.startswith('libQt6') and 'Svg' not in base:
        return 'Qt libraries'
    if name.startswith('/usr/share/fonts') or '/fontconfig/' in name or any(
            base.startswith(p) for p in ('libfreetype', 'libharfbuzz', 'libicu', 'libfontconfig', 'libexpat',
                                         'libgraphite2', 'libbrotli', 'libpcre2-16', 'libmd4c', 'libdouble')):
        return 'text: fonts, shaping, line breaking'
    if '/imageformats/' in name or '/iconengines/' in name or any(
            base.startswith(p) for p in ('libpng', 'libz.', 'libjpeg', 'libQt6Svg')):
        return 'image decoding (PNG, format plugins)'
    if name.endswith('.qm'):
        return 'translations'
    if any(base.startswith(p) for p in ('libxcb', 'libX', 'libxkb', 'libSM', 'libICE', '/platforms/')) \
            or '/platforms/' in name or '/xcbglintegrations/' in name:
        return 'X client and platform plugin'
    return 'other libraries'


def smaps_by_kind(pid, program):
    kinds = {}
    name = None
    with open(f'/proc/{pid}/smaps') as f:
        for line in f:
            parts = line.split()
            if parts and not parts[0].endswith(':'):
                name = parts[5] if len(parts) > 5 else ''
            elif parts and parts[0] == 'Rss:':
                kind = mapping_kind(name, program)
                kinds[kind] = kinds.get(kind, 0) + int(parts[1]) * 1024
    return kinds


def status_field(path, name):
    with open(path) as f:
        for line in f:
            if line.startswith(name + ':'):
                return int(line.split()[1])
    return 0


def activity(pid):
    """CPU time and context switches of the process, whole and per thread."""
    with open(f'/proc/{pid}/stat') as f:
        fields = f.read().rsplit(')', 1)[1].split()
    sample = {'cpu_ticks': int(fields[11]) + int(fields[12]),
              'main_voluntary': status_field(f'/proc/{pid}/status', 'voluntary_ctxt_switches'),
              'threads': {}}
    for tid in os.listdir(f'/proc/{pid}/task'):
        try:
            with open(f'/proc/{pid}/task/{tid}/schedstat') as f:
                run_ns = int(f.read().split()[0])
            with open(f'/proc/{pid}/task/{tid}/comm') as f:
                comm = f.read().strip()
            sample['threads'][tid] = {
                'comm': comm, 'run_ns': run_ns,
                'voluntary': status_field(f'/proc/{pid}/task/{tid}/status', 'voluntary_ctxt_switches'),
                'involuntary': status_field(f'/proc/{pid}/task/{tid}/status', 'nonvoluntary_ctxt_switches')}
        except FileNotFoundError:
            pass
    return sample


def activity_delta(a, b):
    tids = set(a['threads']) & set(b['threads'])
    delta = {
        'cpu_ms': (b['cpu_ticks'] - a['cpu_ticks']) * 1000 / CLK_TCK,
        'run_ms': sum(b['threads'][t]['run_ns'] - a['threads'][t]['run_ns'] for t in tids) / 1e6,
        'voluntary': sum(b['threads'][t]['voluntary'] - a['threads'][t]['voluntary'] for t in tids),
        'involuntary': sum(b['threads'][t]['involuntary'] - a['threads'][t]['involuntary'] for t in tids),
        'main_voluntary': b['main_voluntary'] - a['main_voluntary'],
        'threads_changed': set(a['threads']) != set(b['threads']),
        'by_thread': {},
    }
    for t in tids:
        v = b['threads'][t]['voluntary'] - a['threads'][t]['voluntary']
        if v:
            delta['by_thread'][b['threads'][t]['comm'] + '/' + t] = v
    return delta


def has_multimedia(pid):
    """Whether Qt Multimedia is loaded in the process."""
    with open(f'/proc/{pid}/maps') as f:
        return 'libQt6Multimedia' in f.read()


def stop(proc):
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def verdict(ok):
    return 'met' if ok else '**missed**'


def memory_table(title, game, reference, reference_name):
    """The resident memory of rounds of the game and of its reference, by kind of
    mapping (smaps_by_kind), the kinds the game spends most on first."""
    game = [r['by_kind'] for r in game]
    reference = [r['by_kind'] for r in reference]
    kinds = sorted({k for r in game + reference for k in r},
                   key=lambda k: -(statistics.median(r.get(k, 0) for r in game)
                                   - statistics.median(r.get(k, 0) for r in reference)))
    lines = [f'| {title} | vertigrad | {reference_name} | difference |', '|---|---|---|---|']
    for k in kinds:
        g = statistics.median(r.get(k, 0) for r in game) / MIB
        b = statistics.median(r.get(k, 0) for r in reference) / MIB
        lines.append(f'| {k} | {g:.2f} | {b:.2f} | {g - b:+.2f} |')
    return '\n'.join(lines)
