# Sourced by the browser tests: exits 77 (skipped) where Chromium, node or playwright-core
# (installed by scripts/test) is absent. Needs $here, the tests' folder.
for need in /usr/bin/chromium "$(command -v node || true)" "$here/node_modules/playwright-core/package.json"; do
    if [ -z "$need" ] || [ ! -e "$need" ]; then
        echo "skipped: the browser test needs Chromium (/usr/bin/chromium), node and playwright-core" \
             "in tests/browser/node_modules (scripts/test installs them)"
        exit 77
    fi
done
