#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quelmar needs; does nothing when all are present.
set -euo pipefail

packages=(g++ make cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev
          libgtest-dev libbenchmark-dev xvfb xauth fonts-liberation2
          # The PDF export (cairo's PDF surface) and the tests that read its PDFs back.
          libcairo2-dev poppler-utils
          # The Debian package (debhelper's build, lintian's check) and the checks of the
          # installed desktop files.
          dpkg-dev build-essential debhelper lintian file desktop-file-utils appstream
          shared-mime-info groff-base
          # The installed program's test reads its windows the way a screen reader does.
          dbus at-spi2-core libatspi2.0-dev
          # clang and its sanitizer and libFuzzer runtimes: make sanitize, make fuzz.
          clang libclang-rt-dev)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
  sudo_cmd=(sudo)
else
  echo "Missing packages (${missing[*]}) and no root rights: install them as root." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
