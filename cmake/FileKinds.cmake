# The kinds of file the desktop opens with Quelmar, one call each: the extension, then what each
# file names it in English, Slovak and Czech. The file type (application/x-quelmar-<ext>), its
# icons (packaging/icons/application-x-quelmar-<ext>*), the Windows ProgID (Quelmar.<Ext>) and
# every list of the packaging and of the install tests come from these calls. The program's
# own table of the kinds it reads and writes is app/FileKinds.cpp.
#   TYPE_NAME    the file type's name in the MIME database
#   WINDOWS_NAME what Explorer calls a file of it
#   READ_ME      the kind in the zip's read-me ("Súbor s postavou (.hero), ...")
set(QUELMAR_FILE_KINDS "")
macro(quelmar_file_kind kind)
  cmake_parse_arguments(_kind "" "" "TYPE_NAME;WINDOWS_NAME;READ_ME" ${ARGN})
  list(APPEND QUELMAR_FILE_KINDS ${kind})
  foreach(_field TYPE_NAME WINDOWS_NAME READ_ME)
    set(QUELMAR_FILE_KIND_${kind}_${_field} "${_kind_${_field}}")
  endforeach()
endmacro()

quelmar_file_kind(hero
  TYPE_NAME "Quelmar hero" "Hrdina programu Quelmar" "Hrdina programu Quelmar"
  WINDOWS_NAME "Hero (Quelmar)" "Postava (Quelmar)" "Postava (Quelmar)"
  READ_ME "hero" "postavou" "postavou")
quelmar_file_kind(race
  TYPE_NAME "Quelmar race" "Rasa programu Quelmar" "Rasa programu Quelmar"
  WINDOWS_NAME "Race (Quelmar)" "Rasa (Quelmar)" "Rasa (Quelmar)"
  READ_ME "race" "rasou" "rasou")
quelmar_file_kind(class
  TYPE_NAME "Quelmar class" "Povolanie programu Quelmar" "Povolání programu Quelmar"
  WINDOWS_NAME "Class (Quelmar)" "Povolanie (Quelmar)" "Povolání (Quelmar)"
  READ_ME "class" "povolaním" "povoláním")

# The languages of the names above, in their order.
set(QUELMAR_FILE_KIND_LANGUAGES en sk cs)

# The file types, sorted, as the install tests compare them.
set(QUELMAR_FILE_TYPES ${QUELMAR_FILE_KINDS})
list(TRANSFORM QUELMAR_FILE_TYPES PREPEND application/x-quelmar-)
list(SORT QUELMAR_FILE_TYPES)

# The kind's name in `language` (en, sk, cs) of `field`, into `out`.
function(quelmar_file_kind_name out kind field language)
  list(FIND QUELMAR_FILE_KIND_LANGUAGES ${language} index)
  list(GET QUELMAR_FILE_KIND_${kind}_${field} ${index} name)
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# "a, b<last>c" of the kinds' READ_ME names in `language`, each with its extension.
function(quelmar_file_kinds_read_me out language last)
  set(text "")
  list(LENGTH QUELMAR_FILE_KINDS count)
  set(i 0)
  foreach(kind IN LISTS QUELMAR_FILE_KINDS)
    quelmar_file_kind_name(name ${kind} READ_ME ${language})
    math(EXPR i "${i} + 1")
    if(i EQUAL 1)
    elseif(i EQUAL count)
      string(APPEND text "${last}")
    else()
      string(APPEND text ", ")
    endif()
    string(APPEND text "${name} (.${kind})")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
