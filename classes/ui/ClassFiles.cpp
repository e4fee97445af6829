#include "classes/ui/ClassFiles.h"

#include "classes/ClassFile.h"
#include "i18n/Translate.h"

namespace quelmar {

const FileKind kClassFiles{
    // TRANSLATORS: a filter of the file dialogs: its label, "|", its pattern, "||"; translate
    // only the label.
    N_("Súbor s povolaním (*.class)|*.class||"), kClassFileExtension,
    // TRANSLATORS: the version text found in the file follows.
    N_("Nesprávna verzia povolania: "),
    // TRANSLATORS: completes "... it is not a file %s": a class file.
    N_("s povolaním")};

}  // namespace quelmar
