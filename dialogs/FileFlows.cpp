/*
 * Takes a file from the user's choice to a body in memory and back, and tells failures in message
 * boxes. Loading hands the bytes read by LoadFile to the caller's `read`; saving lets the caller's
 * `produce` make all the bytes before SaveToFile touches the disk. Both dialog flows share one
 * record of last folders for the whole process: StartFolder reads it, and RememberFolder updates
 * it once a path is chosen, even if the load or save then fails. UseLastFolders replaces that
 * record, so it belongs before the first dialog.
 */
#include "dialogs/FileFlows.h"

#include <filesystem>
#include <map>
#include <system_error>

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
  // A hero file whose embedded race body has a wrong version gets the race kind's message,
  // provided that kind is listed in `embedded`. Without a match the message of the outer kind is
  // used.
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
  // UTF-8 continuation bytes look like 10xxxxxx, so the mask 0xC0 leaves 0x80 and they are not
  // counted. The loop stops on the lead byte of character 41, when `shown` is already 40, so no
  // character is split: for 60 two-byte letters `cut` ends at 80. A text of 40 characters or fewer
  // is taken whole.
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
  // Both conditions are needed: `read` may accept the version field of a file that is too large,
  // and that file must still be refused. It is then told as damaged, because its version was not
  // the wrong one.
  if (result.ok() && file.status == FileRead::Status::Ok) return true;
  ShowError(result.status == BodyReadResult::Status::WrongVersion
                ? WrongVersionPrefix(files, result) + result.versionText
                : DamagedFileMessage(path, files.what));
  return false;
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// `file` is where the folders are kept between runs, and `byGroup` maps a GroupOf key to a folder.
// The transparent std::less<> lets StartFolder look up a string_view without building a string.
struct LastFolders {
  std::string file;
  std::string firstFolder;
  std::map<std::string, std::string, std::less<>> byGroup;
};

LastFolders& Folders() {
  static LastFolders folders;
  return folders;
}

// The key of a kind in the record: an extension "race" without a folderGroup gives "race", while
// kinds that declare kExportFolders share the one key "export".
std::string_view GroupOf(const FileKind& files) {
  return files.folderGroup.empty() ? files.extension : files.folderGroup;
}

// One "group<TAB>folder" a line; a line of anything else is skipped.
std::map<std::string, std::string, std::less<>> ParseFolders(std::string_view bytes) {
  std::map<std::string, std::string, std::less<>> folders;
  while (!bytes.empty()) {
    std::size_t end = bytes.find('\n');
    // On a last line without a line feed `end` is npos, so this takes all that remains and the
    // next statement empties `bytes`, which ends the loop.
    std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    const std::size_t tab = line.find('\t');
    // Both sides of the first tab must be non-empty: "hero<TAB>" and "<TAB>/data" are skipped.
    // Later tabs belong to the folder, and a repeated group keeps its last line.
    if (tab == std::string_view::npos || tab == 0 || tab + 1 == line.size()) continue;
    folders[std::string(line.substr(0, tab))] = std::string(line.substr(tab + 1));
  }
  return folders;
}

// The folder of a file chosen, for the next dialog of its kind. Keeping it is a convenience:
// a configuration folder that refuses it costs the user nothing else.
void RememberFolder(const FileKind& files, const std::string& chosen) {
  const std::string folder = Utf8FromPath(PathFromUtf8(chosen).parent_path());
  // A bare file name has no parent folder, and a line feed inside a folder would split its line
  // when ParseFolders reads it back.
  if (folder.empty() || folder.find('\n') != std::string::npos) return;
  LastFolders& folders = Folders();
  // A new group is inserted here with an empty folder, which can't equal the non-empty `folder`,
  // so a first choice is always stored. An unchanged folder returns before the file is rewritten.
  std::string& kept = folders.byGroup[std::string(GroupOf(files))];
  if (kept == folder) return;
  kept = folder;
  if (folders.file.empty()) return;
  std::string bytes;
  for (const auto& [group, path] : folders.byGroup) bytes += group + "\t" + path + "\n";
  WriteOwnFile(PathFromUtf8(folders.file), bytes);
}

}  // namespace

void UseLastFolders(std::string file, std::string firstFolder) {
  LastFolders& folders = Folders();
  folders.file = std::move(file);
  folders.firstFolder = std::move(firstFolder);
  // Cleared before the early return and the read, so folders of an earlier call don't survive when
  // `file` is empty or can't be read.
  folders.byGroup.clear();
  if (folders.file.empty()) return;
  if (auto bytes = ReadFileBytes(PathFromUtf8(folders.file))) folders.byGroup = ParseFolders(*bytes);
}

std::string StartFolder(const FileKind& files) {
  const LastFolders& folders = Folders();
  // A folder since removed (or a documents folder never made) leaves the choice to the next.
  auto exists = [](const std::string& folder) {
    // With an error_code, is_directory returns false for a folder it can't examine instead of
    // throwing, and the next candidate is tried.
    std::error_code error;
    return !folder.empty() && fs::is_directory(PathFromUtf8(folder), error);
  };
  auto found = folders.byGroup.find(GroupOf(files));
  if (found != folders.byGroup.end() && exists(found->second)) return found->second;
  return exists(folders.firstFolder) ? folders.firstFolder : std::string();
}

bool LoadChosenFile(const FileKind& files, const std::function<BodyReadResult(ByteReader&)>& read,
                    std::string* chosenPath) {
  auto path = tk::FileDialog({.open = true,
                              .filter = Shown(files.filter),
                              .defaultExtension = std::string(files.extension),
                              .folder = StartFolder(files),
                              .fileMustExist = true});
  if (!path) return false;
  RememberFolder(files, *path);
  if (!LoadFile(files, *path, read, false)) return false;
  // Set only after a successful load, so a cancel or a refused file leaves the caller's path as it
  // was.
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
                              .folder = StartFolder(files),
                              .proposedName = proposedName,
                              .overwritePrompt = true});
  if (!path) return false;
  RememberFolder(files, *path);
  if (!SaveToFile(*path, produce, faults)) return false;
  if (writtenPath) *writtenPath = *path;
  return true;
}

bool SaveToFile(const std::string& path,
                const std::function<std::variant<std::string, UnencodableText>()>& produce,
                const WriteFaults& faults) {
  // Runs before the write, so a text that can't be encoded leaves the old file untouched.
  auto bytes = produce();
  if (auto* error = std::get_if<UnencodableText>(&bytes)) {
    ShowError(UnencodableTextMessage(*error));
    return false;
  }
  switch (WriteFileAtomically(PathFromUtf8(path), std::get<std::string>(bytes), faults)) {
    case WriteResult::Ok:
      return true;
    // Counts as written although an error is shown, because the new content is already in place;
    // SaveChosenFile then reports the path too.
    case WriteResult::NotSurelyOnDisk:
      ShowError(NotSurelyOnDiskMessage(path));
      return true;
    case WriteResult::ReadOnly:
      ShowError(ReadOnlyFileMessage(path));
      return false;
    default:
      ShowError(WriteFailedMessage(path));
      return false;
  }
}

}  // namespace quelmar
