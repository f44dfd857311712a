#!/bin/sh
# Runs a test only where the tools it needs are installed:
#   skip-unless.sh TOOL... -- COMMAND [ARGS...]
# A TOOL is a program on PATH, or one of the names below for what is not a program.
# When one is missing it prints "skipped: TOOL not installed" and exits 77, which
# vertigrad_add_tool_test() tells CTest means "skipped".
set -eu
while [ "$1" != -- ]; do
    case $1 in
        AT-SPI) # the accessibility bus, and its Python bindings for Debian's python3
            [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] &&
                /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ;;
        hunspell-ru) # the Russian dictionary
            hunspell -D </dev/null 2>&1 | grep -q '/ru_RU$' ;;
        *) command -v "$1" >/dev/null 2>&1 ;;
    esac || { echo "skipped: $1 not installed"; exit 77; }
    shift
done
shift
exec "$@"
