#include "dialogs/FileFlows.h"

#include "core/Cp1250.h"
#include "core/FileIO.h"
#include "resources/Templates.h"
#include "toolkit/Services.h"

namespace quelmar {

namespace {

// The message of the file's own kind, or of the embedded body whose version was wrong.
std::string_view WrongVersionPrefix(const FileKind& files, const BodyReadResult& result) {
  for (const FileKind* embedded : files.embedded) {
    if (result.embeddedExtension == embedded->extension) return embedded->wrongVersion;
  }
  return files.wrongVersion;
}

}  // namespace

void ShowError(const std::string& text) {
  tk::MessageBox(text, resources::ProgramCaption(), tk::MessageIcon::Error);
}

std::string DamagedFileMessage(const std::string& path, std::string_view what) {
  return "Súbor \"" + path + "\" je poškodený alebo to nie je súbor " + std::string(what) +
         ". Nič sa nezmenilo.";
}

std::string NotRegularFileMessage(const std::string& path) {
  return "\"" + path + "\" nie je súbor, ale priečinok, rúra alebo zariadenie. Nič sa nezmenilo.";
}

std::string UnencodableTextMessage(const std::string& text) {
  std::string characters;
  for (const std::string& character : CharactersWithoutCp1250Form(text)) {
    if (!characters.empty()) characters += ", ";
    characters += character;
  }
  return "Text \"" + text + "\" obsahuje znaky, ktoré sa do súboru nedajú uložiť (" + characters +
         "). Súbor sa nezapísal.";
}

std::string UnencodableTextMessage(const UnencodableText& error) {
  if (!error.tooLong) return UnencodableTextMessage(error.text);
  // The first 40 characters; the text is UTF-8, so only lead bytes count.
  constexpr int kShown = 40;
  std::size_t cut = 0;
  for (int shown = 0; cut < error.text.size(); ++cut) {
    if ((static_cast<unsigned char>(error.text[cut]) & 0xC0) != 0x80 && shown++ == kShown) break;
  }
  return "Text \"" + error.text.substr(0, cut) +
         "...\" je príliš dlhý, do súboru sa nedá uložiť. Súbor sa nezapísal.";
}

std::string WriteFailedMessage(const std::string& path) {
  return "Súbor \"" + path + "\" sa nepodarilo zapísať. Pôvodný obsah zostal nezmenený.";
}

std::string NotSurelyOnDiskMessage(const std::string& path) {
  return "Súbor \"" + path + "\" sa zapísal, ale nemusí byť bezpečne uložený na disku.";
}

std::string UnreadableFileMessage(const std::string& path) {
  return "Súbor \"" + path + "\" sa nepodarilo otvoriť. Nič sa nezmenilo.";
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
                ? std::string(WrongVersionPrefix(files, result)) + result.versionText
                : DamagedFileMessage(path, files.what));
  return false;
}

}  // namespace

bool LoadChosenFile(const FileKind& files, const std::function<BodyReadResult(ByteReader&)>& read,
                    std::string* chosenPath) {
  auto path = tk::FileDialog({.open = true,
                              .filter = std::string(files.filter),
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
                              .filter = std::string(files.filter),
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
    default:
      ShowError(WriteFailedMessage(*path));
      return false;
  }
}

}  // namespace quelmar
