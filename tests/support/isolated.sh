#!/bin/sh
# Runs one test program headless with a fresh HOME, config and runtime folder.
tmp=$(mktemp -d)
mkdir -m 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_RUNTIME_DIR="$tmp/runtime"
mkdir -p "$XDG_CONFIG_HOME"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export LC_ALL=C.UTF-8
"$@" &
pid=$!
# A time-out of the test runner ends the test itself, not only this script.
trap 'kill -9 $pid 2>/dev/null' TERM INT
wait $pid
status=$?
rm -rf "$tmp"
exit $status
