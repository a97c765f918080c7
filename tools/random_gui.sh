#!/usr/bin/env bash
# Builds the editor with AddressSanitizer and UndefinedBehaviorSanitizer
# (the build-asan configuration of test.sh) and sends it random GUI events
# in an X server of the run's own for a bounded time
# (VELMOR_RANDOM_GUI_SECONDS, 60 by default): the menus and every dialog,
# the modes, the canvas, keys, the file choosers with typed and pasted
# names, window closes and resizes, bursts queued while it is held. It
# stops at the first fault (a sanitizer report, a crash, an abnormal
# status, an editor that no longer answers, a saved chart that does not
# load again, or a sequence of main-window input that saves another chart
# sent at a person's pace than queued while the editor is held) with the
# seed, the editor's run and the last events, and exits 1.
# VELMOR_RANDOM_GUI_SEED replays a run; VELMOR_RANDOM_GUI_FAMILIES turns
# event families on or off ("+fifo,-keys"; `random_gui --help` lists
# them). Everything it writes is in build-asan/random-gui.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build=build-asan

cmake -S . -B "$build" -DVELMOR_SANITIZE=ON -DVELMOR_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j4 --target random_gui velmor pieces_owner

folder="$root/$build/random-gui"
mkdir -p "$folder"
"$build/tests/random_gui/random_gui" --folder "$folder" "$@"
