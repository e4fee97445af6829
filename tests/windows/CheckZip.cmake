# The zip for Windows: one folder holding exactly the program, the name databases as in data/,
# the licence of the font the program carries and the read-me in Slovak, Czech and English, each with Windows line ends and the version
# filled in.
#   cmake -DZIP=<zip> -DDATA=<data folder> -DSCRATCH=<folder> -P CheckZip.cmake
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${ZIP}" WORKING_DIRECTORY "${SCRATCH}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${ZIP}")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT found)
set(top Quelmar-1.4)
set(expected ${top}/CITAJMA.txt ${top}/CTIMNE.txt ${top}/LiberationSans-LICENSE.txt ${top}/README.txt
  ${top}/data/slovenske.name ${top}/data/vymyslene.name ${top}/quelmar.exe)
if(NOT found STREQUAL expected)
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "the zip holds\n  ${found}\nnot\n  ${expected}")
endif()

foreach(name slovenske.name vymyslene.name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${DATA}/${name}"
    "${SCRATCH}/${top}/data/${name}" RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "data/${name} of the zip differs from ${DATA}/${name}")
  endif()
endforeach()

# file(READ) drops the carriage returns, so the line ends are read as bytes.
foreach(readme CITAJMA.txt CTIMNE.txt README.txt)
  set(path "${SCRATCH}/${top}/${readme}")
  file(READ "${path}" text)
  file(READ "${path}" bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REGEX MATCHALL "0a " line_feeds "${bytes}")
  string(REGEX MATCHALL "0d 0a " line_ends "${bytes}")
  list(LENGTH line_feeds line_feeds)
  list(LENGTH line_ends line_ends)
  if(NOT line_feeds EQUAL line_ends OR NOT bytes MATCHES "0d 0a $")
    message(FATAL_ERROR "${readme} does not end its lines as Windows does")
  endif()
  if(NOT text MATCHES "^Quelmar 1\\.4 .*quelmar-1\\.4-setup\\.exe\\." OR text MATCHES "@")
    message(FATAL_ERROR "${readme} is not the read-me of 1.4:\n${text}")
  endif()
endforeach()
message(STATUS "${ZIP}: the program, its name databases and the read-me in three languages")
