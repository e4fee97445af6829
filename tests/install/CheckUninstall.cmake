# `make uninstall` after `make install` into a DESTDIR leaves the tree as it was: every
# installed file and every folder the install made are gone, while a folder that was there
# before stays, even empty, and so do another program's file and the folders holding it.
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -DSCRATCH=<folder>
#         -DPREFIX=<prefix> -P CheckUninstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
file(REMOVE_RECURSE "${SCRATCH}")

function(listing tree out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${tree}" "${tree}/*")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

function(install_and_uninstall tree)
  set(env ${CMAKE_COMMAND} -E env DESTDIR=${tree} ${CMAKE_COMMAND} -DBUILD=${BUILD}
      -DCOMPONENT=Unspecified)
  run_checked("make install" ${env} -DPREFIX=${PREFIX} -P ${SOURCE}/cmake/Install.cmake)
  string(REGEX REPLACE "^/" "" prefix_part "${PREFIX}")
  foreach(file IN LISTS installed_files)
    if(NOT EXISTS "${tree}/${prefix_part}/${file}")
      message(FATAL_ERROR "make install did not install ${file}")
    endif()
  endforeach()
  run_checked("make uninstall" ${env} -P ${SOURCE}/cmake/Uninstall.cmake)
endfunction()

# Into an empty DESTDIR: nothing is left.
file(MAKE_DIRECTORY "${SCRATCH}/empty")
install_and_uninstall("${SCRATCH}/empty")
listing("${SCRATCH}/empty" left)
expect_equal("left in an empty DESTDIR" "${left}" "")

# Into one that has an empty bin folder and another program's desktop entry.
set(tree "${SCRATCH}/used")
string(REGEX REPLACE "^/" "" prefix_part "${PREFIX}")
file(MAKE_DIRECTORY "${tree}/${prefix_part}/bin")
file(WRITE "${tree}/${prefix_part}/share/applications/other.desktop" "[Desktop Entry]\n")
listing("${tree}" before)
install_and_uninstall("${tree}")
listing("${tree}" left)
expect_equal("left in a DESTDIR used before" "${left}" "${before}")
message(STATUS "make uninstall takes away what make install put there and nothing else")
