#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quelmar needs; does nothing when all are present.
set -euo pipefail

packages=(g++ make cmake pkg-config libwxgtk3.2-dev libgtk-3-dev libx11-dev libxtst-dev libxdamage-dev
          libgtest-dev libbenchmark-dev xvfb xauth xdotool fonts-liberation2
          # The PDF export (cairo's PDF surface) and the tests that read its PDFs back.
          libcairo2-dev poppler-utils
          # The printing tests print through a CUPS of their own (cupsd, lpadmin, lpstat).
          cups cups-filters
          # The Debian package (debhelper's build, lintian's check) and the checks of the
          # installed desktop files.
          dpkg-dev build-essential debhelper lintian file desktop-file-utils appstream
          shared-mime-info groff-base
          # The installed program's test reads its windows the way a screen reader does.
          dbus at-spi2-core libatspi2.0-dev
          # clang and its sanitizer and libFuzzer runtimes: make sanitize, make fuzz.
          clang libclang-rt-dev
          # The catalogues of the program's texts (xgettext, msgfmt, msgmerge) and wxWidgets' own.
          gettext wx3.2-i18n
          # The locales the tests run the program under.
          locales)

# The locales the tests need: the program's own output stays the same in each, GTK's texts
# follow the Slovak one.
test_locales=(sk_SK.UTF-8 cs_CZ.UTF-8 en_US.UTF-8 de_DE.UTF-8 tr_TR.UTF-8)

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Needs root rights: $*" >&2
    return 1
  fi
}

generate_locales() {
  local wanted=()
  for l in "${test_locales[@]}"; do
    # locale -a spells them sk_SK.utf8.
    if ! locale -a 2>/dev/null | grep -qx "${l%.UTF-8}.utf8"; then wanted+=("$l"); fi
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  echo "Generating locales: ${wanted[*]}"
  for l in "${wanted[@]}"; do
    run_as_root sed -i "s/^# *\(${l} UTF-8\)/\1/" /etc/locale.gen
    grep -qx "${l} UTF-8" /etc/locale.gen || echo "${l} UTF-8" | run_as_root tee -a /etc/locale.gen >/dev/null
  done
  run_as_root locale-gen >/dev/null
}

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
generate_locales
