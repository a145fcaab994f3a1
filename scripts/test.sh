#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
build="${QUILL_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QTWEBENGINE_DISABLE_SANDBOX=1
cd "$build"
ctest --output-on-failure -j"$(nproc)"
