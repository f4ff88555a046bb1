# The release archive of the Windows build: torvane-<version>-windows-x64.zip with
# torvane.exe, torvane-cli.exe, the skins and a short read-me in Chinese. Made by
#   cmake --build <build folder> --target package
# (or cpack in the build folder) in a build configured against the Windows Qt.
install(TARGETS torvane torvane-cli RUNTIME DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/src/app/skins/XinChunDaJie.she" DESTINATION .)
install(FILES "${PROJECT_SOURCE_DIR}/src/app/skins/BiHaiQingTian.she"
              "${PROJECT_SOURCE_DIR}/src/app/skins/MoYeJinGe.she"
              "${PROJECT_SOURCE_DIR}/src/app/skins/XinChunDaJie.she"
        DESTINATION skin)
# The read-me as Notepad reads it best: UTF-8 with a byte order mark, CRLF line ends.
configure_file("${PROJECT_SOURCE_DIR}/packaging/windows/readme.txt.in"
               "${PROJECT_BINARY_DIR}/packaging/使用说明.txt" @ONLY NEWLINE_STYLE WIN32)
install(FILES "${PROJECT_BINARY_DIR}/packaging/使用说明.txt" DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME torvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_FILE_NAME "torvane-${PROJECT_VERSION}-windows-x64")
set(CPACK_STRIP_FILES ON)
include(CPack)
