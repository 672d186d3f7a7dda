#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the programmer.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  cmake g++ ninja-build qt6-base-dev qt6-serialport-dev qt6-translations-l10n
  fonts-liberation2 fonts-wqy-microhei
  poppler-utils xvfb xauth libxcb1-dev libxcb-xtest0-dev
)
optional=(ccache)

missing=()
for p in "${packages[@]}" "${optional[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# ccache is a convenience only: a failure to get it must not stop the build.
$SUDO apt-get install -y --no-install-recommends "${packages[@]}"
$SUDO apt-get install -y --no-install-recommends "${optional[@]}" || true
