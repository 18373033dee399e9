#!/usr/bin/env python3
"""Whole-process start-up: milliseconds from the process's launch to the
first paint of a usable ENTRAR, for the app (configuration cached, the
stand-in server on loopback) and for a minimal 800 x 480 window with one
button, in paired runs. Run it under a display and a session bus, e.g.

    xvfb-run -a dbus-run-session -- python3 bench/startup-paint.py --build build

The app's time is what the customer waits; the ratio to the minimal window
is what the app adds to Qt's own start."""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def launch(program, env):
    env = dict(env, APP_LAUNCH_NS=str(time.monotonic_ns()))
    out = subprocess.run([program], env=env, capture_output=True, text=True, timeout=60)
    match = re.search(r"^painted btnentrar ([0-9.]+)$", out.stdout, re.M)
    if not match:
        sys.exit(f"{program} painted no button:\n{out.stdout}\n{out.stderr}")
    return float(match.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=25)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    home = tempfile.mkdtemp()
    server = subprocess.Popen(
        [f"{build}/tools/standin/standin-server", "--port", "0", "--data", f"{home}/standin"],
        stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        port = re.match(r"listening on (\d+)", line).group(1)
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_PLUGIN_PATH": f"{build}/testplugins",
            "QT_QPA_GENERIC_PLUGINS": "appdriver",
            "APP_DRIVER_SCRIPT": "painted btnentrar",
            "http_proxy": f"http://127.0.0.1:{port}",
            "no_proxy": "",
            "HOME": home,
            "XDG_DATA_HOME": f"{home}/data",
            "XDG_CONFIG_HOME": f"{home}/config",
            "XDG_CACHE_HOME": f"{home}/cache",
        })
        app = f"{build}/src/clientapp"
        minimal = f"{build}/bench/minimal_window"
        launch(app, env)  # fetches and caches the business configuration
        launch(minimal, env)
        apps, minimals = [], []
        for _ in range(args.runs):
            apps.append(launch(app, env))
            minimals.append(launch(minimal, env))
        a, m = statistics.median(apps), statistics.median(minimals)
        ratios = statistics.median(x / y for x, y in zip(apps, minimals))
        print(f"app: median {a:.1f} ms; minimal window: median {m:.1f} ms; "
              f"ratio of medians {a / m:.2f}; median of paired ratios {ratios:.2f} "
              f"({args.runs} pairs)")
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
