// The read side of core/FileIO.h on Windows, under the one reader of core/FileIO.cpp; the write
// side is FileWrite.cpp beside it. Paths reach Win32 as UTF-16, which std::filesystem::path
// holds natively here.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/FileIO.h"

namespace quelmar {
namespace {

class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  HANDLE get() const { return handle_; }
  HANDLE Release() {
    HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

}  // namespace

std::optional<OpenedFile> OpenedFile::Open(const std::filesystem::path& path,
                                           FileRead::Status& refused) {
  using Status = FileRead::Status;
  refused = Status::NotRegularFile;
  // A look before opening: a folder is never opened, and a device name opens no file at all.
  const std::wstring name = path.wstring();
  // The device namespace (\\.\pipe\..., \\.\COM1) holds no disk file.
  if (name.starts_with(L"\\\\.\\")) return std::nullopt;
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    refused = Status::CannotOpen;
    return std::nullopt;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;

  Handle file(::CreateFileW(name.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    refused = Status::CannotOpen;
    return std::nullopt;
  }
  // A console, a pipe or a device ("NUL", "COM1", "\\.\pipe\...") is not a disk file, and
  // something else may have taken the name since the first look.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info;
  if (!::GetFileInformationByHandle(file.get(), &info)) {
    refused = Status::CannotOpen;
    return std::nullopt;
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  const std::uint64_t size =
      (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  const std::int64_t changed = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) |
      info.ftLastWriteTime.dwLowDateTime);
  return OpenedFile(reinterpret_cast<std::intptr_t>(file.Release()), size, changed);
}

OpenedFile::~OpenedFile() {
  if (handle_ != kNoHandle) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::optional<std::size_t> OpenedFile::ReadAt(std::uint64_t offset, char* bytes,
                                              std::size_t count) const {
  std::size_t got = 0;
  while (got < count) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + got);
    at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - got, 1u << 30));
    DWORD n = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), bytes + got, chunk, &n, &at)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      return std::nullopt;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

std::filesystem::path LongPathName(const std::filesystem::path& path) {
  const std::wstring name = path.wstring();
  std::wstring spelled(MAX_PATH, L'\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    const DWORD length =
        ::GetLongPathNameW(name.c_str(), spelled.data(), static_cast<DWORD>(spelled.size()));
    if (length == 0) return path;
    if (length < spelled.size()) {
      spelled.resize(length);
      return std::filesystem::path(spelled);
    }
    spelled.assign(length, L'\0');  // the size it needs, with its terminator
  }
  return path;
}

}  // namespace quelmar
