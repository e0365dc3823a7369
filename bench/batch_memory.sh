#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# batch streams: its peak memory stays the same whatever the number of rows.
# Peak resident memory (GNU time) for 1,000 and 1,000,000 rows, in each
# format. Goal: 1 M rows well under 100 MB, about what 1,000 rows take.
# Build first: cmake --preset bench && cmake --build --preset bench
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build-bench/portcalc-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for rows in 1000 1000000; do
  awk -v n="$rows" 'BEGIN { print "stroke,rod,timing,squish,english";
    for (i = 0; i < n; i++) printf "54.5,110,%d.%d,%s,%d\n", 60 + i % 240, i % 10, (i % 2 ? "" : "1.2"), i % 2 }' \
    > "$work/rows.csv"
  for format in csv json text; do
    kb=$( { /usr/bin/time -f '%M' "$cli" batch --format "$format" < "$work/rows.csv" > /dev/null; } 2>&1 )
    echo "batch $rows rows, $format: peak RSS $((kb / 1024)) MB"
  done
done
