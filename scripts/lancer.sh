#!/usr/bin/env bash
# Installs what is missing, builds Tessavel and starts it. The first build puts
# the bundled Template beside the program; later builds keep the one there.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/installer_paquets.sh"
cmake -S "$racine" -B "$racine/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSAVEL_TESTS=OFF
cmake --build "$racine/build" -j"$(nproc)" --target tessavel
exec "$racine/build/tessavel"
