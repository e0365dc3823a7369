#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages and the shell completion name exactly the options that
# --help lists, for each program and each subcommand, so they cannot drift.
#   documented_options.sh SOURCE_DIR PORTCALC_CLI PORTCALC PORTCALC_PLAN
set -euo pipefail
source_dir=$1 cli=$2 window=$3 plan=$4
failed=0

long_options() { grep -oE -- '--[a-z][a-z-]*' | sort -u; }

# The options of one --help, and of the part of a man page that documents it.
check() {
  local what=$1 help_text=$2 documented=$3
  local missing extra
  missing=$(comm -23 <(long_options <<<"$help_text") <(long_options <<<"$documented"))
  extra=$(comm -13 <(long_options <<<"$help_text") <(long_options <<<"$documented"))
  if [ -n "$missing" ]; then echo "$what: in --help but not documented: $missing"; failed=1; fi
  if [ -n "$extra" ]; then echo "$what: documented but not in --help: $extra"; failed=1; fi
}

# A man page section: from its heading to the next one.
section() { awk -v h="# $2" '$0 == h { on = 1; next } /^# / { on = 0 } on' "$source_dir/doc/$1.1.scd"; }

check "portcalc-cli" "$("$cli" --help | sed '/^Subcommands:/,$d')" "$(section portcalc-cli OPTIONS)"
# The subcommands as --help lists them, so a new one cannot be forgotten here.
subcommands=$("$cli" --help | sed -n '/^Subcommands:/,/^$/p' | awk 'NR > 1 && NF { print $1 }' | xargs)
[ -n "$subcommands" ] || { echo "portcalc-cli --help lists no subcommands"; exit 1; }
for sub in $subcommands; do
  # Each subcommand's page section; --help and --decimal are described once, above.
  check "portcalc-cli $sub" "$("$cli" "$sub" --help | sed '/^Each TEXT/,$d; /^Reads CSV/,$d')" \
        "$(section portcalc-cli "SUBCOMMAND $sub" | sed 's/^/ /') --help --decimal"
done
check "portcalc" "$(QT_QPA_PLATFORM= "$window" --help)" "$(section portcalc OPTIONS)"
check "portcalc-plan" "$(QT_QPA_PLATFORM= "$plan" --help)" "$(section portcalc-plan OPTIONS)"

# The completion offers the same options.
completion="$source_dir/packaging/portcalc-cli.bash-completion"
check "completion of portcalc-cli" "$("$cli" --help | sed '/^Subcommands:/,$d')" \
      "$(grep -E '^\s+\*\) options=' "$completion")"
for sub in $subcommands; do
  check "completion of portcalc-cli $sub" "$("$cli" "$sub" --help | sed '/^Each TEXT/,$d; /^Reads CSV/,$d')" \
        "$(grep -E "^\s+$sub\) options=" "$completion")"
done

# And it completes as a user types, where bash-completion is installed.
if [ -r /usr/share/bash-completion/bash_completion ]; then
  completes() {
    bash -c 'source /usr/share/bash-completion/bash_completion; source "$0"
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
      _portcalc_cli; echo "${COMPREPLY[*]}"' "$completion" "$@"
  }
  expect() {
    local want=$1; shift
    local got; got=$(completes "$@")
    if [ "$got" != "$want" ]; then echo "completing '$*': '$got', expected '$want'"; failed=1; fi
  }
  expect "$subcommands" portcalc-cli ""
  expect "--deck --decimal" portcalc-cli table --d
  expect "text csv json" portcalc-cli plan --format ""
  expect "--stroke --squish" portcalc-cli --s
fi

[ "$failed" -eq 0 ] && echo "every option of --help is documented and completed"
exit "$failed"
