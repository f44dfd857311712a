#!/bin/sh
# Runs a test with a configuration folder of its own, made for it and removed after:
#   temp-config.sh COMMAND [ARGS...]
# What the game remembers there (the sound switch) neither comes from the developer's
# own folder nor lands in it, and no test sees what another left.
set -eu
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
status=0
"$@" || status=$?
rm -rf "$XDG_CONFIG_HOME"
exit "$status"
