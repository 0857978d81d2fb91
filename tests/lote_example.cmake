# The example table of beams that ships with the program, run by dorva-lote:
# every beam computes (exit status 0) and the results are, byte for byte,
# those the manual shows.
#   cmake -DLOTE=dorva-lote -DTABLE=vigas.csv -DRESULTS=vigas-resultados.csv -DOUT=file -P lote_example.cmake
execute_process(COMMAND ${LOTE} ${TABLE} -o ${OUT} RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dorva-lote ended with ${status}: ${said}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${RESULTS} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the results of ${TABLE} are no longer those in ${RESULTS}: "
                      "compare ${OUT} and update the manual's example")
endif()
