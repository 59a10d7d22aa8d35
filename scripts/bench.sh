#!/usr/bin/env bash
# Measures what the tests do not time and prints it, one table per kind, with
# the median, least and most of each figure over RUNS runs:
#   1. how late each design interval ends on the real clock (in-process);
#   2. each program's exit time after the pupil's ending key or click (Xvfb);
#   3. the processor time of each gallery state left alone (offscreen);
#   4. each program's start-up (first paint, peak memory) against a bare
#      window with one Arabic label, offscreen and on Xvfb;
#   5. what a pupil waits for after a click or key, beside its floor measured
#      in the same process (every *_waits_bench executable, offscreen).
# It judges nothing: it fails only when a figure could not be measured.
# Not part of the test command. Usage: [RUNS=5] [TOLBRIN_RUNS=1] bash scripts/bench.sh
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-5}
tolbrin_runs=${TOLBRIN_RUNS:-1}
build=build/default
suite=$build/suite
programs=(Halvery zorurav/Corvane Tolbrin Mirrane Quillet Daskin)
tmp=$(mktemp -d)
figures=$tmp/figures.tsv
: >"$figures"
missing=0

# Stops every process the bench started that still runs (Xvfb, openbox,
# programs, helpers), last started first.
cleanup() {
    local running
    running=$(jobs -pr | tac)
    [ -n "$running" ] && kill $running 2>/dev/null
    [ -n "$running" ] && wait $running 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 2' INT TERM HUP

note() { echo "bench: $*" >&2; }
lost() {
    note "not measured: $*"
    missing=1
}
started_at=$(date +%s)

scripts/setup.sh --bench || exit 1

note "building (default preset, target bench)"
if ! { cmake --preset default && cmake --build --preset default --target bench -j"${JOBS:-4}"; } >"$tmp/build.log" 2>&1; then
    tail -n 30 "$tmp/build.log" >&2
    note "the build failed"
    exit 1
fi

# --- 1. design intervals, in-process on the real clock ----------------------------
# The three run side by side: each waits on its timers nearly all the time.
note "1. design intervals (runs: $runs, Tolbrin $tolbrin_runs)"
QT_QPA_PLATFORM=offscreen $build/division-drills/tests/halvery_intervals_bench "$runs" >"$tmp/i1" 2>"$tmp/i1.err" &
i1=$!
QT_QPA_PLATFORM=offscreen $build/decimal-drills/tests/mirrane_intervals_bench "$runs" >"$tmp/i2" 2>"$tmp/i2.err" &
i2=$!
QT_QPA_PLATFORM=offscreen $build/vertical-division/tests/tolbrin_intervals_bench "$tolbrin_runs" >"$tmp/i3" 2>"$tmp/i3.err" &
i3=$!
for i in 1 2 3; do
    pid_var=i$i
    wait "${!pid_var}" || lost "intervals: $(grep -v '^qt\.\|^This plugin' "$tmp/i$i.err" | tail -n 3)"
    cat "$tmp/i$i" >>"$figures"
done

# --- 3. processor time at rest in each gallery state --------------------------------
# The galleries run side by side: each counts its own processor time.
note "3. processor time at rest, every gallery state"
galleries=($(find $build -path '*/tests/*_gallery' -type f -executable | sort))
gallery_pids=()
for g in "${galleries[@]}"; do
    SUITE_REST_FIGURES=1 QT_QPA_PLATFORM=offscreen "$g" --rest >"$tmp/${g##*/}" 2>"$tmp/${g##*/}.err" &
    gallery_pids+=($!)
done
for i in "${!galleries[@]}"; do
    g=${galleries[i]##*/}
    wait "${gallery_pids[i]}" || lost "rest: $g"
    grep $'^rest\t' "$tmp/$g" >>"$figures"
done

# --- 5. what a pupil waits for, beside its floor -----------------------------------
# One at a time: each compares two figures taken in turn in its own process.
note "5. waits beside their floors (runs: $runs)"
for w in $(find $build -path '*/tests/*_waits_bench' -type f -executable | sort); do
    QT_QPA_PLATFORM=offscreen "$w" "$runs" >"$tmp/${w##*/}" 2>"$tmp/${w##*/}.err" ||
        lost "${w##*/}: $(grep -v '^qt\.\|^This plugin' "$tmp/${w##*/}.err" | tail -n 3)"
    grep $'^wait\t' "$tmp/${w##*/}" >>"$figures"
done

# --- 4. start-up, offscreen -------------------------------------------------------
note "4. start-up offscreen (pairs a program: $runs)"
paths=()
for p in "${programs[@]}"; do paths+=("$PWD/$suite/$p"); done
QT_QPA_PLATFORM=offscreen python3 scripts/benchtool.py startup offscreen "$runs" "$PWD/$build/yardstick" \
    "${paths[@]}" >>"$figures" 2>"$tmp/startup.err" &
wait $! || lost "start-up offscreen: $(tail -n 3 "$tmp/startup.err")"

# --- Xvfb and openbox ------------------------------------------------------------
pids=()
. forms/tests/xsession.sh
if ! start_x_session 1280 1024; then
    lost "$x_failure"
    exit 1
fi

# --- 2. exit time, as forms/tests/desktop_test.sh drives the programs ---------------
note "2. exit times on $DISPLAY (runs a program: $runs)"
start() {
    "$suite/$1" >>"$tmp/${1##*/}.log" 2>&1 &
    started=$!
}
# Runs the command that follows (the pupil's key or click) and notes how long
# process $2 takes to be gone after it, polling every 10 ms.
# Usage: time_end NAME PID COMMAND...
time_end() {
    local name=$1 pid=$2 t0 ms tries=300
    shift 2
    t0=$(date +%s%N)
    "$@"
    while alive "$pid" && ((tries-- > 0)); do
        sleep 0.01
    done
    ms=$((($(date +%s%N) - t0) / 1000000))
    if alive "$pid"; then
        lost "$name: still running $ms ms after the key or click"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid" 2>/dev/null
    printf 'exit\t%s\t%s\n' "$name" "$ms" >>"$figures"
}
# Ends a program that did not come as far as its ending, and notes it.
give_up() {
    lost "$1"
    kill "$2" 2>/dev/null
    wait "$2" 2>/dev/null
}

for ((run = 0; run < runs; run++)); do
    if halvery_mode_menu; then
        click_at $(at "$mode_menu" 540 225)
        if await_window "$halvery" "$mode_menu"; then
            sleep 0.3
            time_end "Halvery: Esc in the choose drill" "$halvery" key Escape
        else
            give_up "Halvery: the choose drill did not open" "$halvery"
        fi
    else
        give_up "Halvery: the mode menu did not open" "$started"
    fi
    if halvery_mode_menu; then
        sleep 0.3
        point_at "$mode_menu" 150 568
        time_end "Halvery: \"خروج\" in the mode menu" "$halvery" click_here
    else
        give_up "Halvery: the mode menu did not open" "$started"
    fi
    if past_card Mirrane; then
        sleep 0.3
        time_end "Mirrane: Esc in the menu" "$started" key Escape
    else
        give_up "Mirrane: the menu did not come" "$started"
    fi
    start Quillet
    if await_window "$started"; then
        sleep 0.3
        time_end "Quillet: Esc on the card" "$started" key Escape
    else
        give_up "Quillet: no window" "$started"
    fi
    start zorurav/Corvane
    if await_window "$started"; then
        sleep 0.3
        time_end "Corvane: a character key on the start card" "$started" key a
    else
        give_up "Corvane: no window" "$started"
    fi
    start Daskin
    if await_window "$started"; then
        sleep 0.3
        time_end "Daskin: closing its window (Alt+F4)" "$started" key alt+F4
    else
        give_up "Daskin: no window" "$started"
    fi
    # Tolbrin's round menu has no exit: its worksheet Form2 has "خروج".
    start Tolbrin
    if await_window "$started" && menu=$window && click_at $(at "$menu" 252 180) &&
        await_window "$started" "$menu"; then
        sleep 0.3
        point_at "$window" 208 344
        time_end "Tolbrin: \"خروج\" on its worksheet Form2" "$started" click_here
    else
        give_up "Tolbrin: the worksheet did not open" "$started"
    fi
done

# --- 4. start-up, on Xvfb -----------------------------------------------------------
note "4. start-up on $DISPLAY (pairs a program: $runs)"
python3 scripts/benchtool.py startup xcb "$runs" "$PWD/$build/yardstick" "${paths[@]}" >>"$figures" \
    2>"$tmp/startup.err" &
wait $! || lost "start-up on Xvfb: $(tail -n 3 "$tmp/startup.err")"

# --- the tables ----------------------------------------------------------------------
echo "Benchmark of $(git rev-parse --short HEAD 2>/dev/null || echo '?'), RUNS=$runs, TOLBRIN_RUNS=$tolbrin_runs," \
    "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
python3 scripts/benchtool.py report "$figures"
echo
echo "took $(($(date +%s) - started_at)) s"
if ((missing)); then
    note "some figures could not be measured (see above)"
    exit 1
fi
exit 0
