# quelmar_embed_files(<output.cpp> HEADER <header> FUNCTION <name> [NAMESPACE <ns>]
#                     FILES <files...> [NAMES <names...>] COMMENT <text>)
# Generates <output.cpp>, which defines the function that <header> declares: the files' bytes,
# by their place in FILES, or by the name of the same place in NAMES (see EmbedFiles.cmake).
set(QUELMAR_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFiles.cmake)
function(quelmar_embed_files output)
  cmake_parse_arguments(E "" "HEADER;FUNCTION;NAMESPACE;COMMENT" "FILES;NAMES" ${ARGN})
  string(REPLACE ";" "|" files "${E_FILES}")
  string(REPLACE ";" "|" names "${E_NAMES}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUT=${output} -DFILES=${files} -DNAMES=${names}
            -DHEADER=${E_HEADER} -DFUNCTION=${E_FUNCTION} -DNAMESPACE=${E_NAMESPACE}
            -P ${QUELMAR_EMBED_SCRIPT}
    DEPENDS ${E_FILES} ${QUELMAR_EMBED_SCRIPT}
    COMMENT "${E_COMMENT}" VERBATIM)
endfunction()
