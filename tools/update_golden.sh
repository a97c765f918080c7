#!/usr/bin/env bash
# Rebuilds the golden files from the built program, after a deliberate
# change to an export format or to what the editor saves:
# - examples/**/X.le, X.strl and X.fig: X.vlm exported alone in a scratch
#   folder by the batch road with every export option the help lists, as
#   the example tests compare them;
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

# Every export option, as the help's syntax line lists them: "[-xfig] ...".
read -r -a options < <("$velmor" -h | sed -n 's/^ *velmor <filename> //p' | tr -d '[]')
[ "${#options[@]}" -gt 0 ] || { echo "no export option in the help of $velmor" >&2; exit 2; }

n=0
while IFS= read -r -d '' model; do
    n=$((n + 1))
    base="$(basename "$model" .vlm)"
    mkdir "$scratch/$n"
    cp "$model" "$scratch/$n/"
    (cd "$scratch/$n" && timeout 60 "$velmor" "$base.vlm" "${options[@]}") \
        >"$scratch/batch.log" 2>&1 || { cat "$scratch/batch.log" >&2; exit 1; }
    # Every export written: the files beside the model but it and its trace.
    for written in "$scratch/$n/$base".*; do
        ext="${written#"$scratch/$n/$base".}"
        case "$ext" in vlm | vlm.log) continue ;; esac
        cmp -s "$written" "${model%.vlm}.$ext" || cp "$written" "${model%.vlm}.$ext"
    done
done < <(find "$root/examples" -name '*.vlm' -print0 | sort -z)

VELMOR_WRITE_FIXTURES=1 timeout 900 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$e2e" --gtest_filter='DrawChart.*' >"$scratch/e2e.log" 2>&1 ||
    { cat "$scratch/e2e.log" >&2; echo "the end-to-end drawing tests failed" >&2; exit 1; }
git -C "$root" status --short -- examples tests/editor_e2e/fixtures
