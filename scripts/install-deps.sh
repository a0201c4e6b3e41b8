#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test Zelmora.
# Safe to run again: packages already present are skipped by apt-get.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-svg-dev libqt6svg6 libgl-dev
    qt6-qpa-plugins libqt6test6
    xvfb xauth openbox libxtst-dev
    gcc-avr binutils-avr avr-libc simavr libsimavr-dev libelf-dev
    python3 unzip ca-certificates fonts-dejavu-core tzdata
    dpkg-dev desktop-file-utils appstream man-db
    libsodium-dev libgif-dev
    clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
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
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
