# The Debian package, made by `cpack -G DEB` in a Release build (tools/package.sh does both).
set(CPACK_PACKAGE_NAME cartovex)
set(CPACK_PACKAGE_VENDOR "the Cartovex developers")
set(CPACK_PACKAGE_CONTACT "the Cartovex developers <root@localhost>")
if(NOT CARTOVEX_SUPPORT_EMAIL STREQUAL "")
    set(CPACK_PACKAGE_CONTACT "the Cartovex developers <${CARTOVEX_SUPPORT_EMAIL}>")
endif()
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Famicom/NES cartridge reader/writer program")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Dumps, identifies and flashes Famicom/NES cartridges with the USB reader\n\
Cartovex drives a USB Famicom/NES cartridge reader/writer that shows up as a\n\
removable drive. It identifies a cartridge from a built-in game database, dumps\n\
it to an iNES image, backs up and restores its battery save RAM, and writes an\n\
image onto a flash cartridge. Board logic lives in Squirrel mapper scripts.\n\
.\n\
The package holds the desktop program (cartovex), the command line\n\
(cartovex-cli) and a virtual reader mounted through FUSE (cartovex-vreader).")
if(NOT CARTOVEX_WEB_SITE STREQUAL "")
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CARTOVEX_WEB_SITE}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries (Qt 5, Squirrel 3.1, libfuse3) from what the programs link, by dpkg-shlibdeps;
# fusermount3 and /dev/fuse for the virtual reader come with fuse3.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fuse3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, qttranslations5-l10n")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Folders that belong to the system, not the package.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
