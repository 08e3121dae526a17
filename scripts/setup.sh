#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine (as root).
# Quiet and quick when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libboost1.81-dev nlohmann-json3-dev libgtest-dev libcurl4-openssl-dev
  nodejs npm chromium openssl curl
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine64
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  # Node builds that bundle npm conflict with Debian's npm package; the command is what counts.
  if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ -f package-lock.json ] && [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
