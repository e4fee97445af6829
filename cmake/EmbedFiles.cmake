# Turns binary files into a C++ source of byte arrays, given back by one function in the order
# named: cmake -DOUT=... -DFILES=a|b -DHEADER=resources/Icon.h -DFUNCTION=IconPngs -P EmbedFiles.cmake
# (-DNAMESPACE=... for another namespace than quelmar::resources).
string(REPLACE "|" ";" FILES "${FILES}")
if(NOT NAMESPACE)
  set(NAMESPACE quelmar::resources)
endif()
set(body "#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\nnamespace {\n")
set(list "")
set(index 0)
foreach(file IN LISTS FILES)
  file(READ "${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "const unsigned char kFile${index}[] = {${bytes}};\n")
  string(APPEND list "      std::string_view(reinterpret_cast<const char*>(kFile${index}), sizeof kFile${index}),\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "}  // namespace\n\nconst std::vector<std::string_view>& ${FUNCTION}() {\n  static const std::vector<std::string_view> files = {\n${list}  };\n  return files;\n}\n\n}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUT}" "${body}")
