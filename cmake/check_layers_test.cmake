# Runs check_layers.cmake over small trees of one source each and compares
# its verdict with the layer table's.
#
#   cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake

cmake_minimum_required(VERSION 3.25)

# file | its include line | ok or fault
set(cases
  "rect_design/unit1.cpp|#include \"common/form.h\"|ok"
  "rect_design/unit1.cpp|#include \"rect_design/rect_calc.h\"|ok"
  "rect_design/unit1.cpp|#include \"app/program.h\"|fault"
  "rect_design/unit1.h|#  include \"rect_detailing/unit3.h\"|fault"
  "tee_design/unit2.cpp|#include \"rect_design/unit1.h\"|fault"
  "rect_detailing/unit3.cpp|#include \"crack_check/unit6.h\"|fault"
  "crack_check/unit6.cpp|#include \"section_props/section_calc.h\"|ok"
  "tee_detailing/unit7.h|#include \"rect_detailing/detailing_window.h\"|ok"
  "tee_detailing/unit7.cpp|#include \"tee_design/unit2.h\"|fault"
  "rect_detailing/detailing_window.h|#include \"tee_detailing/unit7.h\"|fault"
  "section_props/unit5.cpp|#include \"crack_check/crack_calc.h\"|fault"
  "common/form.h|#include \"app/program.h\"|fault"
  "common/testing/fake_host.h|#include \"tee_design/unit2.h\"|fault"
  "app/road.cpp|#include \"crack_check/unit6.h\"|ok"
  "app/program.cpp|#include \"gui/views.h\"|fault"
  "rect_design/unit1.cpp|#include <QString>|fault"
  "rect_design/unit1.cpp|#include <gtest/gtest.h>|ok"
  "rect_design/unit1_test.cpp|#include \"app/program.h\"|ok"
  "app/main.cpp|#include \"gui/main_window.h\"|ok"
)

set(failures "")
set(index 0)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  math(EXPR index "${index} + 1")
  set(root ${WORK}/tree${index})
  file(REMOVE_RECURSE ${root})
  foreach(folder common rect_design tee_design rect_detailing tee_detailing section_props crack_check
                 app gui)
    file(MAKE_DIRECTORY ${root}/${folder})
  endforeach()
  get_filename_component(dir ${root}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${root}/${file} "// a source\n${line}\n")
  # A stamp left by an earlier check must not survive a failed one.
  file(WRITE ${root}/stamp "")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DSTAMP=${root}/stamp -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE message)
  if(result EQUAL 0 AND EXISTS ${root}/stamp)
    set(verdict ok)
  elseif(NOT result EQUAL 0 AND NOT EXISTS ${root}/stamp AND message MATCHES "${file}")
    set(verdict fault)
  else()
    set(verdict "confused (exit ${result})")
  endif()
  if(NOT verdict STREQUAL expected)
    list(APPEND failures "${file} with ${line}: ${verdict}, expected ${expected}")
  endif()
  file(REMOVE_RECURSE ${root})
endforeach()

file(REMOVE_RECURSE ${WORK})

if(failures)
  string(REPLACE ";" "\n  " text "${failures}")
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
