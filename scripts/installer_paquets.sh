#!/usr/bin/env bash
# Installs the Debian 12 packages Tessavel needs, only those that are missing.
set -euo pipefail
paquets=(build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
         libgl-dev fonts-liberation2 xvfb xauth)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${manquants[@]}"
fi
