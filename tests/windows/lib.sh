# Sourced by the Windows tests under Wine: an Xvfb of their own and screenshots of what it shows.

# own_xvfb DIR SCREEN: an Xvfb of their own, as every test run starts one.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/own-xvfb.sh"

# A shot of window $1 as $shots/$2.png. Wine paints a dialog's controls one after another,
# slowly on a loaded machine: a shot is the first of two alike half a second apart.
shot() {
  local previous= now i
  for ((i = 0; i < 20; i++)); do
    sleep 0.5
    import -window "$1" "$shots/$2.png"
    now=$(md5sum <"$shots/$2.png")
    [ "$now" = "$previous" ] && return 0
    previous=$now
  done
}
