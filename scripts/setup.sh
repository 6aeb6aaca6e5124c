#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds tallyweft, then
# either starts the game ("play") or runs every test ("test").
set -euo pipefail

mode=${1:-}
case "$mode" in
play | test) ;;
*)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config
    qtbase5-dev qtbase5-dev-tools fonts-dejavu-core
)
if [ "$mode" = test ]; then
    packages+=(
        libbenchmark-dev
        xvfb xauth xdotool x11-utils imagemagick
        desktop-file-utils appstream
        clang libclang-rt-14-dev
    )
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    else
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

jobs=$(nproc)
if [ "$mode" = play ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTALLYWEFT_BUILD_TESTS=OFF -DTALLYWEFT_BUILD_BENCHMARKS=OFF
    cmake --build build -j"$jobs" --target tallyweft
    exec ./build/app/tallyweft
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
