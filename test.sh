#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal
# build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# GUI tests run inside one Xvfb server started here.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source tools/deps.sh
velmor_install_missing
jobs="$(nproc)"

run_ctest() {
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$1" --output-on-failure -j"$jobs" --timeout 900
}

cmake -S . -B build
cmake --build build -j"$jobs"
run_ctest build

cmake -S . -B build-asan -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j"$jobs"
run_ctest build-asan

if [ -x tools/fuzz.sh ]; then
  tools/fuzz.sh
fi
