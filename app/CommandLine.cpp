#include "app/CommandLine.h"

#include "app/FileKinds.h"
#include "i18n/Translate.h"

namespace quelmar {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool optionsEnded = false;
  bool haveFile = false;
  for (const std::string& word : arguments) {
    const bool option = !optionsEnded && word.size() > 1 && word[0] == '-';
    if (option && word == "--") {
      optionsEnded = true;
    } else if (option && (word == "-h" || word == "--help")) {
      // Help wins over anything else on the line, as it does in other programs.
      return CommandLine{.action = CommandLine::Action::Help, .file = "", .complaint = ""};
    } else if (option && word == "--version") {
      line.action = CommandLine::Action::Version;
    } else if (option) {
      if (line.complaint.empty()) line.complaint = i18n::Format(_("Neznáma voľba: %s"), {word});
    } else if (haveFile) {
      if (line.complaint.empty()) {
        line.complaint = i18n::Format(_("Otvoriť sa dá iba jeden súbor, navyše je: %s"), {word});
      }
    } else {
      line.file = word;
      haveFile = true;
    }
  }
  if (!line.complaint.empty()) line.action = CommandLine::Action::Refuse;
  return line;
}

std::string UsageText(std::string_view version) {
  return i18n::Format(
      // TRANSLATORS: the first %s is the version, the second the kinds of file opened, e.g.
      // "hrdina (.hero), rasa (.race) alebo povolanie (.class)". SÚBOR names the argument;
      // keep the options' spelling and the alignment of their descriptions.
      _("Quelmar %s: vytvorí a vedie hrdinu pre hru na hrdinov DrD.\n"
        "SÚBOR sa otvorí po štarte: %s.\n"
        "\n"
        "Použitie: quelmar [-h] [--version] [SÚBOR]\n"
        "  -h, --help   vypíše tento návod a skončí\n"
        "  --version    vypíše verziu a skončí\n"),
      {version, OpenedKindsText()});
}

}  // namespace quelmar
