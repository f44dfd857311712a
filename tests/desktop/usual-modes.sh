#!/bin/sh
# Reads "MODE PATH" lines (modes as ls -l shows them) and names every entry whose mode
# is not the usual one: 0755 for a folder and for a program in bin/, 0644 for any other
# file. Exits 1 when it names one.   usual-modes.sh <LISTING
awk '{
    if ($1 ~ /^d/) want = "drwxr-xr-x"
    else if ($2 ~ /(^|\/)bin\/[^\/]+$/) want = "-rwxr-xr-x"
    else want = "-rw-r--r--"
    if ($1 != want) { print "  " $2 ": " $1 ", not " want; unusual = 1 }
}
END { exit unusual }'
