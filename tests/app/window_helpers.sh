# Sourced by the window checks, inside Xvfb: screenshots of the X display into $shots, their
# pixels, mouse clicks and waits. The caller defines fail.

shot() {
    xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$shots/$1.png" 2>/dev/null ||
        fail "could not take the screenshot $1"
}

# The colour at a pixel of a screenshot, as "r g b".
pixel() {
    pngtopnm "$shots/$1.png" 2>/dev/null | pnmcut -left "$2" -top "$3" -width 1 -height 1 |
        pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# Passes when the pixel is within 40 of the colour in every channel.
expect_colour() {
    local got
    got=$(pixel "$1" "$2" "$3")
    read -r r g b <<<"$got"
    local want_r=$4 want_g=$5 want_b=$6
    for pair in "$r $want_r" "$g $want_g" "$b $want_b"; do
        read -r have want <<<"$pair"
        local d=$((have - want))
        [ ${d#-} -le 40 ] || fail "$1 at $2,$3 is ($got), not near ($want_r $want_g $want_b): $7"
    done
}

# A press and a release of the left button at a window pixel.
click() {
    xdotool mousemove "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" && return 0
        sleep 0.25
    done
    return 1
}
