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
