#!/usr/bin/env bash
# Installs what is missing, builds Tessavel and starts it with the bundled Template.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/installer_paquets.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVEL_TESTS=OFF
cmake --build "$racine/build" -j"$(nproc)" --target tessavel
exec "$racine/build/tessavel"
