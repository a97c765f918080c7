#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
# Sourced by run.sh and test.sh; apt-get update runs once, and only when needed.
set -euo pipefail

VELMOR_PACKAGES=(cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev
  libfltk1.3-dev fluid flex libfl-dev bison xvfb xauth xdotool xclip imagemagick
  x11-utils fig2dev ghostscript qpdf poppler-utils berkeley-abc yosys ghdl
  clang clang-format libclang-rt-14-dev libbdd-dev)

velmor_install_missing() {
  local missing=() p
  for p in "${VELMOR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
