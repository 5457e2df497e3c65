# Sourced by the window tests (bash): screenshots in $shots read back by pixel, and waits that
# poll a condition. The caller defines fail, which reports and stops.

# The colour at a pixel of the screenshot $shots/NAME.png, as "r g b".
pixel() {
    pngtopnm "$shots/$1.png" 2>/dev/null | pnmcut -left "$2" -top "$3" -width 1 -height 1 |
        pnmtoplainpnm | tail -n +4 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
}

# expect_colour NAME X Y R G B WHAT: passes when the pixel is within 40 of the colour in every
# channel.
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

# wait_for SECONDS COMMAND...: runs the command until it passes, for at most the seconds given.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" && return 0
        sleep 0.25
    done
    return 1
}
