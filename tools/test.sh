#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: a normal build,
# a bounded fuzzing run of the document reader, and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOR_WARNINGS_AS_ERRORS=ON
cmake --build build-ci -j "$jobs"
ctest --test-dir build-ci --output-on-failure -j "$jobs"

if [ -f fuzz/run.sh ]; then
    bash fuzz/run.sh
fi

cmake -S . -B build-ci-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOR_SANITIZE=ON -DKOR_BENCHMARKS=OFF
cmake --build build-ci-asan -j "$jobs"
ctest --test-dir build-ci-asan --output-on-failure -j "$jobs"
