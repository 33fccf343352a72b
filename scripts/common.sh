# shellcheck shell=bash
# Sourced by the other scripts: goes to the root of the repository and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(jobs_to_run)" ${1:+--target} "$@"
}

# Gives the sanitizers' build the debug build's assets: baking them there would build the whole bake under the
# sanitizers, only to give the same files.
share_assets() {
    build dev assets
    copy_assets
}

# Copies the debug build's assets, as they are, to the sanitizers' build.
copy_assets() {
    rm -rf build/asan/assets
    cp -a build/dev/assets build/asan/assets
}

jobs_to_run() {
    echo "${INKVALE_JOBS:-$(nproc)}"
}
