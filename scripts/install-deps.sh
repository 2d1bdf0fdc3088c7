#!/usr/bin/env bash
# Installs everything the build, the program and the tests need on Debian 12 (run as root),
# and provides the slicing engine's two generic definitions in .deps/definitions.
# Quick when everything is already there: apt is only asked for what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  cmake g++ clang libclang-rt-14-dev clang-format clang-tidy ccache make pkg-config mold git
  qtbase5-dev libqt5opengl5-dev libqt5serialport5-dev libqt5sql5-mysql libqt5webkit5-dev
  qttools5-dev qttools5-dev-tools qttranslations5-l10n libqt5svg5-dev
  libglm-dev libssl-dev libbenchmark-dev
  xvfb xauth openbox libgl1-mesa-dri locales-all
  breeze-icon-theme fonts-dejavu-core fonts-liberation2 fonts-noto-cjk python3-pyftpdlib
  cura-engine qt5-style-plugins python3 openssl mariadb-server-core mariadb-client-core
)
[ -f scripts/packages.extra ] && mapfile -t -O "${#packages[@]}" packages < <(grep -v '^#' scripts/packages.extra | grep -v '^$')

# One dpkg query for all packages; unknown ones print nothing.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  grep -Fqx "$p installed" <<<"$installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
updated=0
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  updated=1
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

defs=.deps/definitions
if [ ! -s "$defs/fdmprinter.def.json" ] || [ ! -s "$defs/fdmextruder.def.json" ]; then
  [ "$updated" -eq 1 ] || $SUDO apt-get update -q
  work=$(mktemp -d)
  (cd "$work" && apt-get download cura >/dev/null)
  dpkg-deb --fsys-tarfile "$work"/cura_*.deb | tar -x -C "$work" \
    ./usr/share/cura/resources/definitions/fdmprinter.def.json \
    ./usr/share/cura/resources/definitions/fdmextruder.def.json
  mkdir -p "$defs"
  cp "$work"/usr/share/cura/resources/definitions/fdm*.def.json "$defs/"
  rm -rf "$work"
  echo "Engine definitions in $defs"
fi
