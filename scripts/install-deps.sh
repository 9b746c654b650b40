#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and generates the
# locales the tests run under; only what is missing.
set -euo pipefail

pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libgl-dev libvulkan-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core fontconfig
  poppler-utils xvfb xauth
  locales
  libreoffice-calc-nogui
  libcups2-dev
  # The print tests run their own scheduler with a queue that prints to PDF files.
  cups cups-client printer-driver-cups-pdf
)
# The suite runs once more under Italian, and its locale tests set each of these in turn.
test_locales=(it_IT.UTF-8 de_DE.UTF-8 en_US.UTF-8 fr_FR.UTF-8)

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# "it_IT.UTF-8" is listed by `locale -a` as "it_IT.utf8".
norm() { tr '[:upper:]' '[:lower:]' | tr -d -- '-'; }
installed=$(locale -a 2>/dev/null | norm)
wanted=()
for l in "${test_locales[@]}"; do
  if ! grep -qxF -- "$(printf '%s' "$l" | norm)" <<<"$installed"; then
    wanted+=("$l")
  fi
done

if [ "${#wanted[@]}" -gt 0 ]; then
  echo "Generating locales: ${wanted[*]}"
  # Enabled in /etc/locale.gen, so that a later locale-gen (an upgrade of glibc) keeps them.
  for l in "${wanted[@]}"; do
    line="$l ${l#*.}"
    if grep -qxF -- "$line" /etc/locale.gen 2>/dev/null; then
      continue
    elif grep -qx -- "# *${line//./\\.}" /etc/locale.gen 2>/dev/null; then
      "${sudo_cmd[@]}" sed -i "s/^# *${line//./\\.}\$/$line/" /etc/locale.gen
    else
      printf '%s\n' "$line" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
  done
  "${sudo_cmd[@]}" locale-gen
fi
