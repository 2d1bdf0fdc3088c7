#!/usr/bin/env bash
# mariadbFixture.sh start FOLDER SQL... | stop FOLDER
# start: a fresh MariaDB server on 127.0.0.1 with its data in FOLDER, loaded with
# the SQL files; writes its port to FOLDER/port and ends by itself after 30 minutes.
# stop: ends that server and removes FOLDER.
set -euo pipefail
action=$1 dir=$2
shift 2
user=$(id -un)

stop() {
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$dir"
}

case $action in
start)
  stop
  # Its temporary tables too: another server's start in a shared /tmp can take them.
  mkdir -p "$dir/data" "$dir/tmp"
  mariadb-install-db --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" --user="$user" \
    --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 ||
    { cat "$dir/install.log" >&2; exit 1; }
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  timeout 1800 mariadbd --no-defaults --datadir="$dir/data" --tmpdir="$dir/tmp" --socket="$dir/sock" \
    --pid-file="$dir/pid" \
    --port="$port" --bind-address=127.0.0.1 --skip-name-resolve --user="$user" \
    --innodb-log-file-size=4M --innodb-buffer-pool-size=16M \
    </dev/null >"$dir/server.log" 2>&1 &
  server=$!
  # Minutes, as a loaded machine may need them, unless the server ended.
  for _ in $(seq 1200); do
    [ -S "$dir/sock" ] || ! kill -0 "$server" 2>/dev/null && break
    sleep 0.1
  done
  [ -S "$dir/sock" ] || { cat "$dir/server.log" >&2; exit 1; }
  for sql in "$@"; do
    mariadb --no-defaults --socket="$dir/sock" -uroot <"$sql"
  done
  echo "$port" >"$dir/port"
  ;;
stop)
  stop
  ;;
esac
