#!/usr/bin/env bash
# Builds the model-file loader's fuzz target with clang (libFuzzer, ASan,
# UBSan) and fuzzes it for a bounded time, seeded with the model-file
# fixtures. Any crash fails the run; the input is left in build-fuzz/crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${VELMOR_FUZZ_SECONDS:-60}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -DVELMOR_FUZZ=ON -DVELMOR_SANITIZE=ON \
  -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target vlm_loader_fuzz

corpus="$build/fuzz-corpus/vlm_loader"
crashes="$build/crashes"
mkdir -p "$corpus" "$crashes"
cp tests/modelfile/fixtures/*.vlm "$corpus/"
if ls tests/fuzz/crashes/* >/dev/null 2>&1; then cp tests/fuzz/crashes/* "$corpus/"; fi

"$build/tests/fuzz/vlm_loader_fuzz" "$corpus" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/fuzz.log" || {
  tail -60 "$build/fuzz.log"
  echo "fuzz: the model-file loader crashed; the input is in $crashes" >&2
  exit 1
}
grep -E 'stat::number_of_executed_units|cov:' "$build/fuzz.log" | tail -2
echo "fuzz: no crash in ${seconds}s"
