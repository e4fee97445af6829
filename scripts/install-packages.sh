#!/usr/bin/env bash
# Installs those of the Debian packages named that are missing, as root or through sudo; does
# nothing when all are present. Usage: install-packages.sh PACKAGE...
set -euo pipefail

missing=()
for p in "$@"; do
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
# Another apt (the desktop's updates, say) may hold the locks: wait for it rather than fail.
lock_wait=600
apt_get=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=$lock_wait)
# The lock of the package lists has no timeout of apt's own: try again while another holds it.
started=$SECONDS
until output=$("${apt_get[@]}" update -qq 2>&1); do
  if ! grep -q 'Could not get lock' <<<"$output" || [ $((SECONDS - started)) -ge $lock_wait ]; then
    printf '%s\n' "$output" >&2
    exit 1
  fi
  [ -n "${waited:-}" ] || { echo "Waiting for another apt to finish"; waited=1; }
  sleep 1
done
[ -z "$output" ] || printf '%s\n' "$output"
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
