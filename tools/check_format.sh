#!/usr/bin/env bash
# Lists the tracked C and C++ sources that clang-format would change and
# exits 1 when there is one; exits 0 when the tree is formatted.
set -euo pipefail
root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed (tools/deps.sh)" >&2; exit 2; }
unformatted=()
while IFS= read -r f; do
    if ! clang-format --style=file --dry-run -Werror -- "$f" >/dev/null 2>&1; then
        unformatted+=("$f")
    fi
done < <(tools/format_files.sh)
if [ ${#unformatted[@]} -ne 0 ]; then
    echo "not formatted (run tools/format_tree.sh):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
