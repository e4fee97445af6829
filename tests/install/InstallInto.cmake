# A fresh install into a temporary DESTDIR, as a packager does it. Installed as the one component
# there is, CMake keeps its manifest apart from the one of the user's `make install`.
#   cmake -DBUILD=<build folder> -DTREE=<destdir> -DPREFIX=<prefix> -P InstallInto.cmake
include(${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake)
file(REMOVE_RECURSE "${TREE}")
run_checked("cmake --install" ${CMAKE_COMMAND} -E env DESTDIR=${TREE}
  ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component Unspecified)
