#!/usr/bin/env bash
# install-packages.sh against an apt that another apt holds locked: the lists lock for the first
# two updates, the dpkg lock for any install that would not wait for it. It must wait and install.
# Usage: CheckInstallPackages.sh SOURCE_FOLDER SCRATCH_FOLDER
set -euo pipefail
source_dir=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"

cat > "$scratch/bin/apt-get" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >> "$FAKE_APT/calls"
case " $* " in
  *" update "*)
    tries=$(cat "$FAKE_APT/updates" 2>/dev/null || echo 0)
    echo $((tries + 1)) > "$FAKE_APT/updates"
    if [ "$tries" -lt 2 ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
      exit 100
    fi ;;
  *" install "*)
    # apt itself waits for the lock when told to.
    if [[ " $* " != *" DPkg::Lock::Timeout="* ]]; then
      echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
      exit 100
    fi ;;
esac
FAKE
printf '#!/usr/bin/env bash\nexec "$@"\n' > "$scratch/bin/sudo"
chmod +x "$scratch/bin/apt-get" "$scratch/bin/sudo"

status=0
FAKE_APT=$scratch PATH="$scratch/bin:$PATH" \
  bash "$source_dir/scripts/install-packages.sh" quelmar-no-such-package > "$scratch/output" 2>&1 ||
  status=$?
cat "$scratch/output"
if [ $status -ne 0 ]; then
  echo "install-packages.sh failed ($status) while another apt held the lock" >&2
  exit 1
fi
grep -q ' install .*quelmar-no-such-package' "$scratch/calls" || {
  echo "the package was not installed; apt-get was called as:" >&2
  cat "$scratch/calls" >&2
  exit 1
}
echo "install-packages.sh waited for the locks and installed"
