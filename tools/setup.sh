#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, once; later calls find them and do nothing.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config git python3
    libsqlite3-dev sqlite3 rapidjson-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core xvfb xauth xdotool
)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y "${missing[@]}"
fi
