#!/usr/bin/env bash
# ./play starts its service again when it ends, and closes the game and says why when another program has taken the
# port meanwhile. Runs ./play in a copy of the repository's layout whose game only waits and whose build does nothing.
# Usage: watches_its_service.sh ZORBEL_SERVICE
set -euo pipefail

repository=$(cd "$(dirname "$0")/../.." && pwd)
sandbox=$(mktemp -d)
play='' stranger='' holder=''
cleanup() {
    [[ -z $stranger ]] || kill "$stranger" 2>/dev/null || true
    [[ -z $holder ]] || kill "$holder" 2>/dev/null || true
    [[ -z $play ]] || kill -CONT "$play" 2>/dev/null || true
    [[ -z $play ]] || kill "$play" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$sandbox"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    echo "--- ./play said:" >&2
    cat "$sandbox/play.log" >&2
    exit 1
}

# Waits up to 20 s for the command to succeed.
await() {
    local tries
    for ((tries = 0; tries < 200; ++tries)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

said() { grep -qF -- "$1" "$sandbox/play.log"; }
alive() { kill -0 "$1" 2>/dev/null; }
started_twice() { (($(grep -c "listens on http://127.0.0.1:$port" "$sandbox/play.log") == 2)); }
# The service that ./play runs now.
service_of_play() { pgrep -P "$play" -x zorbel-service; }
answers() { (: <"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
# Listens on port $1 once it can, trying $2 times, 0.1 s apart, and then counts who connects, for 30 s.
listen() {
    exec python3 -c '
import socket, sys, time
listener = socket.socket()
listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
for attempt in range(int(sys.argv[2])):
    try:
        listener.bind(("127.0.0.1", int(sys.argv[1])))
        break
    except OSError:
        time.sleep(0.1)
else:
    sys.exit("port taken")
listener.listen()
listener.setblocking(False)
print("listening", flush=True)
reached = 0
deadline = time.time() + 30
while time.time() < deadline:
    try:
        listener.accept()[0].close()
        reached += 1
        print("reached", reached, flush=True)
    except BlockingIOError:
        time.sleep(0.05)
' "$@"
}

mkdir -p "$sandbox/tools" "$sandbox/build/bin" "$sandbox/data"
cp "$repository/play" "$sandbox/"
{
    cat "$repository/tools/prepare.sh"
    echo 'install_packages() { :; }'
    echo 'build() { :; }'
} >"$sandbox/tools/prepare.sh"
ln -s "$1" "$sandbox/build/bin/zorbel-service"
cat >"$sandbox/build/bin/zorbel" <<END
#!/usr/bin/env bash
echo \$\$ >"$sandbox/game.pid"
exec sleep 600
END
chmod +x "$sandbox/build/bin/zorbel"

# ./play takes the usual port when it is free. Holding it makes ./play take a free one, as it does when another game
# runs, so that two of these tests never take the same port.
listen 9222 1 >"$sandbox/holder.log" 2>&1 &
holder=$!
await grep -qs "listening\|taken" "$sandbox/holder.log" || fail "port 9222 neither free nor taken"

DISPLAY=:99 "$sandbox/play" --data "$sandbox/data" </dev/null >"$sandbox/play.log" 2>&1 &
play=$!
await said "zorbel-service listens on" || fail "the service did not start"
await test -s "$sandbox/game.pid" || fail "the game did not start"
game=$(<"$sandbox/game.pid")
port=$(sed -n 's/.*listens on http:\/\/127.0.0.1:\([0-9]*\).*/\1/p' "$sandbox/play.log" | head -n 1)
first=$(service_of_play) || fail "no service under ./play"

[[ $port != 9222 ]] || ! grep -q listening "$sandbox/holder.log" || fail "./play took a port that was in use"

# The service dies: it is started again on the same port, and the game goes on.
kill -KILL "$first"
await said "The local service stopped; starting it again on port $port." || fail "./play did not notice"
await started_twice || fail "no second service"
second=$(service_of_play) || fail "no service under ./play after the restart"
[[ $second != "$first" ]] || fail "the same service"
answers || fail "nothing listens on port $port"
alive "$game" || fail "the game ended with its first service"

# It dies again, and another program takes the port before ./play can start it again.
kill -STOP "$play"
kill -KILL "$second"
# The port is free once the service is dead, though ./play, being stopped, has not heard of it yet.
listen "$port" 200 >"$sandbox/stranger.log" &
stranger=$!
await grep -qs listening "$sandbox/stranger.log" || fail "the stranger could not take port $port"
kill -CONT "$play"
await bash -c '! kill -0 '"$play"' 2>/dev/null' || fail "./play did not stop"
status=0
wait "$play" || status=$?
play=
((status != 0)) || fail "./play ended with success"
said "port $port is no longer the game's service: the game was closed so as to send it nothing" ||
    fail "./play did not say why it stopped"
! alive "$game" || fail "the game still runs beside another program's port"
! grep -q reached "$sandbox/stranger.log" || fail "./play connected to the other program"
echo "./play started its service again, and stopped when another program took the port"
