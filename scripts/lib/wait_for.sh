# wait_for SECONDS COMMAND...: runs the command every tenth of a second until it succeeds; fails when
# the deadline passes first. The scripts that start display servers, Wine or the program wait on it
# instead of sleeping a fixed time.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
