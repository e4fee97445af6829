#!/usr/bin/env bash
# Installs the Debian packages that the Windows cross-build, its tests under Wine and the
# installer need; does nothing when all are present.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 cmake make
          # The static wxWidgets/MSW, cairo and pixman are built from Debian's own sources;
          # cairo's zlib is Debian's MinGW build.
          dpkg-dev xz-utils patch libz-mingw-w64-dev
          # Every test runs under Wine, windows on an Xvfb display.
          wine wine64 xvfb xauth x11-apps imagemagick
          # The GUI test under Wine types and clicks through XTest.
          xdotool
          # Wine's own fonts (Tahoma for "MS Shell Dlg", sserife.fon for "MS Sans Serif") and
          # the X libraries it opens at run time; apt counts them as only recommended.
          fonts-wine fonts-liberation libxrender1 libxcursor1 libxrandr2 libxi6 libxinerama1
          libxcomposite1 libxfixes3 libfreetype6 libfontconfig1
          # The sheet's font, which quelmar.exe carries.
          fonts-liberation2
          # The PDF's words and fonts read back (pdftotext, pdffonts) against the Linux build's;
          # the print test's own CUPS, which Wine's printing reaches through libcups, and
          # Ghostscript, which makes the PostScript it keeps a PDF to read back.
          poppler-utils cups cups-client libcups2 ghostscript
          # The .ico from our PNGs, and the installer.
          icoutils nsis
          # GoogleTest's sources, cross-built like wxWidgets.
          libgtest-dev)

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
