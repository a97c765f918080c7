#!/usr/bin/env bash
# Installs what is missing, checks the code style, builds the project's own
# code with clang and warnings as errors, builds, and runs every test: once
# in the normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then a bounded fuzz run and a bounded random
# GUI run.
# GUI tests run inside one Xvfb server started here.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
source tools/deps.sh
velmor_install_missing
jobs="$(nproc)"

passed=0
failed=0
skipped=0
run_ctest() {
  local log="$1/ctest-summary.log" status=0
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$1" --output-on-failure -j"$jobs" --timeout 900 | tee "$log" || status=$?
  # "N% tests passed, F tests failed out of T"
  local line total bad
  line="$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)"
  total="$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")"
  bad="$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$line")"
  local skip
  skip="$(grep -cE '^[[:space:]]*[0-9]+ - .*\(Skipped\)$' "$log" || true)"
  passed=$((passed + ${total:-0} - ${bad:-0} - skip))
  failed=$((failed + ${bad:-0}))
  skipped=$((skipped + skip))
  return "$status"
}

# The style check counts as one test: an unformatted file fails the run.
if tools/check_format.sh; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

# A second compiler's -Wall -Wextra, every warning an error; counts as one
# test. Only built: the suite runs in the two builds below.
if CC=clang CXX=clang++ cmake -S . -B build-clang -DVELMOR_WERROR=ON -DVELMOR_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug && cmake --build build-clang -j"$jobs"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

cmake -S . -B build
cmake --build build -j"$jobs"
run_ctest build

cmake -S . -B build-asan -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cmake --build build-asan -j"$jobs"
run_ctest build-asan

if [ -x tools/fuzz.sh ]; then
  tools/fuzz.sh
fi

# A minute of random GUI events on the sanitized editor, from a fixed seed
# unless one is given; counts as one test.
if VELMOR_RANDOM_GUI_SECONDS="${VELMOR_RANDOM_GUI_SECONDS:-60}" \
  VELMOR_RANDOM_GUI_SEED="${VELMOR_RANDOM_GUI_SEED:-1}" tools/random_gui.sh; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "tests: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
