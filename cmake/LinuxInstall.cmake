# Linux install rules (GNUInstallDirs): `cmake --install <build folder> [--prefix P]`.
#   bin                              torvane, torvane-cli, torvane-launch
#   libexec/torvane                  the access helper torvane-access (root-owned when installed
#                                    as root; its capability is given by the package or by hand)
#   share/torvane                    the default skin, and the skin chooser's skins in skin/
#   share/applications, metainfo     the desktop entry and the AppStream metadata
#   share/icons/hicolor              the icon, as PNG at every size and as SVG
#   share/man/man1                   the manual pages
#   share/bash-completion            completion for torvane-cli
# The programs find their skins and their helper from their own folder by the same relative
# paths (InstallLayout), so any prefix works.
set(torvane_app_id example.torvane.Torvane)
set(torvane_linux "${PROJECT_SOURCE_DIR}/packaging/linux")

if(TORVANE_BUILD_UI)
  install(TARGETS torvane RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${PROJECT_SOURCE_DIR}/src/app/skins/XinChunDaJie.she" DESTINATION "${TORVANE_INSTALL_SKINDIR}")
  install(FILES "${PROJECT_SOURCE_DIR}/src/app/skins/BiHaiQingTian.she"
                "${PROJECT_SOURCE_DIR}/src/app/skins/MoYeJinGe.she"
                "${PROJECT_SOURCE_DIR}/src/app/skins/XinChunDaJie.she"
          DESTINATION "${TORVANE_INSTALL_SKINDIR}/skin")
endif()
install(TARGETS torvane-cli torvane-launch RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS torvane-access RUNTIME DESTINATION "${TORVANE_INSTALL_HELPERDIR}"
        PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(FILES "${torvane_linux}/${torvane_app_id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${torvane_linux}/${torvane_app_id}.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/packaging/${torvane_app_id}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${torvane_app_id}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${torvane_linux}/icons/${torvane_app_id}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
  install(FILES "${torvane_linux}/icons/${size}/${torvane_app_id}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${torvane_linux}/man/torvane.1" "${torvane_linux}/man/torvane-cli.1" "${torvane_linux}/man/torvane-launch.1"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${torvane_linux}/completion/torvane-cli"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions")
