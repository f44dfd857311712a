# shellcheck shell=sh
# Sourced by the set-up scripts: say ENGLISH RUSSIAN prints the message in the
# language of the locale, Russian when the first of LC_ALL, LC_MESSAGES and LANG that
# is set starts with "ru", English otherwise.
case ${LC_ALL:-${LC_MESSAGES:-${LANG:-}}} in
    ru*) say_russian=1 ;;
    *) say_russian=0 ;;
esac

say() { # english russian
    if [ "$say_russian" = 1 ]; then
        printf '%s\n' "$2"
    else
        printf '%s\n' "$1"
    fi
}
