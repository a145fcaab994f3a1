#!/usr/bin/env bash
# Keeps the benchmark programs and the fuzz targets from breaking unseen:
# builds every bench beside the tests (in the same build folder, so the
# program's libraries are built once), builds the fuzz targets with clang in a
# folder of their own, and runs each fuzz target once over its seed corpus.
# Run after scripts/test.sh; open-ended fuzzing is left to whoever wants it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
QUILL_FUZZ=1 bash "$root/scripts/install-deps.sh"

build="${QUILL_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"

# Only the fuzz targets and the instrumented sources they read with.
fuzzbuild="${QUILL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzzbuild" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_FUZZ=ON >/dev/null
cmake --build "$fuzzbuild" -j"$(nproc)" --target quill_fuzz_targets

failed=()
for corpus in "$root"/fuzz/corpus/*/; do
  reader="$(basename "$corpus")"
  target="$fuzzbuild/fuzz/fuzz_$reader"
  if [ ! -x "$target" ]; then
    echo "fuzz corpus $reader has no target fuzz_$reader"
    failed+=("$reader")
    continue
  fi
  # Files, not the folder: libFuzzer then runs each input once and stops.
  if "$target" "$corpus"* >"$fuzzbuild/fuzz_$reader.log" 2>&1; then
    echo "fuzz_$reader: $(find "$corpus" -type f | wc -l) seeds run"
  else
    cat "$fuzzbuild/fuzz_$reader.log"
    failed+=("$reader")
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets failing: ${failed[*]}"
  exit 1
fi
