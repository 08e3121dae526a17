#!/usr/bin/env bash
# Regenerates the statistics from ../shared/data and fails when they differ from the committed file.
set -euo pipefail
cd "$(dirname "$0")/../.."
data=../shared/data
if [ ! -d "$data" ]; then echo "no $data beside the repo: statistics check skipped"; exit 0; fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
node tools/build_stats/build_stats.js --out "$tmp"
if cmp -s "$tmp" web/js/data/stats.js; then
  echo "web/js/data/stats.js is exactly what tools/build_stats makes from $data"
else
  echo "web/js/data/stats.js differs from what tools/build_stats makes from $data" >&2
  exit 1
fi
