#include "dialogs/FileFlows.h"

#include "core/Cp1250.h"
#include "core/FileIO.h"
#include "i18n/Translate.h"
#include "resources/Templates.h"
#include "toolkit/Services.h"

namespace quelmar {

namespace {

// A kind's text as shown; the empty text of a kind that never shows it stays empty (the
// catalogue's entry for "" is its header).
std::string Shown(std::string_view text) {
  return text.empty() ? std::string() : _(text);
}

// The message of the file's own kind, or of the embedded body whose version was wrong.
std::string WrongVersionPrefix(const FileKind& files, const BodyReadResult& result) {
  for (const FileKind* embedded : files.embedded) {
    if (result.embeddedExtension == embedded->extension) return Shown(embedded->wrongVersion);
  }
  return Shown(files.wrongVersion);
}

}  // namespace

void ShowError(const std::string& text) {
  tk::MessageBox(text, resources::ProgramCaption(), tk::MessageIcon::Error);
}

std::string DamagedFileMessage(const std::string& path, std::string_view what) {
  // TRANSLATORS: the second %s is the kind of file, as in "s rasou", "s postavou".
  return i18n::Format(_("Súbor \"%s\" je poškodený alebo to nie je súbor %s. Nič sa nezmenilo."),
                      {path, Shown(what)});
}

std::string NotRegularFileMessage(const std::string& path) {
  return i18n::Format(
      _("\"%s\" nie je súbor, ale priečinok, rúra alebo zariadenie. Nič sa nezmenilo."), {path});
}

std::string UnencodableTextMessage(const std::string& text) {
  std::string characters;
  for (const std::string& character : CharactersWithoutCp1250Form(text)) {
    if (!characters.empty()) characters += ", ";
    characters += character;
  }
  return i18n::Format(
      // TRANSLATORS: the second %s lists the characters, separated by commas.
      _("Text \"%s\" obsahuje znaky, ktoré sa do súboru nedajú uložiť (%s). Súbor sa nezapísal."),
      {text, characters});
}

std::string UnencodableTextMessage(const UnencodableText& error) {
  if (!error.tooLong) return UnencodableTextMessage(error.text);
  // The first 40 characters; the text is UTF-8, so only lead bytes count.
  constexpr int kShown = 40;
  std::size_t cut = 0;
  for (int shown = 0; cut < error.text.size(); ++cut) {
    if ((static_cast<unsigned char>(error.text[cut]) & 0xC0) != 0x80 && shown++ == kShown) break;
  }
  return i18n::Format(
      // TRANSLATORS: %s is the start of the text, which the three dots continue.
      _("Text \"%s...\" je príliš dlhý, do súboru sa nedá uložiť. Súbor sa nezapísal."),
      {error.text.substr(0, cut)});
}

std::string WriteFailedMessage(const std::string& path) {
  return i18n::Format(_("Súbor \"%s\" sa nepodarilo zapísať. Pôvodný obsah zostal nezmenený."),
                      {path});
}

std::string ReadOnlyFileMessage(const std::string& path) {
  return i18n::Format(
      _("Súbor \"%s\" je iba na čítanie, preto sa nezapísal. Pôvodný obsah zostal nezmenený."),
      {path});
}

std::string NotSurelyOnDiskMessage(const std::string& path) {
  return i18n::Format(_("Súbor \"%s\" sa zapísal, ale nemusí byť bezpečne uložený na disku."),
                      {path});
}

std::string UnreadableFileMessage(const std::string& path) {
  return i18n::Format(_("Súbor \"%s\" sa nepodarilo otvoriť. Nič sa nezmenilo."), {path});
}

namespace {

bool LoadFile(const FileKind& files, const std::string& path,
              const std::function<BodyReadResult(ByteReader&)>& read, bool tellUnreadable) {
  const FileRead file = ReadRegularFile(PathFromUtf8(path), kVersionFieldSize);
  switch (file.status) {
    case FileRead::Status::CannotOpen:
      if (tellUnreadable) ShowError(UnreadableFileMessage(path));
      return false;
    case FileRead::Status::NotRegularFile:
      ShowError(NotRegularFileMessage(path));
      return false;
    case FileRead::Status::TooLarge:  // the reader sees only the version field
    case FileRead::Status::Ok:
      break;
  }
  ByteReader reader(file.bytes);
  BodyReadResult result = read(reader);
  if (result.ok() && file.status == FileRead::Status::Ok) return true;
  ShowError(result.status == BodyReadResult::Status::WrongVersion
                ? WrongVersionPrefix(files, result) + result.versionText
                : DamagedFileMessage(path, files.what));
  return false;
}

}  // namespace

bool LoadChosenFile(const FileKind& files, const std::function<BodyReadResult(ByteReader&)>& read,
                    std::string* chosenPath) {
  auto path = tk::FileDialog({.open = true,
                              .filter = Shown(files.filter),
                              .defaultExtension = std::string(files.extension),
                              .fileMustExist = true});
  if (!path) return false;
  if (!LoadFile(files, *path, read, false)) return false;
  if (chosenPath) *chosenPath = *path;
  return true;
}

bool LoadNamedFile(const FileKind& files, const std::string& path,
                   const std::function<BodyReadResult(ByteReader&)>& read) {
  return LoadFile(files, path, read, true);
}

bool SaveChosenFile(const FileKind& files, const std::string& proposedName,
                    const std::function<std::variant<std::string, UnencodableText>()>& produce,
                    const WriteFaults& faults, std::string* writtenPath) {
  auto path = tk::FileDialog({.open = false,
                              .filter = Shown(files.filter),
                              .defaultExtension = std::string(files.extension),
                              .proposedName = proposedName,
                              .overwritePrompt = true});
  if (!path) return false;
  auto bytes = produce();
  if (auto* error = std::get_if<UnencodableText>(&bytes)) {
    ShowError(UnencodableTextMessage(*error));
    return false;
  }
  switch (WriteFileAtomically(PathFromUtf8(*path), std::get<std::string>(bytes), faults)) {
    case WriteResult::Ok:
      if (writtenPath) *writtenPath = *path;
      return true;
    case WriteResult::NotSurelyOnDisk:
      ShowError(NotSurelyOnDiskMessage(*path));
      if (writtenPath) *writtenPath = *path;
      return true;
    case WriteResult::ReadOnly:
      ShowError(ReadOnlyFileMessage(*path));
      return false;
    default:
      ShowError(WriteFailedMessage(*path));
      return false;
  }
}

}  // namespace quelmar
