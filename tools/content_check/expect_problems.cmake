# Runs the content checker on a scratch copy of content and expects it to fail naming certain
# problems. Used by the tests in tests/data/content_check.cmake:
#   cmake -DCHECKER=<program> -DWORK=<scratch dir> [-DBASE=<content dir>] [-DOVERLAY=<content dir>]
#         [-DNO_TABLES=ON] -DEXPECT=<prefix>|<prefix>... -P expect_problems.cmake
# BASE's tables are copied first, then OVERLAY's over them. Each expected prefix is
# "file:row:column" and must begin a line of the output, followed by ": ".
file(REMOVE_RECURSE "${WORK}")
if(NO_TABLES)
  file(MAKE_DIRECTORY "${WORK}")
else()
  file(MAKE_DIRECTORY "${WORK}/tables")
endif()
# COPY_FILE, not file(COPY): the latter skips a file whose time stamp equals the one already
# copied, and in a fresh checkout the base's and the overlay's tables have the same time.
foreach(source IN ITEMS "${BASE}" "${OVERLAY}")
  if(source)
    file(GLOB tables "${source}/tables/*.csv")
    foreach(table IN LISTS tables)
      get_filename_component(name "${table}" NAME)
      file(COPY_FILE "${table}" "${WORK}/tables/${name}")
    endforeach()
  endif()
endforeach()

execute_process(COMMAND "${CHECKER}" "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output)
message("${output}")
if(NOT result EQUAL 1)
  message(FATAL_ERROR "expected the checker to exit with 1, it gave ${result}")
endif()
string(REPLACE "|" ";" prefixes "${EXPECT}")
foreach(prefix IN LISTS prefixes)
  string(FIND "\n${output}" "\n${prefix}: " position)
  if(position EQUAL -1)
    message(FATAL_ERROR "expected a line starting with \"${prefix}: \"")
  endif()
endforeach()
