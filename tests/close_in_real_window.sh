#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a virtual X display, waits for its window, moves
# the keyboard focus to "Ende" with Tab as a user would and presses it, then
# expects the program to end by itself with exit code 0.
set -u
program=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "needs Xvfb and xdotool"; exit 1; }

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Velmarit' | head -n 1)
[ -n "$window" ] || { echo "the window did not appear"; kill $app; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
# Focus starts in the stroke field; seven tabs reach "Ende".
xdotool type --delay 20 "54,5"
xdotool key --delay 50 Tab Tab Tab Tab Tab Tab Tab space

for _ in $(seq 100); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
if kill -0 $app 2>/dev/null; then
  echo "the program is still running after Ende"
  kill $app
  exit 1
fi
wait $app
status=$?
echo "exit code $status"
[ "$status" -eq 0 ]
