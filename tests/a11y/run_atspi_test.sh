#!/usr/bin/env bash
# The real program's window as a screen reader sees it: started under Xvfb with a session bus
# of its own and the accessibility bus, its tree read over AT-SPI and checked by atspi_test.py.
# Usage: run_atspi_test.sh TESSARO_BINARY. Exits 77 (skipped) where Xvfb, dbus-run-session,
# the AT-SPI bus (at-spi2-core) or pyatspi (python3-pyatspi), all installed by scripts/test,
# is absent.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tessaro="$1"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [ -x "$candidate" ]; then launcher="$candidate"; break; fi
done
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[ -n "$launcher" ] || missing+=(at-spi2-core)
# Debian's own Python, which is the one python3-pyatspi installs into.
/usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1 || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
    echo "skipped: the screen reader test needs ${missing[*]} (scripts/test installs them)"
    exit 77
fi
# dbus-run-session says when it cannot raise its file limit; that is no failure of the test.
exec dbus-run-session -- /usr/bin/python3 "$here/atspi_test.py" "$tessaro" "$launcher" \
    2> >(grep -v 'Failed to set fd limit' >&2)
