#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs the installed
# portcalc-cli under German regional settings: it must find its locale module
# relative to itself, wherever the installation lands.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
out=$(env -u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8 "$prefix/bin/portcalc-cli" --stroke 54,5 --rod 110 --timing 190)
echo "installed portcalc-cli printed: $out"
[ "$out" = "28,2772663696821" ]
status=$?
[ "$status" -eq 0 ] || exit "$status"
# The manual pages land where man finds them under the prefix.
if command -v man >/dev/null && [ -e "$prefix/share/man/man1/portcalc-cli.1" ]; then
  MANWIDTH=100 man -M "$prefix/share/man" portcalc-cli 2>/dev/null | grep -q -- '--squish' ||
    { echo "man portcalc-cli under the prefix does not show --squish"; exit 1; }
  echo "man -M $prefix/share/man portcalc-cli shows the options"
fi
