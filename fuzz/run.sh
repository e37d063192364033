#!/usr/bin/env bash
# Builds the document reader's fuzzer with clang in its own folder, seeds it with the test
# documents and runs it for a bounded time. A crash, a sanitizer report or a broken property
# ends the script with a non-zero status; the input that did it is left in fuzz-artifacts/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
    -DKOR_FUZZ=ON -DKOR_SANITIZE=ON -DKOR_BENCHMARKS=OFF
cmake --build "$build" --target fuzz_reader

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
mkdir -p "$corpus" "$artifacts"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# New inputs go to the first folder only; the seeds stay as they are.
"$build/fuzz/fuzz_reader" -max_total_time=60 -artifact_prefix="$artifacts/" \
    "$corpus" "$root/tests/documents/data"
