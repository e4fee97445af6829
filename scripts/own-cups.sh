# Sourced: own_cups DIR QUEUE starts a CUPS of its own under DIR: its configuration, spool,
# cache, logs and a free port of its own, never the system's files or the system's cupsd. Its
# one queue, QUEUE, is raw, so a document reaches its device as the program made it; the
# device ("keep:", a backend of this CUPS alone) keeps each job's document as DIR/printed/N and
# the job's name as CUPS has it as DIR/printed/N.title, each whole once it is there. Sets
# cupsd (its process) and exports CUPS_SERVER, which libcups and GTK's print dialog take.
# The caller kills it.
own_cups() {
  local dir queue=$2 port
  mkdir -p "$1" && dir=$(cd "$1" && pwd)  # cupsd takes absolute paths only
  mkdir -p "$dir"/{etc,bin/backend,spool,cache,state,tmp,log,printed}
  ln -sfn /usr/lib/cups/daemon "$dir/bin/daemon"
  ln -sfn /usr/lib/cups/filter "$dir/bin/filter"
  # The backend runs as root when only its owner may run it (cupsd itself runs as us).
  cat >"$dir/bin/backend/keep" <<'BACKEND'
#!/bin/sh
# keep JOB USER TITLE COPIES OPTIONS [FILE]: keeps the document and the job's name.
[ $# -ge 5 ] || exit 0
out=${DEVICE_URI#keep:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$out/$1.part" || exit 1
printf '%s' "$3" >"$out/$1.title"
mv "$out/$1.part" "$out/$1"
BACKEND
  chmod 0700 "$dir/bin/backend/keep"
  cat >"$dir/etc/cups-files.conf" <<FILES
ServerRoot $dir/etc
ServerBin $dir/bin
ServerKeychain $dir/etc/ssl
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice Yes
Sandboxing Relaxed
FILES
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 40000))
    cat >"$dir/etc/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
      >>"$dir/log/cupsd.out" 2>&1 &
    cupsd=$!
    export CUPS_SERVER=127.0.0.1:$port
    for _ in $(seq 1 100); do
      kill -0 "$cupsd" 2>/dev/null || break
      lpstat -r >/dev/null 2>&1 && break
      sleep 0.1
    done
    if lpstat -r >/dev/null 2>&1; then
      lpadmin -p "$queue" -E -v "keep:$dir/printed" >>"$dir/log/cupsd.out" 2>&1 || {
        cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null; return 1; }
      return 0
    fi
    kill "$cupsd" 2>/dev/null; wait "$cupsd" 2>/dev/null
  done
  cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
  echo "cupsd did not start" >&2
  return 1
}
