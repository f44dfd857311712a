#!/bin/sh
# Validates the AppStream metainfo.   check-metainfo.sh FILE
# The game has no homepage yet, and invents none: until it has one, the one finding
# that asks for it (url-homepage-missing, which AppStream checks since 1.0; earlier
# releases know no such tag and refuse to override it) is shown as a note.
# The version is read in the C locale: under another it is worded in that language.
set -eu
case $(LC_ALL=C appstreamcli --version) in
    *"version: 0."*) exec appstreamcli validate --no-net "$1" ;;
    *) exec appstreamcli validate --no-net --override=url-homepage-missing=info "$1" ;;
esac
