#!/bin/sh
# Runs every benchmark of bench/ from the build's program folder and prints one table.
# Usage: bench/run-benchmarks.sh BIN_DIR
# Start-up is measured on a private X server (Xvfb) that bench_startup starts and stops
# itself; every other benchmark runs on the offscreen platform.
set -eu
bin=${1:?usage: run-benchmarks.sh BIN_DIR}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# Qt's notes about the offscreen platform are not results.
export QT_LOGGING_RULES="qt.qpa.*=false"
"$bin/bench_heading"
"$bin/bench_startup" "$bin/norq-helper" "$bin/bare_window"
"$bin/bench_screens"
"$bin/bench_document_loader"
"$bin/bench_element_lookup" "$bin/Elements.mdb"
"$bin/bench_formula_mass" "$bin/Elements.mdb"
"$bin/bench_chat_log"
"$bin/bench_chat_log" 300 60000
"$bin/bench_chat_log" 1 0 1000000
