# The Windows installer, made by `cpack -G NSIS` (Debian's nsis) in the Windows build:
# cartovex-<version>-setup.exe with the programs, the Qt and run-time DLLs and plugins, the mapper
# scripts and translations in one folder, a Start-menu entry and an uninstaller.
set(CPACK_PACKAGE_NAME Cartovex)
set(CPACK_PACKAGE_VENDOR "the Cartovex developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Famicom/NES cartridge reader/writer program")
set(CPACK_PACKAGE_FILE_NAME cartovex-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Cartovex)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Cartovex)
set(CPACK_PACKAGE_EXECUTABLES cartovex Cartovex)
# The programs sit in the installation's own folder, not in a bin below it.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_DISPLAY_NAME "Cartovex ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME Cartovex)
set(CPACK_NSIS_INSTALLED_ICON_NAME cartovex.exe)
set(CPACK_NSIS_MUI_ICON ${CARTOVEX_ICO})
set(CPACK_NSIS_MUI_UNIICON ${CARTOVEX_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# No PATH change: the command line is run from its folder or by its full name.
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_COMPRESSOR lzma)
# The programs are 64-bit, and so is the installer: it runs where they run, with no 32-bit layer.
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
if(NOT CARTOVEX_WEB_SITE STREQUAL "")
    set(CPACK_NSIS_URL_INFO_ABOUT "${CARTOVEX_WEB_SITE}")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS)
include(CPack)
