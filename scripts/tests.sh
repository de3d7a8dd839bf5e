#!/usr/bin/env bash
# Installs what is missing, builds Tessavel with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite. A test whose only
# failure is LeakSanitizer's tracer crashing at exit is run once more, and that
# run decides (scripts/ctest_relance.sh); any other failure fails at once.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
bash "$racine/scripts/installer_paquets.sh"
cmake -S "$racine" -B "$racine/build-tests" -DCMAKE_BUILD_TYPE=Debug -DTESSAVEL_SANITIZE=ON -DTESSAVEL_TESTS=ON -DTESSAVEL_WERROR=ON
cmake --build "$racine/build-tests" -j"$(nproc)"
bash "$racine/scripts/ctest_relance.sh" "$racine/build-tests" -j"$(nproc)"
