# The Debian package: what `cpack` writes into build/package, described beside the install
# rules it packs. Everything a user gets comes from these rules, so the version, the
# installed files and the package's own metadata have one source.
include(GNUInstallDirs)

# Public address and maintainer: the AppStream file, the package and the man pages take
# them from here.
set(VEMSOR_HOMEPAGE "https://vemsor.example.org" CACHE STRING "The project's public web address")
set(VEMSOR_MAINTAINER "The Vemsor developers <dev@vemsor.example.org>"
    CACHE STRING "The package's maintainer")
set(VEMSOR_RELEASE_DATE "2026-12-17")  # of PROJECT_VERSION, for the changelog and AppStream

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vemsor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT ${VEMSOR_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VEMSOR_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in Russian, the metric-compatible faces the reports are drawn in, and
# the icon theme whose index finds the installed icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for winding power-supply transformers")
set(CPACK_PACKAGE_DESCRIPTION [=[
Vemsor designs the transformers of power supplies for people who wind them:
a 50 Hz mains transformer with up to twelve secondary windings, or a pulse
transformer on a ferrite ring. Every keystroke shows the turns and the wire of
every winding and the power figures at once; the design prints as a one-page
report or saves as a PDF, and keeps in a design file.
.
The package holds the desktop program rivkam (in Russian) and rivkam-calc,
which gives the same results on the command line, as a table or as JSON.]=])

include(CPack)
