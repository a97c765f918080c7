#!/usr/bin/env bash
# Rebuilds the golden files from the built program, after a deliberate
# change to an export format or to what the editor saves:
# - examples/**/X.le, X.strl and X.fig: X.vlm exported alone in a scratch
#   folder by the batch road, as the example tests compare them;
# - tests/editor_e2e/fixtures (all but timer.vlm, a hand-written input):
#   what the editor saves and exports in the end-to-end drawing tests, run
#   in Xvfb with VELMOR_WRITE_FIXTURES set.
# A file is replaced only when its text changed. The model-file fixtures of
# tests/modelfile are hand-written inputs and are left alone.
# Usage: tools/update_golden.sh [VELMOR [END_TO_END_TEST_BINARY]]
#   defaults: build/editor/velmor and the end-to-end tests of its build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
velmor="$(realpath "${1:-$root/build/editor/velmor}")"
e2e="$(realpath -m "${2:-$(dirname "$velmor")/../tests/editor_e2e/velmor_editor_e2e_tests}")"
for program in "$velmor" "$e2e"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 2; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

n=0
while IFS= read -r -d '' model; do
    n=$((n + 1))
    base="$(basename "$model" .vlm)"
    mkdir "$scratch/$n"
    cp "$model" "$scratch/$n/"
    (cd "$scratch/$n" && timeout 60 "$velmor" "$base.vlm" -le -esterel -xfig) \
        >"$scratch/batch.log" 2>&1 || { cat "$scratch/batch.log" >&2; exit 1; }
    for ext in le strl fig; do
        cmp -s "$scratch/$n/$base.$ext" "${model%.vlm}.$ext" ||
            cp "$scratch/$n/$base.$ext" "${model%.vlm}.$ext"
    done
done < <(find "$root/examples" -name '*.vlm' -print0 | sort -z)

VELMOR_WRITE_FIXTURES=1 timeout 900 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$e2e" --gtest_filter='DrawChart.*' >"$scratch/e2e.log" 2>&1 ||
    { cat "$scratch/e2e.log" >&2; echo "the end-to-end drawing tests failed" >&2; exit 1; }
git -C "$root" status --short -- examples tests/editor_e2e/fixtures
