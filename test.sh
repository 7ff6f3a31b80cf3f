#!/usr/bin/env bash
# Installs what is missing, builds the test build (with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/ensure-packages.sh
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREBANE_SANITIZE=ON -DTREBANE_TESTS=ON -DTREBANE_BENCH=ON >/dev/null
cmake --build build/test -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A failing test does not stop the run: the optimised build and the fuzz
# targets still run, and the closing line counts every failure.
ctest_failed=0
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log || ctest_failed=1
# The optimised build drops what the compiler cannot see the use of, which the
# sanitizers' build keeps (a guard only a signal handler reads): the platform
# tests run there as well. Everything is built there, so that a warning only
# the optimiser sees fails the run as any other does.
cmake -S . -B build/ci-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREBANE_TESTS=ON -DTREBANE_BENCH=ON >/dev/null
cmake --build build/ci-release -j "$jobs"
release_failed=0
build/ci-release/tests/platform/platform_tests --gtest_brief=1 | tee build/test/release.log || release_failed=1
# The file readers' fuzz targets, once over their seeds and the damaged files.
fuzz_failed=0
JOBS=$jobs ./scripts/fuzz.sh | tee build/test/fuzz.log || fuzz_failed=1
# One plain closing line: "<passed> passed, <failed> failed".
summary=$(grep -E '^[0-9]+% tests passed' build/test/ctest.log | tail -n 1)
total=$(echo "$summary" | sed -E 's/.* out of ([0-9]+).*/\1/')
failed=$(echo "$summary" | sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/')
# Each fuzz target counts as one test.
fuzz_total=$(grep -c '^fuzz_' build/test/fuzz.log || true)
fuzz_bad=$(grep -c '^fuzz_.*FAILED' build/test/fuzz.log || true)
if [ "$fuzz_failed" -ne 0 ] && [ "$fuzz_bad" -eq 0 ]; then fuzz_bad=1; fi
# Each test of the optimised run counts as well.
release_passed=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\..*/\1/p' build/test/release.log | tail -n 1)
release_bad=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below.*/\1/p' build/test/release.log | tail -n 1)
release_passed=${release_passed:-0}
release_bad=${release_bad:-0}
if [ "$release_failed" -ne 0 ] && [ "$release_bad" -eq 0 ]; then release_bad=1; fi
if [ -z "$summary" ]; then total=0; failed=$ctest_failed; fi
if [ "$ctest_failed" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
total=$((total + fuzz_total + release_passed + release_bad))
failed=$((failed + fuzz_bad + release_bad))
echo "tests: $((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
