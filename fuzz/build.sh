#!/bin/sh
# Builds every libFuzzer target with clang and runs each for a bounded time.
#   fuzz/build.sh [seconds per target, default 60] [build folder, default build/fuzz]
# FUZZ_MAX_LEN sets the longest input tried (default 262144 bytes, past the chat's 64 KiB
# bounds).
# Needs clang, its libFuzzer runtime and QtCore (Debian: clang, libclang-rt-14-dev,
# qt6-base-dev). New inputs a fuzzer finds go to BUILD/corpus/SEEDS; the seeds in
# fuzz/corpus/SEEDS are only read. A crash leaves its input as crash-* in the current
# folder; every target still runs, and the script fails at the end.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
seconds=${1:-60}
build=${2:-"$here/../build/fuzz"}

# target:seed folder
targets="fuzz_wire_decoder:wire fuzz_wire_roundtrip:wire_roundtrip fuzz_relay_pieces:relay_pieces
    fuzz_numeric_conversions:numbers fuzz_document_reader:documents
    fuzz_bounded_paragraphs:bounded_paragraphs fuzz_element_table:element_table
    fuzz_formula_parser:formulas"

CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$here" -B "$build" -DNORQ_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
for entry in $targets; do
    cmake --build "$build" --target "${entry%%:*}"
done

failed=""
for entry in $targets; do
    target=${entry%%:*}
    seeds=${entry#*:}
    mkdir -p "$build/corpus/$seeds"
    echo "== $target, $seconds s"
    "$build/$target" -max_total_time="$seconds" -max_len="${FUZZ_MAX_LEN:-262144}" \
        -print_final_stats=1 \
        "$build/corpus/$seeds" "$here/corpus/$seeds" || failed="$failed $target"
done
if [ -n "$failed" ]; then
    echo "fuzzing found crashes in:$failed" >&2
    exit 1
fi
