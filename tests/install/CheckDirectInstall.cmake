# `make install` straight into a prefix (no DESTDIR) updates the desktop's caches, so that the
# desktop recognises our files by name and first bytes and opens them with Quelmar; after
# `make uninstall` it knows them no more.
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -DSCRATCH=<folder>
#         -P CheckDirectInstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
file(REMOVE_RECURSE "${SCRATCH}")
set(prefix "${SCRATCH}/prefix")
run_checked("make install" ${CMAKE_COMMAND} -E env --unset=DESTDIR
  ${CMAKE_COMMAND} -DBUILD=${BUILD} -DPREFIX=${prefix} -DCOMPONENT=Unspecified
  -P ${SOURCE}/cmake/Install.cmake)

# A desktop of its own: only the new prefix and the system's base types, no user settings. Not
# /usr/share itself: where Quelmar's package is installed, that knows our types already.
set(system "${SCRATCH}/system")
file(COPY /usr/share/mime/packages/freedesktop.org.xml DESTINATION "${system}/mime/packages")
run_checked("update-mime-database" update-mime-database "${system}/mime")
set(desktop_env ${CMAKE_COMMAND} -E env "XDG_DATA_DIRS=${prefix}/share:${system}"
  "XDG_DATA_HOME=${SCRATCH}/home" "XDG_CONFIG_HOME=${SCRATCH}/config"
  "XDG_CONFIG_DIRS=${SCRATCH}/config" "PATH=${prefix}/bin:$ENV{PATH}")

# Our kinds by name and first bytes; a Java class file keeps its own type.
set(version_field "Quelmar v 1.4")
set(cases "Program.class=application/x-java")
foreach(kind IN LISTS QUELMAR_FILE_KINDS)
  file(WRITE "${SCRATCH}/files/Mních.${kind}" "${version_field}")
  list(APPEND cases "Mních.${kind}=application/x-quelmar-${kind}")
endforeach()
execute_process(COMMAND printf "\\312\\376\\272\\276\\0\\0\\0\\64"
  OUTPUT_FILE "${SCRATCH}/files/Program.class")
foreach(case IN LISTS cases)
  string(REPLACE "=" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 type)
  run_checked("gio info" ${desktop_env} gio info -a standard::content-type
    "${SCRATCH}/files/${file}")
  string(REGEX MATCH "standard::content-type: ([^\n]*)" found "${run_output}")
  expect_equal("type of ${file}" "${CMAKE_MATCH_1}" "${type}")
endforeach()

foreach(type IN LISTS file_types)
  run_checked("gio mime" ${desktop_env} gio mime ${type})
  string(REGEX MATCH "^[^\n]*: ([^\n]*)" found "${run_output}")
  expect_equal("default application for ${type}" "${CMAKE_MATCH_1}" "org.example.Quelmar.desktop")
endforeach()

run_checked("make uninstall" ${CMAKE_COMMAND} -E env --unset=DESTDIR
  ${CMAKE_COMMAND} -DBUILD=${BUILD} -DCOMPONENT=Unspecified -P ${SOURCE}/cmake/Uninstall.cmake)
run_checked("gio info" ${desktop_env} gio info -a standard::content-type "${SCRATCH}/files/Mních.hero")
string(REGEX MATCH "standard::content-type: ([^\n]*)" found "${run_output}")
if(CMAKE_MATCH_1 MATCHES "quelmar")
  message(FATAL_ERROR "after the uninstall the desktop still knows ${CMAKE_MATCH_1}")
endif()
message(STATUS "direct install into ${prefix}: the desktop knows our files and opens them with Quelmar, and forgets them at the uninstall")
