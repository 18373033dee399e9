#!/bin/sh
# Runs "$@" against an unlocked gnome-keyring (Secret Service) of its own, on the
# session bus of dbus-run-session, in a throw-away home. Exits with the status of "$@".
set -e

home=""
daemon=""
child=""
cleanup() {
    status=$?
    if [ -n "$child" ]; then
        kill "$child" 2>/dev/null || true
        wait "$child" 2>/dev/null || true
    fi
    if [ -n "$daemon" ]; then
        kill "$daemon" 2>/dev/null || true
        wait "$daemon" 2>/dev/null || true
    fi
    if [ -n "$home" ]; then
        rm -rf "$home"
    fi
    exit "$status"
}
trap cleanup EXIT
# sh runs the EXIT trap on a signal only when the signal's own trap exits.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

home="$(mktemp -d)"
export HOME="$home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$HOME/run"
export GNOME_KEYRING_CONTROL="$XDG_RUNTIME_DIR/keyring"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Should anything still make the bus start a keyring daemon, it must see this
# home, not the user's real one (a locked keyring that prompts on no display).
dbus-update-activation-environment HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME \
    XDG_RUNTIME_DIR GNOME_KEYRING_CONTROL

printf 'test-keyring' >"$HOME/password"
gnome-keyring-daemon --foreground --unlock --components=secrets \
    --control-directory="$GNOME_KEYRING_CONTROL" <"$HOME/password" >"$HOME/daemon.log" 2>&1 &
daemon=$!

# The daemon claims the name some time after starting; a client asking before
# that would make the bus activate a second daemon.
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null |
        grep -q 'boolean true'
}
tries=0
until owned; do
    if ! kill -0 "$daemon" 2>/dev/null; then
        echo "with-keyring: gnome-keyring-daemon exited before owning org.freedesktop.secrets:" >&2
        cat "$HOME/daemon.log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ]; then
        echo "with-keyring: org.freedesktop.secrets not owned after 10 s:" >&2
        cat "$HOME/daemon.log" >&2
        exit 1
    fi
    sleep 0.1
done

# In the background, so a signal's trap runs at once rather than after the test.
"$@" &
child=$!
status=0
wait "$child" || status=$?
child=""
exit "$status"
