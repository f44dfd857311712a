#!/bin/sh
# Runs a command on a desktop of its own: a fresh Xvfb screen and a D-Bus session
# (which starts the accessibility bus on demand), with Qt on xcb and its AT-SPI
# bridge on.   with-desktop.sh COMMAND [ARGS...]
# -noreset: without it the server resets whenever its last client leaves (the
# accessibility bus launcher does so early), and drops a client that is connecting
# at that moment, so the game would sometimes fail to open the display.
set -eu
tmp=$(mktemp -d)
chmod 700 "$tmp"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$tmp"' EXIT INT TERM
tries=0
until [ -s "$tmp/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$tmp/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=":$(head -n1 "$tmp/display")"
XDG_RUNTIME_DIR="$tmp"
export DISPLAY XDG_RUNTIME_DIR
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# No sound server: a game played here stays silent on the developer's desktop.
export PULSE_SERVER="unix:$tmp/no-sound-server"
# Under AddressSanitizer: libxkbcommon-x11 strndup()s X replies that carry no
# terminating NUL, which strict string checks stop at before Qt can connect.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
status=0
dbus-run-session -- "$@" || status=$?
if [ "$status" -ne 0 ] && [ -s "$tmp/xvfb.log" ]; then
    echo "--- the X server said:" >&2
    cat "$tmp/xvfb.log" >&2
fi
exit "$status"
