#!/bin/sh
# Builds the wire-format fuzzer with clang (no Qt needed) and runs it for a bounded time.
#   fuzz/build.sh [seconds, default 60] [build folder, default build/fuzz]
# Needs clang and its libFuzzer runtime (Debian: clang, libclang-rt-14-dev). New inputs
# the fuzzer finds go to BUILD/corpus; the seeds in fuzz/corpus/wire are only read. A
# crash leaves its input as crash-* in the current folder and makes the script fail.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
build=${2:-"$here/../build/fuzz"}

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$here" -B "$build" -DNORQ_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_wire_decoder
mkdir -p "$build/corpus"
"$build/fuzz_wire_decoder" -max_total_time="$seconds" -print_final_stats=1 \
    "$build/corpus" "$here/corpus/wire"
