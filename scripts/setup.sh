# Shared set-up for scripts/run, scripts/test and scripts/package: installs the Debian/Ubuntu
# packages that are missing, then configures and builds. Sourced, not run.

set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
# Further configure arguments a script may add (scripts/test --sanitize does).
EXTRA_CMAKE_ARGS=()

# What building and running the program needs; besides the fonts that stand in for Arial, the
# fonts captions in other scripts fall back on (DejaVu: Arabic, Hebrew) and the colour emoji
# font.
RUN_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation2
              fonts-dejavu-core fonts-noto-color-emoji libdeflate-dev qt6-image-formats-plugins qt6-l10n-tools qt6-translations-l10n)
# What the tests, the benchmarks and the package checks need besides: GoogleTest and Google
# Benchmark, an X server for the real window, and the tools a distribution checks its files
# with (desktop entry, software-centre data, file types, manual page, package), and the SVG
# readers the SVGs are checked with; a session bus, the accessibility bus and pyatspi for
# reading the window as a screen reader does.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth x11-utils x11-apps
               desktop-file-utils appstream shared-mime-info groff-base lintian dpkg-dev file
               chromium xdotool libxml2-utils librsvg2-bin webp pngcheck python3-jsonschema
               dbus at-spi2-core python3-pyatspi strace)
PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}")

# install_missing PACKAGE...: installs those of the packages that are not installed yet.
install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then sudo=(sudo); else
            echo "error: need root or sudo to install: ${missing[*]}" >&2; exit 1; fi
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# The browser test drives the system's Chromium with playwright-core from npm (never a
# downloaded browser) and checks the pages with axe-core. node and npm come from Debian where
# the machine has none.
install_browser_test() {
    if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
        local sudo=()
        [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null && sudo=(sudo)
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends nodejs npm
    fi
    if [ ! -e "$ROOT/tests/browser/node_modules/playwright-core/package.json" ] ||
       [ ! -e "$ROOT/tests/browser/node_modules/axe-core/axe.min.js" ]; then
        (cd "$ROOT/tests/browser" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
    fi
}

# build [CMAKE OPTION...]: configures build/ with the given options and builds it.
build() {
    # ccache, where installed, keeps rebuilds short; paths are taken relative to the checkout
    # so that two checkouts share their cache.
    local launcher=()
    if command -v ccache >/dev/null; then
        export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=true
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
    cmake --build "$BUILD" -j "$(nproc)"
}
