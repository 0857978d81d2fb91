# Builds a MIME database of the data files' type alone (XML) in WORK with
# UPDATE (update-mime-database), which refuses a malformed type, and checks
# that the database knows the type by the file name and by the first line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages)
configure_file(${XML} ${WORK}/mime/packages/dorva.xml COPYONLY)
execute_process(COMMAND ${UPDATE} ${WORK}/mime RESULT_VARIABLE result
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR out MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "update-mime-database refused the type (${result}):\n${out}")
endif()
file(READ ${WORK}/mime/globs2 globs)
if(NOT globs MATCHES "application/x-dorva:\\*\\.dorva")
  message(FATAL_ERROR "no glob *.dorva in the database:\n${globs}")
endif()
file(STRINGS ${WORK}/mime/magic magic)
if(NOT magic MATCHES "application/x-dorva" OR NOT magic MATCHES "DORVA dados ")
  message(FATAL_ERROR "no magic for the first line in the database")
endif()
if(NOT EXISTS ${WORK}/mime/application/x-dorva.xml)
  message(FATAL_ERROR "the type has no entry of its own in the database")
endif()
