#!/usr/bin/env bash
# Builds the two shipped programs from the same sources and the same embedded web/:
#   dist/lol-qorv.exe    Windows x64, cross-compiled with mingw-w64, static, no console window
#   dist/lol-qorv-linux  Linux x64
# Both are stripped of symbols; the unstripped builds stay in build/ and build-windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake --no-warn-unused-cli >/dev/null
cmake --build build-windows --target lol-qorv
mkdir -p dist
x86_64-w64-mingw32-strip -o dist/lol-qorv.exe build-windows/lol-qorv.exe
strip -o dist/lol-qorv-linux build/lol-qorv
ls -l dist/lol-qorv.exe dist/lol-qorv-linux
