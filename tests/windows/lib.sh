# Sourced by the Windows tests under Wine: an Xvfb of their own and screenshots of what it shows.

# Starts an Xvfb on a display it picks itself, screen size $1, its log in $2; sets xvfb (its
# process) and DISPLAY.
start_xvfb() {
  local fd display
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$1" -nolisten tcp >"$2" 2>&1 &
  xvfb=$!
  read -r -t 10 -u "$fd" display
  exec {fd}>&-
  export DISPLAY=:$display
}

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
