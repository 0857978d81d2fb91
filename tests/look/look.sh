#!/usr/bin/env bash
# Photographs every window as a person sees it, on the screens people have:
# 1366×768 and 1920×1080, at scale 1 and 2, with a window manager (openbox)
# and without, on a virtual X display. The pictures are artefacts of the run,
# left in OUT (one folder per set-up), never in the repository.
#
#   tests/look/look.sh build/dorva-scenario build/look
set -euo pipefail
runner=$(realpath "$1")
out=$2
script=$(realpath "$(dirname "$0")/windows.scn")
mkdir -p "$out"
display=77
for size in 1366x768 1920x1080; do
  for scale in 1 2; do
    for wm in openbox none; do
      dir="$out/$size-scale$scale-$wm"
      rm -rf "$dir"
      mkdir -p "$dir"
      Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
      xvfb=$!
      wm_pid=""
      for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
      if [ "$wm" = openbox ] && command -v openbox >/dev/null; then
        DISPLAY=":$display" openbox >/dev/null 2>&1 &
        wm_pid=$!
        sleep 0.5
      fi
      status=0
      (cd "$dir" && DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale \
        timeout 120 "$runner" "$script" >run.log 2>&1) || status=$?
      [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
      kill "$xvfb" 2>/dev/null || true
      wait 2>/dev/null || true
      if [ "$status" -ne 0 ]; then
        echo "look: $size scale $scale ($wm) failed:" >&2
        cat "$dir/run.log" >&2
        exit 1
      fi
      echo "look: $dir ($(ls "$dir"/*.png | wc -l) pictures)"
      display=$((display + 1))
    done
  done
done
