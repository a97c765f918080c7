#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and fuzzes them
# for a bounded time in all (VELMOR_FUZZ_SECONDS, split between the targets):
# the model-file loader, seeded with the model-file fixtures and a file of
# long tokens, and the condition parser with the determinism check, seeded
# with conditions. Any crash fails the run; the input is left in
# build-fuzz/crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
seconds="${VELMOR_FUZZ_SECONDS:-60}"
build=build-fuzz
# Long enough for tokens that span several scanner buffers.
max_len=262144

CC=clang CXX=clang++ cmake -S . -B "$build" -DVELMOR_FUZZ=ON -DVELMOR_SANITIZE=ON \
  -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target vlm_loader_fuzz condition_fuzz

crashes="$build/crashes"
mkdir -p "$crashes"

loader_corpus="$build/fuzz-corpus/vlm_loader"
mkdir -p "$loader_corpus"
cp tests/modelfile/fixtures/*.vlm "$loader_corpus/"
if ls tests/fuzz/crashes/* >/dev/null 2>&1; then cp tests/fuzz/crashes/* "$loader_corpus/"; fi
# A quoted label and a run of blanks each longer than the scanner's buffer.
{
  printf 'Name: m : synccharts_model:;\nType:;\nInput:;\nSensor:;\nOutput:;\nLocal:;\n'
  printf 'Variable:;\nRun:;\nFunction:;\nConstant:;\nPre:;\nAction:;\nStar: NS: "'
  head -c 70000 /dev/zero | tr '\0' x
  printf '" 1 2'
  head -c 70000 /dev/zero | tr '\0' ' '
  printf ';\nTransition:;\n'
} >"$loader_corpus/long_tokens.vlm"

condition_corpus="$build/fuzz-corpus/condition"
mkdir -p "$condition_corpus"
printf '\001a and b\nnot a and c\n' >"$condition_corpus/and.txt"
printf '\007<2> a or b\n[a xor l] xnor pre_o\n(b + c) . ~a\nother\n' >"$condition_corpus/mixed.txt"
printf '\000%s\n' "$(head -c 3000 /dev/zero | tr '\0' '(')a$(head -c 3000 /dev/zero | tr '\0' ')')" \
  >"$condition_corpus/nested.txt"

# name corpus seconds
fuzz() {
  "$build/tests/fuzz/$1" "$2" -max_total_time="$3" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/$1.log" || {
    tail -60 "$build/$1.log"
    echo "fuzz: $1 crashed; the input is in $crashes" >&2
    exit 1
  }
  grep -E 'stat::number_of_executed_units|cov:' "$build/$1.log" | tail -2
}

loader_seconds=$((seconds * 2 / 3))
fuzz vlm_loader_fuzz "$loader_corpus" "$loader_seconds"
fuzz condition_fuzz "$condition_corpus" "$((seconds - loader_seconds))"
echo "fuzz: no crash in ${seconds}s"
