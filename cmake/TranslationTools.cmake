# The host's Qt translation tools (Debian's package qt6-l10n-tools): lrelease compiles the
# translation for every build, the Windows cross build included; lupdate finds the texts of
# the sources for the check that nothing is left untranslated.
find_program(TORVANE_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(TORVANE_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TORVANE_LRELEASE OR NOT TORVANE_LUPDATE)
  message(FATAL_ERROR "lrelease or lupdate not found in /usr/lib/qt6/bin: install the package "
    "qt6-l10n-tools (scripts/install-deps.sh) or set TORVANE_LRELEASE and TORVANE_LUPDATE")
endif()

include_guard(GLOBAL)
# Brings translations/torvane_en.ts up to date with the sources' texts (then translate the
# entries it marks unfinished, e.g. in Qt Linguist or by hand).
add_custom_target(update_translations
  COMMAND "${CMAKE_COMMAND}" -DLUPDATE=${TORVANE_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DMODE=update
          -P "${PROJECT_SOURCE_DIR}/cmake/UpdateTranslations.cmake"
  VERBATIM)
