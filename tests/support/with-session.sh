#!/bin/sh
# Runs "$@" in a throw-away home with a runtime folder of its own, on the
# session bus of dbus-run-session (start it as `dbus-run-session -- sh
# with-session.sh ...`). A push agent the run started is ended with it
# (PUSH_AGENT names its program). Exits with the status of "$@".
set -e

home=""
child=""
cleanup() {
    status=$?
    if [ -n "$child" ]; then
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    if [ -n "$home" ]; then
        if [ -n "${PUSH_AGENT:-}" ]; then
            for socket in "$XDG_RUNTIME_DIR"/clientapp-push-*; do
                [ -S "$socket" ] || continue
                "$PUSH_AGENT" --quit --sender "${socket##*/clientapp-push-}" || true
            done
        fi
        # An agent that missed the word ends when its runtime folder goes.
        rm -rf "$home"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

home="$(mktemp -d)"
export HOME="$home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$HOME/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$@" &
child=$!
status=0
wait "$child" || status=$?
child=""
exit "$status"
