#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree in <out>, so that dpkg-buildpackage
# writes its build folder, its staging tree and the packages there and leaves the tree clean.
#   scripts/package.sh <out> [jobs]
# Leaves <out>/quelmar_<version>_<arch>.deb, the -dbgsym package and the .changes beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "$1")"
jobs="${2:-$(nproc)}"
version="$(dpkg-parsechangelog -S Version)"
src="$out/quelmar-$version"
rm -rf "$out"
mkdir -p "$src"

# The files git knows and the new ones it does not ignore, as they are in the working tree;
# out of a git checkout, everything but build folders and packages.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  inside="$(realpath -m --relative-to=. "$out")"
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do
      [[ -e "$f" && "$f" != "$inside"/* ]] && printf '%s\0' "$f"
    done |
    tar --null -T - -cf - | tar -xf - -C "$src"
else
  tar --exclude='./build*' --exclude='./*.deb' --exclude="./$(realpath -m --relative-to=. "$out")" \
    -cf - . | tar -xf - -C "$src"
fi

cd "$src"
dpkg-buildpackage -us -uc -b -j"$jobs"
