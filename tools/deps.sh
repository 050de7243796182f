#!/usr/bin/env bash
# Installs the Debian packages the build needs that this machine lacks.
# As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libharfbuzz-dev libfreetype-dev libfribidi-dev libfontconfig-dev
  fonts-noto-core fonts-noto-cjk
  libcurl4-openssl-dev nlohmann-json3-dev libssl-dev libzip-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 espeak-ng kakasi sox zip
  desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install ${missing[*]}"
  exit 1
fi
