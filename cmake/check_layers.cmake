# The includes each layer (cmake/layers.cmake) may make, checked over its
# sources (every *.h and *.cpp but the *_test.cpp files, which drive whole
# runs and may include anything):
#
#   common    nothing of another folder
#   a window  common, and the folders DORVA_MAY_INCLUDE_<window> names
#   app       common and every window
#   batch     common, every window and app
#
# An include "<folder>/..." of a folder of the repository that this does not
# allow for the including folder is a fault, and so is a Qt include.
# app/main.cpp is the Qt program's main, built with gui/ above every layer,
# and is not checked.
#
#   cmake -DROOT=<repository> -DSTAMP=<file written when all is well> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

set(may_include_common "")
foreach(window ${DORVA_WINDOWS})
  set(may_include_${window} common ${DORVA_MAY_INCLUDE_${window}})
endforeach()
set(may_include_app common ${DORVA_WINDOWS})
set(may_include_batch common ${DORVA_WINDOWS} app)
set(layers ${DORVA_LAYERS})

if(NOT ROOT OR NOT STAMP)
  message(FATAL_ERROR "usage: cmake -DROOT=<repository> -DSTAMP=<file> -P check_layers.cmake")
endif()
file(REMOVE ${STAMP})

# Every folder of the repository is a name an include could reach.
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/*)
set(folders "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${ROOT}/${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()

set(faults "")
foreach(layer ${layers})
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp)
  list(SORT sources)
  foreach(source ${sources})
    if(source MATCHES "_test\\.cpp$" OR source STREQUAL "app/main.cpp")
      continue()
    endif()
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX MATCH "[<\"]([^>\"]*)" name "${line}")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "^Q")
        list(APPEND faults "${source}: includes Qt (${name}), which only gui/ may")
      endif()
      if(name MATCHES "^([^/]+)/")
        set(folder ${CMAKE_MATCH_1})
        if(folder IN_LIST folders AND NOT folder STREQUAL layer
           AND NOT folder IN_LIST may_include_${layer})
          string(REPLACE ";" " " allowed "${may_include_${layer}}")
          list(APPEND faults
               "${source}: includes ${name}, but ${layer}/ may include only from: ${layer} ${allowed}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  string(REPLACE ";" "\n  " text "${faults}")
  message(FATAL_ERROR "An include crosses the layers:\n  ${text}")
endif()
file(WRITE ${STAMP} "")
