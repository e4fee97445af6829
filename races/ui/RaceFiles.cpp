/*
 * Defines the one FileKind that the load and save flows share for races.
 */
#include "races/ui/RaceFiles.h"

#include "races/RaceFile.h"

namespace quelmar {

const FileKind kRaceFiles{kRaceFileFilter, kRaceFileExtension,
                          "Nesprávna verzia rasy: ", "s rasou"};

}  // namespace quelmar
