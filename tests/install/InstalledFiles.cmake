include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/FileKinds.cmake)

# Every file an install puts under its prefix, relative to it; nothing else may be there.
set(installed_files
  bin/quelmar
  share/applications/org.example.Quelmar.desktop
  share/icons/hicolor/16x16/apps/org.example.Quelmar.png
  share/icons/hicolor/256x256/apps/org.example.Quelmar.png
  share/icons/hicolor/32x32/apps/org.example.Quelmar.png
  share/icons/hicolor/48x48/apps/org.example.Quelmar.png
  share/icons/hicolor/scalable/apps/org.example.Quelmar.svg
  share/man/cs/man6/quelmar.6
  share/man/man6/quelmar.6
  share/man/sk/man6/quelmar.6
  share/metainfo/org.example.Quelmar.metainfo.xml
  share/mime/packages/org.example.Quelmar.xml
  share/quelmar/data/slovenske.name
  share/quelmar/data/vymyslene.name)

# Each file kind's icon at every size and scalable.
foreach(kind IN LISTS QUELMAR_FILE_KINDS)
  foreach(size 16x16 32x32 48x48)
    list(APPEND installed_files share/icons/hicolor/${size}/mimetypes/application-x-quelmar-${kind}.png)
  endforeach()
  list(APPEND installed_files share/icons/hicolor/scalable/mimetypes/application-x-quelmar-${kind}.svg)
endforeach()

# The file types as every one of our desktop files must name them.
set(file_types ${QUELMAR_FILE_TYPES})

# Runs a command; fails the test with its output unless it exits 0.
function(run_checked what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    string(REPLACE ";" "\n  " actual_lines "${actual}")
    string(REPLACE ";" "\n  " expected_lines "${expected}")
    message(FATAL_ERROR "${what}:\n  ${actual_lines}\nexpected:\n  ${expected_lines}")
  endif()
endfunction()
