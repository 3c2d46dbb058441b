#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing:
# apt-get as root, through sudo otherwise.
set -euo pipefail

# fonts-noto-mono: a monospaced family that fontconfig leaves unmarked, on
# every desktop that has ghostscript; the UI tests' fixed fonts meet it.
# openbox: a window manager for the UI tests whose faults only show under one.

packages=(cmake ninja-build g++ dasm libgtest-dev libbenchmark-dev qt6-base-dev qt6-translations-l10n fonts-noto-mono zlib1g-dev xvfb xauth xdotool openbox clang libclang-rt-14-dev)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q </dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
