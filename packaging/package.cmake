# The Debian package: `cpack -G DEB` in a build folder configured with CMAKE_INSTALL_PREFIX=/usr
# (scripts/package does both and checks the result with lintian).

set(TESSARO_PACKAGE_CONTACT "Tessaro team <team@tessaro.invalid>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\" (the default address is a placeholder)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaro)
set(CPACK_PACKAGE_VENDOR "the Tessaro team")
set(CPACK_PACKAGE_CONTACT "${TESSARO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design bevelled button images and save them as bitmaps")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps (libdeflate, the PNG writer's compressor, is named here
# too); what the program loads at run time is named here: the window system plugins of Qt, the
# fonts that stand in for Arial, the fonts Arabic and Hebrew captions fall back on, and the
# colour emoji font emoji in captions are drawn with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdeflate0, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The long description under the summary; cpack indents its lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tessaro designs button images for web pages and programs: one of five
shapes, a bevel of one-pixel rings in a colour gradient or flat colours,
seven colours, a caption with its font and drop shadow, and optional edge
smoothing, with a live preview of every change.

Designs are kept as template files, and a script of names and captions
makes one bitmap per line. The headless commands render the same buttons
without the window.")

include(CPack)
