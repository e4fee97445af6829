#include "races/ui/RaceFiles.h"

#include "i18n/Translate.h"
#include "races/RaceFile.h"

namespace quelmar {

const FileKind kRaceFiles{
    // TRANSLATORS: a filter of the file dialogs: its label, "|", its pattern, "||"; translate
    // only the label.
    N_("Súbor s rasou (*.race)|*.race||"), kRaceFileExtension,
    // TRANSLATORS: the version text found in the file follows.
    N_("Nesprávna verzia rasy: "),
    // TRANSLATORS: completes "... it is not a file %s": a race file.
    N_("s rasou")};

}  // namespace quelmar
