#!/usr/bin/env python3
"""The helpers of scripts/bench.sh.

  benchtool.py startup PLATFORM RUNS YARDSTICK PROGRAM...
      Starts the yardstick and each program in turn, RUNS pairs each, and
      prints one line per start,
      "start<TAB>platform<TAB>program<TAB>started<TAB>ms<TAB>KiB" (started:
      the program or "yardstick"): the time from exec to the first window
      painted and the peak resident memory. The first paint is the first
      "Paint ..." line the started program writes to the FIFO that
      SUITE_ACTIVITY_LOG names (the forms layer's activity log; the yardstick
      writes the same line itself).
  benchtool.py report FILE
      Prints the tables of the lines the bench collected in FILE.

A "*_waits_bench" executable prints one line per sample of what a pupil waits
for, measured beside its floor in the same process:
  "wait<TAB>what<TAB>ms<TAB>floor<TAB>floor ms<TAB>goal ratio<TAB>goal ms"
(goal ms: the figure that is good enough however small the floor; 0 for none).
"""
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# How long a started program may take to paint its first window.
START_LIMIT_S = 30
# How long it runs on after its first paint, so that its peak memory is that
# of its first window settled.
AFTER_PAINT_S = 0.2


# The program running now, stopped too when the bench stops this helper.
running = []


def stop(proc):
    """Ends a started program (SIGTERM, then SIGKILL) and reaps it: its rusage."""
    for sig, wait in ((signal.SIGTERM, 5.0), (signal.SIGKILL, None)):
        try:
            proc.send_signal(sig)
        except ProcessLookupError:
            pass
        deadline = time.monotonic() + (wait or 60)
        while time.monotonic() < deadline:
            pid, _, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                proc.returncode = 0  # reaped here
                running.clear()
                return usage
            time.sleep(0.005)
    raise RuntimeError(f"{proc.args[0]} did not end")


def on_signal(signum, _frame):
    for proc in running:
        try:
            proc.kill()
        except ProcessLookupError:
            pass
    sys.exit(128 + signum)


def start_once(path, fifo):
    """Runs `path` to its first paint: (ms, max RSS in KiB), or None."""
    env = dict(os.environ)
    env["SUITE_ACTIVITY_LOG"] = fifo
    # Held open for reading and writing, the FIFO never blocks the program's
    # open nor ends while the program runs; our own "end" line stops the reader.
    log = os.open(fifo, os.O_RDWR)
    painted = threading.Event()
    at = []

    def read():
        pending = b""
        while True:
            pending += os.read(log, 65536)
            lines = pending.split(b"\n")
            pending = lines.pop()
            for line in lines:
                if line == b"end":
                    return
                if not painted.is_set() and line.startswith(b"Paint "):
                    at.append(time.monotonic())
                    painted.set()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    t0 = time.monotonic()
    proc = subprocess.Popen([path], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=env, cwd=os.path.dirname(path))
    running.append(proc)
    ok = painted.wait(START_LIMIT_S)
    if ok:
        time.sleep(AFTER_PAINT_S)
    usage = stop(proc)
    os.write(log, b"end\n")
    reader.join(5)
    os.close(log)
    if not ok:
        return None
    return (at[0] - t0) * 1000.0, usage.ru_maxrss


def startup(platform, runs, yardstick, programs):
    folder = tempfile.mkdtemp(prefix="bench-")
    fifo = os.path.join(folder, "activity")
    os.mkfifo(fifo)
    try:
        failed = 0
        for program in programs:
            for _ in range(runs):
                for path in (yardstick, program):
                    name = "yardstick" if path == yardstick else os.path.basename(path)
                    got = start_once(path, fifo)
                    if got is None:
                        print(f"no first paint from {path} on {platform}", file=sys.stderr)
                        failed += 1
                        continue
                    # The yardstick's line names the program it is paired with.
                    pair = os.path.basename(program)
                    print(f"start\t{platform}\t{pair}\t{name}\t{got[0]:.1f}\t{got[1]}", flush=True)
    finally:
        os.unlink(fifo)
        os.rmdir(folder)
    return 1 if failed else 0


def spread(values, fmt="{:.0f}"):
    """"median [min..max]"."""
    if not values:
        return "-"
    med = statistics.median(values)
    return f"{fmt.format(med)} [{fmt.format(min(values))}..{fmt.format(max(values))}]"


def ratio(a, b):
    return f"{a / b:.2f}" if b else "-"


def table(title, head, rows):
    print()
    print(title)
    widths = [max(len(str(r[i])) for r in [head] + rows) for i in range(len(head))]
    for r in [head] + rows:
        print("  " + "  ".join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                               for i, (c, w) in enumerate(zip(r, widths))).rstrip())


