/*
 * Fills one constant record with the filter, extension and message wording for class files.
 */
#include "classes/ui/ClassFiles.h"

#include "classes/ClassFile.h"

namespace quelmar {

const FileKind kClassFiles{kClassFileFilter, kClassFileExtension,
                           "Nesprávna verzia povolania: ", "s povolaním"};

}  // namespace quelmar
