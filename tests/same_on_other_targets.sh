#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the same portcalc-cli calls through the x86-64 build and another build
# (ARM under qemu-user, WebAssembly under Node) and fails on the first
# difference in stdout, stderr or exit status: the twin's README examples and
# its hostile entries, the plan's worked example with every subcommand that
# reads it, and the sweep through `batch` (random entries both ways and with
# both separators, every hostile entry in every field).
#
#   tests/same_on_other_targets.sh BUILD_DIR ROWS -- RUNNER...
#   tests/same_on_other_targets.sh build 100000 -- qemu-aarch64 build-aarch64/portcalc-cli
#   tests/same_on_other_targets.sh build 100000 -- node build-wasm/portcalc-cli.js
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 4 ] && [ "$3" = "--" ] || { echo "usage: $0 BUILD_DIR ROWS -- RUNNER..." >&2; exit 2; }
build=$1 rows=$2
shift 3
other=("$@")
reference=("$build/portcalc-cli")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The regional separator as the C locale has it on every build.
export LC_ALL=C LANG=C
unset LC_NUMERIC

calls=0
# same STDIN_FILE ARGS...: both builds, the same bytes out and the same status.
same() {
  local input=$1
  shift
  local status_ref=0 status_other=0
  "${reference[@]}" "$@" <"$input" >"$work/ref.out" 2>"$work/ref.err" || status_ref=$?
  "${other[@]}" "$@" <"$input" >"$work/other.out" 2>"$work/other.err" || status_other=$?
  calls=$((calls + 1))
  if [ "$status_ref" != "$status_other" ] || ! cmp -s "$work/ref.out" "$work/other.out" ||
     ! cmp -s "$work/ref.err" "$work/other.err"; then
    echo "DIFFERS: portcalc-cli $* (status $status_ref here, $status_other there)" >&2
    diff <(cat "$work/ref.out" "$work/ref.err") <(cat "$work/other.out" "$work/other.err") | head -20 >&2
    exit 1
  fi
}

none=/dev/null
example=res/examples/rs125-race.portplan.json

# The twin, as the README shows it, both directions and languages.
same $none --decimal , --stroke 54,5 --rod 110 --timing 190 --squish 1,2
same $none --decimal , --stroke 54,5 --rod 110 --timing 190
same $none --decimal , --stroke 54,5 --rod 110 --edge 28,2772663696821 --squish 1,2
same $none --decimal , --stroke 54,5 --rod 110 --edge 26 --squish 1,2 --english
same $none --decimal . --stroke 54.5 --rod 110 --timing 190 --squish 1.2 --english
same $none --stroke 54.5 --rod 110 --timing 190 --squish ""
same $none --stroke 0 --rod 110 --edge 5
same $none --stroke 0 --rod 110 --edge 0
same $none --stroke 54.5 --rod 20 --timing 180
same $none --stroke 1E4932 --rod 110 --timing 190
same $none --stroke 1E4933 --rod 110 --timing 190
same $none --stroke $'\e]0;owned\a\e[2J54.5' --rod 110 --timing 190
same $none --stroke $'54.5\u202e' --rod 110 --timing 190
same $none --stroke "$(printf '5%.0s' {1..5000})" --rod 110 --timing 190
same $none --version
same $none --help
same $none --stroke 54.5

# The plan's worked example and what reads it.
same $none plan $example
same $none plan $example --format json
same $none plan $example --format csv --decimal ,
same $none plan $example --target Exhaust=196
same $none plan $example --rpm 11500 --gasket 0.2
same $none table --stroke 54.5 --rod 110 --deck 1.2 --step 0.1
same $none ignition --stroke 54.5 --rod 110 --degrees 18
same $none ignition --stroke 54.5 --rod 110 --mm 1.656
same $none reference $example
same $none compare $example $example
same $none plan no-such-file.json

# The sweep through batch.
for direction in timing edge; do
  for separator in , .; do
    "$build/sweep_rows" $direction $separator "$rows" >"$work/rows.csv"
    same "$work/rows.csv" batch --decimal $separator
  done
done
same "$work/rows.csv" batch --decimal . --format json

echo "same output from ${other[*]} on $calls calls, $((4 * rows)) sweep rows and every hostile entry in every field"