def report(path):
    intervals, exits, rests, starts, waits = {}, {}, {}, {}, {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            p = line.rstrip("\n").split("\t")
            if p[0] == "interval" and len(p) == 5:
                intervals.setdefault(p[1], []).append(tuple(float(x) for x in p[2:]))
            elif p[0] == "exit" and len(p) == 3:
                exits.setdefault(p[1], []).append(float(p[2]))
            elif p[0] == "rest" and len(p) == 5:
                rests.setdefault(p[1], []).append((p[2], float(p[3]), float(p[4])))
            elif p[0] == "wait" and len(p) == 7:
                waits.setdefault(p[1], []).append((float(p[2]), p[3], float(p[4]), float(p[5]), float(p[6])))
            elif p[0] == "start" and len(p) == 6:
                starts.setdefault((p[1], p[2]), {}).setdefault(p[3], []).append((float(p[4]), int(p[5])))

    rows = []
    for what, samples in intervals.items():
        design = [s[0] for s in samples]
        measured = [s[1] for s in samples]
        late = [s[2] for s in samples]
        design_text = f"{design[0]:.0f}" if min(design) == max(design) else spread(design)
        rows.append([what, design_text, len(samples), spread(measured, "{:.1f}"), spread(late, "{:.1f}"),
                     ratio(statistics.median(measured), statistics.median(design))])
    table("1. Design intervals on the real clock (ms; median [min..max]; ratio = measured / interval)",
          ["interval", "design", "n", "measured", "lateness", "ratio"], rows)

    rows = [[what, len(v), f"{statistics.median(v):.0f}", f"{min(v):.0f}", f"{max(v):.0f}"]
            for what, v in exits.items()]
    table("2. Exit time: the pupil's ending key or click to the process gone (ms, Xvfb + openbox, 10 ms polls)",
          ["program and ending", "n", "median", "min", "max"], rows)

    rows = []
    for program, states in rests.items():
        cpu = [s[1] for s in states]
        share = [100.0 * s[1] / s[2] if s[2] else 0.0 for s in states]
        worst = max(states, key=lambda s: s[1] / s[2] if s[2] else 0.0)
        rows.append([program, len(states), spread(cpu, "{:.2f}"), spread(share, "{:.2f}"),
                     f"{worst[0]} {100.0 * worst[1] / worst[2]:.2f}%" if worst[2] else worst[0]])
    table("3. Processor time at rest, per gallery state (one rest of ~500 ms each; over the states)",
          ["program", "states", "cpu ms", "share %", "worst state"], rows)

    rows = []
    for (platform, program), by in starts.items():
        prog = by.get(program, [])
        yard = by.get("yardstick", [])
        if not prog or not yard:
            continue
        pm = [s[0] for s in prog]
        ym = [s[0] for s in yard]
        pr = [s[1] / 1024 for s in prog]
        yr = [s[1] / 1024 for s in yard]
        rows.append([platform, program, len(prog), spread(pm), spread(ym),
                     ratio(statistics.median(pm), statistics.median(ym)),
                     spread(pr, "{:.1f}"), spread(yr, "{:.1f}"),
                     ratio(statistics.median(pr), statistics.median(yr))])
    table("4. Start-up against a bare window with one Arabic label (exec to first paint in ms; peak RSS in MiB;"
          " ratio of medians; goal: first paint ratio 1.10 at most)",
          ["platform", "program", "pairs", "first paint", "yardstick", "ratio", "peak RSS", "yardstick",
           "ratio"], rows)

    rows = []
    for what, samples in waits.items():
        ms = [s[0] for s in samples]
        floor = [s[2] for s in samples]
        med, fmed = statistics.median(ms), statistics.median(floor)
        goal_ratio, goal_ms = samples[0][3], samples[0][4]
        goal = f"{goal_ratio:g}x" + (f" or {goal_ms:g} ms" if goal_ms else "")
        met = (fmed and med / fmed <= goal_ratio) or (goal_ms and med <= goal_ms)
        rows.append([what, len(samples), spread(ms, "{:.2f}"), samples[0][1], spread(floor, "{:.2f}"),
                     ratio(med, fmed), goal, "yes" if met else "NO"])
    table("5. What a pupil waits for, beside its floor measured in the same run (ms; median [min..max];"
          " ratio of medians)",
          ["what", "n", "ms", "floor", "floor ms", "ratio", "goal", "met"], rows)


def main(argv):
    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    if len(argv) >= 5 and argv[1] == "startup":
        return startup(argv[2], int(argv[3]), argv[4], argv[5:])
    if len(argv) == 3 and argv[1] == "report":
        report(argv[2])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
