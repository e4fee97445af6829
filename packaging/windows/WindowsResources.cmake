# quelmar_windows_resources(TARGET): links the icon (made from resources/icon-*.png), the
# version information and the manifest into the Windows program TARGET.
find_program(QUELMAR_ICOTOOL icotool REQUIRED)
set(QUELMAR_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(QUELMAR_ICON_DIR ${CMAKE_CURRENT_LIST_DIR}/../../resources ABSOLUTE)

function(quelmar_windows_resources target)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-rc)
  set(pngs)
  foreach(size 16 32 48)
    list(APPEND pngs ${QUELMAR_ICON_DIR}/icon-${size}.png)
  endforeach()
  set(big ${QUELMAR_ICON_DIR}/icon-256.png)
  # The 256 px one stays PNG inside the .ico, as Windows expects at that size.
  add_custom_command(OUTPUT ${dir}/quelmar.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${QUELMAR_ICOTOOL} -c -o ${dir}/quelmar.ico ${pngs} --raw=${big}
    DEPENDS ${pngs} ${big} COMMENT "Making the Windows icon" VERBATIM)

  set(QUELMAR_RC_ICON ${dir}/quelmar.ico)
  set(QUELMAR_RC_MANIFEST ${QUELMAR_WINDOWS_DIR}/quelmar.manifest)
  set(parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} 0 0)
  if(PROJECT_VERSION_PATCH)
    list(REMOVE_AT parts 2)
    list(INSERT parts 2 ${PROJECT_VERSION_PATCH})
  endif()
  string(REPLACE ";" "," QUELMAR_RC_VERSION_COMMAS "${parts}")
  configure_file(${QUELMAR_WINDOWS_DIR}/quelmar.rc.in ${dir}/quelmar.rc @ONLY)

  # windres finds wx/msw/wx.rc through the target's include folders (wxWidgets' ones).
  target_sources(${target} PRIVATE ${dir}/quelmar.rc)
  set_source_files_properties(${dir}/quelmar.rc PROPERTIES
    OBJECT_DEPENDS "${dir}/quelmar.ico;${QUELMAR_RC_MANIFEST}")
endfunction()
