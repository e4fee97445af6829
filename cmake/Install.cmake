# `make install`: the install of the build, which records what `make uninstall` takes away:
# CMake's manifest lists the files, and install_manifest[_<component>]_folders.txt beside it the
# folders the install made (those missing before it), deepest first.
#   cmake -DBUILD=<build folder> -DPREFIX=<prefix> [-DCOMPONENT=<name>] -P Install.cmake
# DESTDIR comes from the environment, as for cmake --install.
if(COMPONENT)
  set(component --component ${COMPONENT})
  set(manifest "${BUILD}/install_manifest_${COMPONENT}.txt")
else()
  set(component "")
  set(manifest "${BUILD}/install_manifest.txt")
endif()

function(install_into destdir)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "DESTDIR=${destdir}"
      ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}" ${component}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status})")
  endif()
endfunction()

# Which files the install makes is known only after one, so a first one goes to a scratch
# folder; the folders missing on their way are the ones the real install makes.
string(RANDOM LENGTH 12 tag)
if(DEFINED ENV{TMPDIR})
  set(scratch "$ENV{TMPDIR}/quelmar-install-${tag}")
else()
  set(scratch "/tmp/quelmar-install-${tag}")
endif()
install_into("${scratch}")
file(REMOVE_RECURSE "${scratch}")
file(STRINGS "${manifest}" files)
set(made "")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  while(NOT folder STREQUAL "/" AND NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
    list(APPEND made "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
# Deepest first, so that each folder is empty by the time its turn comes.
list(SORT made ORDER DESCENDING)

install_into("$ENV{DESTDIR}")
string(REPLACE ";" "\n" made "${made}")
string(REGEX REPLACE "\\.txt$" "_folders.txt" folders_file "${manifest}")
file(WRITE "${folders_file}" "${made}")
