# What the real-window runs share: the game started under Xvfb with its log, waits on conditions, and real clicks at
# points of the content, letterboxed in the window. The including script sets `content_width`, `content_height` and
# `label` before it calls these.

limit=20 # seconds that any one step may take

data=$(mktemp -d)
log=$data/log
game=
window=
finish() {
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    rm -rf "$data"
}
trap finish EXIT
# A step that fails outside the waits, in a function too, says which it was.
set -E
trap 'fail "the step \"$BASH_COMMAND\" failed"' ERR

fail() {
    echo "$label: $*" >&2
    echo "The game's log ends with:" >&2
    grep -Ev '^(ALSA lib|backup:)' "$log" 2>/dev/null | tail -n 20 >&2 || true
    exit 1
}

logged() { grep -qxF "$1" "$log"; }
saved_account() { find "$data/documents" -name 'uid_*' -size +0 | grep -q .; }
quit() { ! kill -0 "$game" 2>/dev/null; }

# One field of the account of that number that the local server keeps.
account_of() {
    sqlite3 -cmd '.timeout 2000' "$data/server/server.sqlite" \
        "SELECT json_extract(body, '$2') FROM documents WHERE kind = 'account' AND json_extract(body, '$.id') = $1" \
        2>/dev/null || true
}

# Waits for a condition, checking it five times a second.
await() {
    local what=$1
    shift
    local until=$((SECONDS + limit))
    until "$@"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $what"
        ((SECONDS < until)) || fail "no $what after $limit seconds"
        sleep 0.2
    done
}

# A real click at a point of the content, letterboxed in the window.
click() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r px py < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v cw="$content_width" -v ch="$content_height" \
        -v x="$1" -v y="$2" 'BEGIN {
        s = w / cw < h / ch ? w / cw : h / ch
        bw = int(cw * s + 0.5); bh = int(ch * s + 0.5)
        printf "%d %d\n", int((w - bw) / 2) + x * bw / cw, int((h - bh) / 2) + y * bh / ch
    }')
    xdotool mousemove --window "$window" "$px" "$py" click 1
}

# Clicks at a point once a second until the condition holds: a control may take a click only once its entrance is over.
press() {
    local what=$1 x=$2 y=$3
    shift 3
    local until=$((SECONDS + limit))
    while kill -0 "$game" 2>/dev/null; do
        click "$x" "$y"
        for _ in {1..5}; do
            "$@" && return
            sleep 0.2
        done
        ((SECONDS < until)) || fail "clicking $what led nowhere in $limit seconds"
    done
    fail "the game ended while clicking $what"
}

# Letters that the keyboard lacks xdotool binds to a spare key as it types them, and the game may read the key after
# the next letter's binding: a name came out as ルルヴァ. Bound in advance, each letter has a key of its own.
bind_letters() {
    local spare
    mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
    ((${#spare[@]} >= $#)) || fail "the display has too few spare keys"
    local i=0
    for keysym in "$@"; do
        xmodmap -e "keycode ${spare[i]} = $keysym"
        i=$((i + 1))
    done
}

# Starts the release build's game with these options and waits for its window, which it sizes to the given shape.
start_game() {
    local width=$1 height=$2
    shift 2
    "$(dirname "$0")/../build/torva" --log --data "$data" "$@" >"$log" 2>&1 &
    game=$!
    # A window that the toolkit makes and destroys while it starts can be found first; xdotool then ends on the X error,
    # so the search goes on until the window found takes its size.
    local until=$((SECONDS + limit))
    until window=$(timeout "$limit" xdotool search --sync --onlyvisible --name . 2>/dev/null | head -n 1) &&
        xdotool windowsize --sync "$window" "$width" "$height" windowfocus "$window" 2>/dev/null; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before its window appeared"
        ((SECONDS < until)) || fail "no window appeared"
        sleep 0.2
    done
}

# The back key, then a click where the quit question's "はい" stands, until the game has ended.
quit_by_back_key() {
    local x=$1 y=$2
    for _ in {1..10}; do
        xdotool key Escape sleep 0.5
        click "$x" "$y"
        for _ in {1..5}; do
            quit && break 2
            sleep 0.2
        done
    done
    quit || fail "Escape and \"はい\" did not quit the game"
    wait "$game" || fail "the game ended with status $?"
    game=
}
