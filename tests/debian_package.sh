#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The portcalc developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the source tree as a distribution would,
# checks it with lintian, unpacks it into a temporary folder and runs the
# unpacked programs from there.
#   debian_package.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files under version control, as a clean clone has them.
mkdir "$work/portcalc-$version"
git -C "$source_dir" ls-files -z -co --exclude-standard |
  tar -C "$source_dir" --null -T - -cf - | tar -C "$work/portcalc-$version" -xf -

cd "$work/portcalc-$version"
changelog_version=$(dpkg-parsechangelog -S Version)
if [ "$changelog_version" != "$version" ]; then
  echo "debian/changelog says $changelog_version, the project $version"; exit 1
fi
# Unoptimised and without debugging tables (so no -dbgsym package): this
# checks the packaging (what goes where, lintian, the unpacked programs run),
# and compiling the whole program a third time at -O2 -g cost CI five
# minutes. dpkg-buildflags leaves fortification out with noopt; lintian notes
# that as information only.
DEB_BUILD_OPTIONS="parallel=$(nproc) noopt noautodbgsym" DEB_CXXFLAGS_STRIP="-g" \
  dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1 ||
  { tail -n 40 "$work/build.log"; exit 1; }

cd "$work"
changes=$(ls portcalc_"$version"_*.changes)
lintian_out=$(lintian --fail-on error,warning --display-info "$changes" 2>&1) ||
  { echo "$lintian_out"; echo "lintian found errors or warnings"; exit 1; }
echo "$lintian_out"

deb=$(ls portcalc_"$version"_*.deb)
dpkg -x "$deb" unpacked
for program in portcalc portcalc-cli portcalc-plan; do
  got=$(QT_QPA_PLATFORM= DISPLAY= unpacked/usr/bin/$program --version)
  [ "$got" = "$program $version" ] || { echo "$program --version: '$got'"; exit 1; }
done
# A conversion, and the locale module found beside the installed program.
result=$(LANG=de_DE.UTF-8 LC_ALL= unpacked/usr/bin/portcalc-cli --stroke 54,5 --rod 110 --timing 190)
[ "$result" = "28,2772663696821" ] || { echo "unpacked portcalc-cli: '$result'"; exit 1; }
# The port map as a PDF, drawn by the Qt module found where it is installed.
unpacked/usr/bin/portcalc-cli map "$source_dir/res/examples/rs125-race.portplan.json" --output map.pdf
[ "$(head -c 5 map.pdf)" = "%PDF-" ] || { echo "unpacked portcalc-cli map wrote no PDF"; exit 1; }
for path in usr/share/man/man1/portcalc-cli.1.gz usr/share/applications/org.portcalc.PortcalcPlan.desktop \
            usr/share/metainfo/org.portcalc.Portcalc.metainfo.xml usr/share/icons/hicolor/scalable/apps/org.portcalc.Portcalc.svg \
            usr/share/bash-completion/completions/portcalc-cli usr/share/mime/packages/org.portcalc.PortcalcPlan.xml; do
  [ -e "unpacked/$path" ] || { echo "missing from the package: $path"; exit 1; }
done
echo "built, lintian-clean, and the unpacked programs run: $deb"
