# Shell helpers for driving the suite's programs on an X server of their own,
# sourced by the desktop test and the benchmark. The caller sets $tmp (a
# folder for the server's files) and $suite (the suite folder), and defines
# start NAME, which starts a program of the suite folder and puts its pid in
# $started.

# Waits up to $1 seconds for the command that follows to succeed, checking
# every tenth of a second.
wait_for() {
    local tries=$(($1 * 10))
    shift
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Starts Xvfb, WIDTH x HEIGHT, on a display it finds free itself, and openbox
# on it; exports DISPLAY and QT_QPA_PLATFORM=xcb and adds both pids to the
# array pids. When either does not start, returns 1 with the reason and the
# end of its log in $x_failure.
# Usage: start_x_session WIDTH HEIGHT
start_x_session() {
    Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    if ! wait_for 20 test -s "$tmp/display"; then
        x_failure="Xvfb did not start: $(tail -n 5 "$tmp/xvfb.log")"
        return 1
    fi
    export DISPLAY=:$(head -n1 "$tmp/display")
    export QT_QPA_PLATFORM=xcb
    unset XDG_SESSION_TYPE WAYLAND_DISPLAY
    openbox >"$tmp/openbox.log" 2>&1 &
    pids+=($!)
    if ! wait_for 20 wm_ready; then
        x_failure="openbox did not start: $(tail -n 5 "$tmp/openbox.log")"
        return 1
    fi
}
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

alive() { kill -0 "$1" 2>/dev/null; }
# The visible windows of a process, one id a line.
visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | sort; }
# Waits until the process shows exactly one window other than $2; its id goes to $window.
one_window_but() {
    local list
    list=$(visible "$1")
    [ "$(echo "$list" | grep -c .)" = 1 ] && [ "$list" != "${2:-}" ] || return 1
    window=$list
}
await_window() { wait_for 30 one_window_but "$@"; }
# The client area of a window: left top width height.
client() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                             /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print x, y, w, h}'
}
# A point given from a window's client-area corner, on the screen.
at() {
    local x y w h
    read -r x y w h < <(client "$1")
    echo $((x + $2)) $((y + $3))
}
click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# Moves the pointer to a point of window $1 first, so that a click comes alone.
point_at() { xdotool mousemove --sync $(at "$@"); }
click_here() { xdotool click 1; }
key() { xdotool key --clearmodifiers "$1"; }

# Starts a program and waits past its start card: the process in $started,
# the window that follows the card in $window.
past_card() {
    start "$1"
    await_window "$started" || return 1
    local card=$window
    await_window "$started" "$card"
}
# Halvery through its suite menu to its mode menu: the process in $halvery,
# the windows in $suite_menu and $mode_menu.
halvery_mode_menu() {
    past_card Halvery || return 1
    halvery=$started
    suite_menu=$window
    click_at $(at "$suite_menu" 400 156)
    await_window "$halvery" "$suite_menu" || return 1
    mode_menu=$window
}
