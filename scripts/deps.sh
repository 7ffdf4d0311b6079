#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when some are missing.
# As root: apt-get update once, then install what is missing. Otherwise: print the line.
set -eu
packages=(cmake make g++ clang libclang-rt-14-dev pkg-config libgtest-dev libgmock-dev
          libbenchmark-dev libfltk1.3-dev fonts-ipafont-gothic xvfb xdotool x11-utils
          imagemagick time xclip)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:"
  echo "  apt-get update && $line"
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update
$line
