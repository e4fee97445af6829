#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine, in a Wine prefix of the build folder
# that is made on first use. CMake's emulator for the cross-build: ctest and test discovery
# come through here. Usage: wine-run.sh [--prefix=DIR] PROGRAM.exe [ARGS...]
set -euo pipefail

prefix=
if [[ ${1:-} == --prefix=* ]]; then prefix=${1#--prefix=}; shift; fi
prefix=${prefix:-${WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build-windows/wine}}
export WINEPREFIX=$prefix
export WINEARCH=win64
# Quiet: Wine's own traces would land inside the tests' output, which discovery parses.
export WINEDEBUG=${WINEDEBUG:--all}
# The program under test speaks Slovak, its own language, whatever this machine's is; Wine
# hands the Unix environment to it, and LANGUAGE decides the program's language. A test of
# another language names it in QUELMAR_WINE_LANGUAGE.
export LANGUAGE=${QUELMAR_WINE_LANGUAGE:-sk}
# No Mono or Gecko prompt (nothing here is .NET or HTML), and no menu entries or file
# associations written into the user's desktop for programs run in the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Debian's /usr/bin/wine looks for a 32-bit loader first; only 64-bit programs are ours.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

server=${wine%/*}/wineserver
[ -x "$server" ] || server=$(command -v wineserver)

# A program that starts the Wine server also starts Wine's own background processes, and
# they inherit its stdout and stderr: ctest would then wait for them, about a second per
# test. So the server and those processes are started here, detached, and the server is
# kept a few seconds past its last program so that the next test finds it. None of them
# may keep the lock open, or every later test would wait for them.
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.quelmar-ready" ]; then
  mkdir -p "$prefix"
  "$wine" wineboot --init </dev/null >/dev/null 2>&1 9>&-
  "$server" -w 9>&-
  touch "$prefix/.quelmar-ready"
fi
if "$server" -p"${QUELMAR_WINE_LINGER:-10}" </dev/null >/dev/null 2>&1 9>&-; then
  "$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1 9>&-
fi
exec 9>&-

exec "$wine" "$@"
