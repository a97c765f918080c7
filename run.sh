#!/usr/bin/env bash
# Installs what is missing, builds, then runs velmor with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
source "$root/tools/deps.sh"
velmor_install_missing >&2
cmake -S "$root" -B "$root/build" >&2
cmake --build "$root/build" -j"$(nproc)" --target velmor >&2
exec "$root/build/editor/velmor" "$@"
