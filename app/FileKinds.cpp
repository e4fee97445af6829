#include "app/FileKinds.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/MainDialog.h"
#include "classes/ui/ClassFiles.h"
#include "core/FileIO.h"
#include "herofile/HeroFile.h"
#include "i18n/Translate.h"
#include "pdf/PdfDocument.h"
#include "races/ui/RaceFiles.h"
#include "sheet/SheetFile.h"

namespace quelmar {

const FileKind kHeroFiles{
    // TRANSLATORS: a filter of the file dialogs: its label, "|", its pattern, "||"; translate
    // only the label.
    N_("Súbor s postavou (*.hero)|*.hero||"),
    kHeroFileExtension,
    // TRANSLATORS: the version text found in the file follows.
    N_("Nesprávna verzia hrdinu: "),
    // TRANSLATORS: completes "... it is not a file %s": a hero file.
    N_("s postavou"),
    {&kRaceFiles, &kClassFiles}};
// Only ever written, so neither a version nor a damaged file can be told of.
const FileKind kTextFiles{
    // TRANSLATORS: a filter of the file dialogs: its label, "|", its pattern, "||"; translate
    // only the label.
    N_("Text Files (*.txt)|*.txt||"), kTextFileExtension, "",
    // TRANSLATORS: completes "... it is not a file %s": a text file.
    N_("s textom"),
    {},
    kExportFolders};
const FileKind kPdfFiles{
    // TRANSLATORS: a filter of the file dialogs: its label, "|", its pattern, "||"; translate
    // only the label.
    N_("PDF súbor (*.pdf)|*.pdf||"), kPdfFileExtension, "",
    // TRANSLATORS: completes "... it is not a file %s": a PDF file.
    N_("s PDF"),
    {},
    kExportFolders};

// A friend of MainDialog, so that the rows can name its openers.
std::span<const FileKindRow> FileKinds() {
  static const FileKindRow rows[] = {
      // TRANSLATORS: a kind of file in the help text's list: "FILE is opened after the
      // start: hero (.hero), race (.race) or class (.class)".
      {kHeroFiles, N_("hrdina"), &MainDialog::OpenNamedHero},
      // TRANSLATORS: a kind of file in the help text's list.
      {kRaceFiles, N_("rasa"), &MainDialog::OpenNamedRace},
      // TRANSLATORS: a kind of file in the help text's list.
      {kClassFiles, N_("povolanie"), &MainDialog::OpenNamedClass},
      {kTextFiles, {}, nullptr},
      {kPdfFiles, {}, nullptr},
  };
  return rows;
}

namespace {

std::vector<const FileKindRow*> OpenedKinds() {
  std::vector<const FileKindRow*> opened;
  for (const FileKindRow& row : FileKinds()) {
    if (row.open) opened.push_back(&row);
  }
  return opened;
}

// "a, b, c" with `lastTwo` joining the last two ("%s alebo %s").
std::string ListText(const std::vector<std::string>& items, const std::string& lastTwo) {
  if (items.empty()) return {};
  std::string head = items.front();
  for (std::size_t i = 1; i + 1 < items.size(); ++i) head += ", " + items[i];
  return items.size() == 1 ? head : i18n::Format(lastTwo, {head, items.back()});
}

std::string WithExtension(std::string_view text, std::string_view extension) {
  return i18n::Format("%s (.%s)", {text, extension});
}

}  // namespace

const FileKindRow* OpenedKindOf(const std::string& path) {
  std::string extension = Utf8FromPath(PathFromUtf8(path).extension());
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  for (const FileKindRow* row : OpenedKinds()) {
    if (extension.size() == row->files.extension.size() + 1 &&
        extension.substr(1) == row->files.extension) {
      return row;
    }
  }
  return nullptr;
}

std::string OpenedKindsText() {
  std::vector<std::string> items;
  for (const FileKindRow* row : OpenedKinds()) {
    items.push_back(WithExtension(_(row->noun), row->files.extension));
  }
  // TRANSLATORS: the last two kinds of file of the help text's list.
  return ListText(items, _("%s alebo %s"));
}

std::string UnknownKindMessage(const std::string& path) {
  std::vector<std::string> items;
  for (const FileKindRow* row : OpenedKinds()) {
    items.push_back(WithExtension(_(row->files.what), row->files.extension));
  }
  // TRANSLATORS: %s is the path, then the kinds of file the program opens, e.g. "s postavou
  // (.hero), s rasou (.race) ani s povolaním (.class)".
  return i18n::Format(_("Súbor \"%s\" nie je súbor %s. Nič sa nezmenilo."),
                      // TRANSLATORS: the last two kinds of file that a named file is none of.
                      {path, ListText(items, _("%s ani %s"))});
}

}  // namespace quelmar
