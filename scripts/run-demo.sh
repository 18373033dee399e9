#!/usr/bin/env bash
# Installs what is needed, builds the app and the stand-in business server,
# starts the server on a free loopback port (seeding a fresh demo business the
# first time) and starts the app with its HTTP proxy pointed at it. The demo's
# app storage and keychain entry are kept apart from a real install's.
# With --stay the server and the push agent keep running after the app ends
# (until Enter), so a message can be sent while the app does not run.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
bash scripts/install-deps.sh
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target clientapp clientapp-pushagent standin-server
stay=""
[[ "${1:-}" == "--stay" ]] && stay=1

demo="$root/.demo"
mkdir -p "$demo/standin" "$demo/appdata"
out="$(mktemp)"
"$build/tools/standin/standin-server" --port 0 --push-port 0 --data "$demo/standin" >"$out" 2>"$demo/standin.log" &
server=$!
agent="$build/src/clientapp-pushagent"
sender="$(sed -n 's/^APP_IDPROJETO:STRING=//p' "$build/CMakeCache.txt")"
# The demo leaves no push agent behind.
trap '"$agent" --quit --sender "$sender" 2>/dev/null || true; kill "$server" 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 1 100); do
  port="$(sed -n 's/^listening on \([0-9]*\)$/\1/p' "$out")"
  [[ -n "$port" ]] && break
  kill -0 "$server" 2>/dev/null || { cat "$demo/standin.log" >&2; exit 1; }
  sleep 0.1
done
[[ -n "${port:-}" ]] || { echo "the stand-in server did not start" >&2; exit 1; }
push_port="$(sed -n 's/^push on \([0-9]*\)$/\1/p' "$out")"
echo "Stand-in business server on 127.0.0.1:$port. Demo login: demo / demo123"
echo "Send a push message: curl -x http://127.0.0.1:$port --data-urlencode type=SimpleNotification \\"
echo "  --data-urlencode title=Oi --data-urlencode msg=Olá http://push.espacobeleza.example/send"
export CLIENTAPP_PUSH_ENDPOINT="ws://127.0.0.1:$push_port/push"

export http_proxy="http://127.0.0.1:$port" HTTP_PROXY="http://127.0.0.1:$port"
export no_proxy="" NO_PROXY=""
export XDG_DATA_HOME="$demo/appdata"
if [[ $(id -u) -eq 0 ]]; then
  export QTWEBENGINE_DISABLE_SANDBOX=1
fi
app=("$build/src/clientapp" --profile demo)
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: running the app under a virtual X server (xvfb-run)."
  xvfb-run -a "${app[@]}" || true
else
  "${app[@]}" || true
fi
if [[ -n "$stay" ]]; then
  echo "The app has ended; the server and the push agent stay until you press Enter."
  read -r _
fi
