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
ctest --test-dir build/test --output-on-failure -j "$jobs" | tee build/test/ctest.log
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
total=$((total + fuzz_total))
failed=$((failed + fuzz_bad))
echo "tests: $((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
