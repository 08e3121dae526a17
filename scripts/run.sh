#!/usr/bin/env bash
# Quick start: install what is missing, build, and run the app. Extra arguments go to the app (e.g. --demo).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec build/lol-qorv "$@"
