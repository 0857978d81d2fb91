#!/usr/bin/env bash
# bench/startup.sh [BUILD_DIR] [RUNS]
# DORVA's start-up against a bare Qt main window (empty, and with one line of
# text), side by side on one virtual 1366x768 display: time until each main
# window is mapped, processor time, peak memory. Run it on a quiet machine,
# or as root under `chrt -f 10` so that other work does not skew the clock.
# A desktop session has a session bus, which every Qt program with widgets
# asks for (accessibility, the global menu); without one, libdbus tries to
# launch one at each start and every program pays for the attempt. The
# programs run in a session bus of their own when dbus-run-session is
# there (Debian's dbus-daemon), as on a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-21}
session=()
if command -v dbus-run-session >/dev/null; then session=(dbus-run-session --); fi
exec "${session[@]}" xvfb-run -a -s "-screen 0 1366x768x24" "$build/dorva-startup" --runs "$runs" \
  "$build/dorva" "$build/dorva-bare-window --label" "$build/dorva-bare-window"
