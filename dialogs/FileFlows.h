#pragma once
// The file flows every window shares: ask for a file and read a body from it, refusing a
// damaged one with its message; ask where to save and write atomically, telling every failure.
// Dialogs call these instead of talking to the file dialog and the disk themselves.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/ByteIO.h"
#include "core/FileIO.h"

namespace quelmar {

// What the program asks and says about one kind of file. The texts are the Slovak originals,
// marked with N_() where the kind is declared and shown through _().
struct FileKind {
  std::string_view filter;        // "Súbor s rasou (*.race)|*.race||"
  std::string_view extension;     // without the dot
  std::string_view wrongVersion;  // the message before the version text found
  std::string_view what;          // "s rasou", "s povolaním": completes the damaged-file message
  // The kinds whose bodies a file of this kind carries, for the version message of one of them.
  std::vector<const FileKind*> embedded = {};
  // The kinds that share where their file dialogs start; empty: the extension names it.
  std::string_view folderGroup = {};
};

// The group of the kinds a sheet is exported as: one folder for all of them.
inline constexpr std::string_view kExportFolders = "export";

// The file dialogs of each kind start in the folder last chosen for that kind, the first time
// in `firstFolder`; `file` keeps them between runs (empty: for this run only). Without a call
// they start where the system's dialog starts.
void UseLastFolders(std::string file, std::string firstFolder);
// Where the next file dialog of this kind starts (empty: the system's choice).
std::string StartFolder(const FileKind& files);

// Error message box with the program's caption.
void ShowError(const std::string& text);

// `what` is the kind's phrase as declared; it is translated here.
std::string DamagedFileMessage(const std::string& path, std::string_view what);
// A folder, FIFO or device chosen as a file; nothing was read from it.
std::string NotRegularFileMessage(const std::string& path);
std::string UnencodableTextMessage(const std::string& text);
// The message for either reason a text cannot be written; a long text is shown by its start.
std::string UnencodableTextMessage(const UnencodableText& error);
std::string WriteFailedMessage(const std::string& path);
// The target is read-only and was left as it was.
std::string ReadOnlyFileMessage(const std::string& path);
// The new content took the old one's place, but the disk did not confirm it.
std::string NotSurelyOnDiskMessage(const std::string& path);
std::string UnreadableFileMessage(const std::string& path);

// Asks for an existing file and reads it with `read`. False after a cancel, a file that cannot
// be read, or a refused body, whose message has then been shown. `chosenPath`, when given,
// gets the path of a file read. Only a regular file is
// read; of one above kMaxReadBytes the reader gets only the version field, so it is told as of
// a wrong version or as damaged.
bool LoadChosenFile(const FileKind& files, const std::function<BodyReadResult(ByteReader&)>& read,
                    std::string* chosenPath = nullptr);

// Reads a body from a file the user named without a file dialog (on the command line): as
// LoadChosenFile, except that a file that cannot be read is told too, since nothing has shown
// the user that it exists.
bool LoadNamedFile(const FileKind& files, const std::string& path,
                   const std::function<BodyReadResult(ByteReader&)>& read);

// Asks where to save under the proposed name and writes the bytes `produce` gives, through a
// temporary file and a rename. A user who chose a file and got none would believe it saved, so
// every failure is told. True when the file was written (even if not surely on disk yet).
// `faults` lets tests make a step of the write fail; `writtenPath`, when given, gets the path
// of a file written.
bool SaveChosenFile(const FileKind& files, const std::string& proposedName,
                    const std::function<std::variant<std::string, UnencodableText>()>& produce,
                    const WriteFaults& faults = {}, std::string* writtenPath = nullptr);

// Writes the bytes `produce` gives over the file at `path`, as SaveChosenFile does once a
// file is chosen, without asking; every failure is told and keeps the old file.
bool SaveToFile(const std::string& path,
                const std::function<std::variant<std::string, UnencodableText>()>& produce,
                const WriteFaults& faults = {});

}  // namespace quelmar
