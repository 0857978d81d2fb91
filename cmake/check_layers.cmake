# The includes each layer (cmake/layers.cmake) may make, checked over its
# sources (every *.h and *.cpp but the *_test.cpp files, which drive whole
# runs and may include anything):
#
#   common    nothing of another folder; within it, a file of one part
#             only files of its part and of the parts it stands over
#             (DORVA_COMMON_OVER_<part>), and every file in a part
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

# The part of common/ a file name (without folder and extension) belongs to.
foreach(part ${DORVA_COMMON_PARTS})
  foreach(name ${DORVA_COMMON_${part}})
    set(common_part_of_${name} ${part})
  endforeach()
endforeach()
file(GLOB common_sources RELATIVE ${ROOT}/common ${ROOT}/common/*.h ${ROOT}/common/*.cpp)
list(SORT common_sources)
foreach(source ${common_sources})
  if(source MATCHES "_test\\.cpp$")
    continue()
  endif()
  string(REGEX REPLACE "\\.(h|cpp)$" "" name "${source}")
  set(part "${common_part_of_${name}}")
  if(NOT part)
    list(APPEND faults "common/${source}: in no part of common/ (cmake/layers.cmake)")
    continue()
  endif()
  file(STRINGS ${ROOT}/common/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"common/")
  foreach(line ${includes})
    string(REGEX MATCH "\"common/([^\"/]*)\\.h\"" found "${line}")
    if(NOT found)
      continue()
    endif()
    set(other "${common_part_of_${CMAKE_MATCH_1}}")
    if(other AND NOT other STREQUAL part AND NOT other IN_LIST DORVA_COMMON_OVER_${part})
      string(REPLACE ";" " " allowed "${DORVA_COMMON_OVER_${part}}")
      set(fault "common/${source}: includes common/${CMAKE_MATCH_1}.h (${other}),")
      list(APPEND faults "${fault} but the ${part} part of common/ stands only over: ${allowed}")
    endif()
  endforeach()
endforeach()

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
