#pragma once
// What the program asks and says about .class files.

#include "dialogs/FileFlows.h"

namespace quelmar {

extern const FileKind kClassFiles;

}  // namespace quelmar
