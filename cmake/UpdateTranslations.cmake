# Runs lupdate over the sources into the English translation file.
#   cmake -DLUPDATE=... -DSOURCE_DIR=<project> -DMODE=update -P UpdateTranslations.cmake
#     brings translations/torvane_en.ts up to date (new texts arrive unfinished, gone ones leave);
#   ... -DMODE=check -DWORK_DIR=<folder> ...
#     does the same to a copy and fails when the copy differs from the file (a text of the
#     sources the file lacks, or one it keeps that the sources no longer have) or when any
#     entry is unfinished, naming them.
# Core texts are marked TORVANE_TEXT(context, text), read as Qt's QT_TRANSLATE_NOOP.
set(ts "${SOURCE_DIR}/translations/torvane_en.ts")
if(MODE STREQUAL "check")
  file(MAKE_DIRECTORY "${WORK_DIR}")
  set(target "${WORK_DIR}/torvane_en.ts")
  file(COPY_FILE "${ts}" "${target}")
else()
  set(target "${ts}")
endif()

execute_process(
  COMMAND "${LUPDATE}" -silent -locations none -no-obsolete -no-ui-lines
          -tr-function-alias QT_TRANSLATE_NOOP+=TORVANE_TEXT -extensions cpp,h
          -source-language zh_CN -target-language en "${SOURCE_DIR}/src" -ts "${target}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${result}):\n${out}${err}")
endif()
if(err)
  message(WARNING "lupdate:\n${err}")
endif()
if(NOT MODE STREQUAL "check")
  return()
endif()

file(READ "${ts}" before)
file(READ "${target}" after)
set(problems "")
if(NOT before STREQUAL after)
  string(APPEND problems "translations/torvane_en.ts is not up to date with the sources' texts "
    "(build the target update_translations, then translate what it adds).\n")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" open "${after}")
foreach(entry IN LISTS open)
  string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" text "${entry}")
  string(APPEND problems "untranslated: ${text}\n")
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
message(STATUS "every text is translated")
