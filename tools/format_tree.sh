#!/usr/bin/env bash
# Formats every tracked C and C++ source in place with the tree's .clang-format.
set -euo pipefail
root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed (tools/deps.sh)" >&2; exit 2; }
tools/format_files.sh | tr '\n' '\0' | xargs -0 -r clang-format -i --style=file
