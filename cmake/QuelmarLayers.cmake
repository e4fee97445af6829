# The layers of the program, each written once. A layer is a folder and the static library made
# from it; what it may use is said here and nowhere else: the link graph, the layer check
# (tests/layers) and `make layers` all read the record this file writes.
#
#   quelmar_layer(<target> USES <layers...> SOURCES <files...>
#                 [PART_OF <layer>]      the folder lies inside that layer's folder on purpose
#                                        (a subsystem's dialogs beside its logic, a backend
#                                        beside its toolkit)
#                 [PLATFORM [<subfolders...>]]  may include the platform's headers: the whole
#                                        folder, or only the subfolders named
#                 [INTERNAL <headers...>])  headers that only this layer and its parts include
#   quelmar_program(<target> USES <layers...> SOURCES <files...> [PLATFORM])
#
# Third-party libraries are linked by the caller with target_link_libraries; a quelmar_* target
# linked that way is refused when the record is written.

define_property(GLOBAL PROPERTY QUELMAR_LAYERS BRIEF_DOCS "layers" FULL_DOCS "layers, lowest first")

function(_quelmar_folder out)
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

function(_quelmar_record target kind dir)
  cmake_parse_arguments(R "" "PART_OF" "USES;PLATFORM;INTERNAL;FILES" ${ARGN})
  foreach(used IN LISTS R_USES)
    get_property(known GLOBAL PROPERTY QUELMAR_LAYER_DIR_${used} SET)
    if(NOT known)
      message(FATAL_ERROR "${target} uses ${used}, which is not a layer made before it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUELMAR_${kind}S ${target})
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_DIR_${target} "${dir}")
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_USES_${target} "${R_USES}")
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_PART_OF_${target} "${R_PART_OF}")
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_PLATFORM_${target} "${R_PLATFORM}")
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_INTERNAL_${target} "${R_INTERNAL}")
  set_property(GLOBAL PROPERTY QUELMAR_LAYER_FILES_${target} "${R_FILES}")
endfunction()

function(quelmar_layer target)
  cmake_parse_arguments(L "" "PART_OF" "USES;SOURCES;PLATFORM;INTERNAL" ${ARGN})
  # PLATFORM alone claims the whole folder.
  set(platform "${L_PLATFORM}")
  if("PLATFORM" IN_LIST L_KEYWORDS_MISSING_VALUES)
    set(platform ".")
  endif()
  _quelmar_folder(dir)
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${QUELMAR_INCLUDE_ROOT})
  if(L_USES)
    target_link_libraries(${target} PUBLIC ${L_USES})
  endif()
  _quelmar_record(${target} LAYER "${dir}" USES ${L_USES} PART_OF ${L_PART_OF}
                  PLATFORM ${platform} INTERNAL ${L_INTERNAL})
endfunction()

# A program claims its own files, not its folder: the folder belongs to the layer there.
function(quelmar_program target)
  cmake_parse_arguments(P "PLATFORM" "" "USES;SOURCES" ${ARGN})
  _quelmar_folder(dir)
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_USES})
  set(files "")
  foreach(source IN LISTS P_SOURCES)
    if(dir STREQUAL "")
      list(APPEND files "${source}")
    else()
      list(APPEND files "${dir}/${source}")
    endif()
  endforeach()
  set(platform "")
  if(P_PLATFORM)
    set(platform ".")
  endif()
  _quelmar_record(${target} PROGRAM "${dir}" USES ${P_USES} PLATFORM ${platform} FILES ${files})
endfunction()

# Writes the record for the layer check and `make layers`. `outside` names the top folders that
# hold no product code.
function(quelmar_write_layer_graph path)
  cmake_parse_arguments(W "" "" "OUTSIDE" ${ARGN})
  get_property(layers GLOBAL PROPERTY QUELMAR_LAYERS)
  get_property(programs GLOBAL PROPERTY QUELMAR_PROGRAMS)
  set(text "# Written by cmake/QuelmarLayers.cmake; read by tests/layers.\n")
  string(APPEND text "set(QUELMAR_LAYERS ${layers})\nset(QUELMAR_PROGRAMS ${programs})\n")
  string(APPEND text "set(QUELMAR_OUTSIDE_LAYERS ${W_OUTSIDE})\n")
  foreach(target IN LISTS layers programs)
    # Nothing of ours may be linked past the record.
    get_target_property(linked ${target} LINK_LIBRARIES)
    get_property(uses GLOBAL PROPERTY QUELMAR_LAYER_USES_${target})
    foreach(library IN LISTS linked)
      if(library MATCHES "^quelmar_" AND NOT library IN_LIST uses)
        message(FATAL_ERROR "${target} links ${library} outside quelmar_layer(... USES ...)")
      endif()
    endforeach()
    foreach(field DIR USES PART_OF PLATFORM INTERNAL FILES)
      get_property(value GLOBAL PROPERTY QUELMAR_LAYER_${field}_${target})
      string(APPEND text "set(QUELMAR_LAYER_${field}_${target} \"${value}\")\n")
    endforeach()
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()
