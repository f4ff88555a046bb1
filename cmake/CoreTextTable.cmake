# Writes the English of the core's texts (context CONTEXT of the translation file TS) as a
# C++ table for the programs without Qt: one {"Chinese", "English"} pair a line, both raw
# string literals, for an initializer list.
#   cmake -DTS=translations/torvane_en.ts -DCONTEXT=Core -DOUTPUT=CoreTextsEnglish.inc -P CoreTextTable.cmake
# An entry without a finished translation is left out (the text then stays Chinese).
file(READ "${TS}" ts)
# CMake lists split at ";" and pair "[" with "]": keep those out of the way while parsing.
string(REPLACE ";" "@SEMICOLON@" ts "${ts}")
string(REPLACE "[" "@OPEN@" ts "${ts}")
string(REPLACE "]" "@CLOSE@" ts "${ts}")

string(FIND "${ts}" "<name>${CONTEXT}</name>" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${TS} has no context ${CONTEXT}")
endif()
string(SUBSTRING "${ts}" ${start} -1 ts)
string(FIND "${ts}" "</context>" end)
string(SUBSTRING "${ts}" 0 ${end} ts)

function(xml_text out text)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  string(REPLACE "@OPEN@" "[" text "${text}")
  string(REPLACE "@CLOSE@" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(table "// Generated from ${TS} by cmake/CoreTextTable.cmake: do not edit.\n")
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation>[^<]*</translation>" entries "${ts}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
  string(REGEX REPLACE ".*<translation>([^<]*)</translation>$" "\\1" english "${entry}")
  xml_text(source "${source}")
  xml_text(english "${english}")
  string(APPEND table "{R\"~(${source})~\", R\"~(${english})~\"},\n")
endforeach()

file(WRITE "${OUTPUT}" "${table}")
