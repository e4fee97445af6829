#pragma once
// What the program asks and says about .race files.

#include "dialogs/FileFlows.h"

namespace quelmar {

extern const FileKind kRaceFiles;

}  // namespace quelmar
