# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT
# shellcheck shell=sh

# An X server of a check's own, for the checks that run X clients, sourced:
#  - start_x_server FOLDER [XVFB ARGUMENT...]: starts Xvfb on a display it
#    picks itself (-displayfd: it takes the first number no other server
#    holds, and says which once it listens there, so no other server can be
#    taken for it and no two checks race for one number), with an authority
#    of its own (a cookie in FOLDER that only the check's clients hold), and
#    exports DISPLAY and XAUTHORITY for it; sets x_server_pid;
#  - x_server_state: one line saying which server the check started, and
#    that it runs, or how it ended and what it said last;
#  - stop_x_server.
start_x_server() {
    x_server_folder=$1
    shift
    x_server_number=
    # A wildcard entry (family ffff, no display number): the server loads
    # every cookie of its file, and a client's lookup matches it on any
    # display, so the cookie is written before the number is known.
    x_server_cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
    x_server_protocol=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
    echo "ffff 0000  0000  0012 $x_server_protocol 0010 $x_server_cookie" \
        | xauth -q -f "$x_server_folder/xauthority" nmerge - 2>/dev/null
    mkfifo "$x_server_folder/display"
    Xvfb -displayfd 3 -auth "$x_server_folder/xauthority" -nolisten tcp "$@" \
        3>"$x_server_folder/display" >"$x_server_folder/xvfb.log" 2>&1 &
    x_server_pid=$!
    read -r x_server_number <"$x_server_folder/display" || true
    if [ -z "$x_server_number" ]; then
        echo "FAIL: the X server named no display: $(x_server_state)"
        return 1
    fi
    DISPLAY=":$x_server_number"
    XAUTHORITY="$x_server_folder/xauthority"
    export DISPLAY XAUTHORITY
}

x_server_state() {
    if kill -0 "$x_server_pid" 2>/dev/null; then
        echo "the check's own X server, Xvfb :$x_server_number (pid $x_server_pid), runs"
    else
        x_server_status=0
        wait "$x_server_pid" 2>/dev/null || x_server_status=$?
        echo "the check's own X server, Xvfb :${x_server_number:-?} (pid $x_server_pid), has ended" \
            "(exit status $x_server_status); it said last: $(tail -n 5 "$x_server_folder/xvfb.log" | tr '\n' ' ')"
    fi
}

stop_x_server() {
    kill "$x_server_pid" 2>/dev/null || true
}
