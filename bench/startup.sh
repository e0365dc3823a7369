#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the window program against a bare Qt
# window with the same widgets, and of the plan window against the window
# program, all offscreen, each from exec to its first shown frame and exit.
# Builds the "bench" preset first.
#   bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
export QT_QPA_PLATFORM=offscreen
cmake --preset bench >/dev/null
cmake --build --preset bench -j"$(nproc)" --target portcalc-startup-probe bare-qt-window portcalc-plan-startup-probe >/dev/null

probe=build-bench/portcalc-startup-probe
bare=build-bench/bare-qt-window
plan=build-bench/portcalc-plan-startup-probe
out=build-bench/startup.csv
hyperfine --style basic --warmup 5 --runs "$runs" -N --export-csv "$out" \
  --command-name portcalc "$probe" --command-name bare-qt "$bare" --command-name portcalc-plan "$plan"

# Peak resident memory in kB, the median of 15 runs.
peak() {
  for _ in $(seq 15); do /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -n 1; done | sort -n | sed -n 8p
}
mem_probe=$(peak "$probe")
mem_bare=$(peak "$bare")

awk -F, -v mp="$mem_probe" -v mb="$mem_bare" '
  NR == 2 { ours = $2 } NR == 3 { bare = $2 } NR == 4 { plan = $2 }
  END {
    printf "start-up: portcalc %.1f ms, bare Qt %.1f ms, ratio %.2f (goal <= 1.15)\n", ours * 1000, bare * 1000, ours / bare
    printf "start-up: portcalc-plan %.1f ms, ratio to portcalc %.2f (goal <= 1.3)\n", plan * 1000, plan / ours
    printf "peak memory: portcalc %d kB, bare Qt %d kB, ratio %.2f (goal <= 1.15)\n", mp, mb, mp / mb
  }' "$out"
