#!/usr/bin/env bash
# Formats every tracked C and C++ source in place with the tree's .clang-format.
# clang-format may change a file again on a second pass (a reflowed trailing
# comment in a braced list): passes repeat until nothing changes, at most three.
set -euo pipefail
root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed (tools/deps.sh)" >&2; exit 2; }
mapfile -t files < <(tools/format_files.sh)
for pass in 1 2 3; do
    changed=()
    for f in "${files[@]}"; do
        clang-format --style=file --dry-run -Werror -- "$f" >/dev/null 2>&1 || changed+=("$f")
    done
    [ ${#changed[@]} -eq 0 ] && exit 0
    clang-format -i --style=file -- "${changed[@]}"
    files=("${changed[@]}")
done
