// FileReplacement's system calls on Windows. Paths go to the wide-character functions, so that a
// folder named "Ελληνικά" or "Übungen" works whatever the system's code page; files are written
// with WriteFile, which never translates line ends.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>

#include "logic/base/file_replace_system.h"

namespace orvane::file_system {
namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

// The failures a user meets in the words the program uses on every system; anything else in the
// system's own words, without the closing full stop (the program's message adds its own).
std::string Reason(DWORD code) {
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "Permission denied";
    case ERROR_WRITE_PROTECT:
      return "Read-only file system";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "No space left on device";
    case ERROR_FILENAME_EXCED_RANGE:
      return "File name too long";
    default:
      break;
  }
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length > 0 ? Utf8(text, static_cast<int>(length)) : std::string();
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "system error " + std::to_string(code) : reason;
}

std::string LastReason() {
  return Reason(GetLastError());
}

HANDLE Handle(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

// ".name.XXXXXX" beside the file; both separators count.
std::string TemporaryName(const std::string& path, std::uint64_t unique) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string suffix;
  for (int i = 0; i < 6; ++i) {
    suffix += kLetters[unique % 62];
    unique /= 62;
  }
  return folder + "." + name + "." + suffix;
}

}  // namespace

std::string CreateTemporaryBeside(const std::string& path, FileHandle& file,
                                  std::string& temp_path) {
  // Names to try: the process, the time and a running count, so that two saves never collide.
  static std::atomic<std::uint64_t> count{0};
  const std::uint64_t base =
      (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32) ^ GetTickCount64() * 2654435761u;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryName(path, base + count++ * 7919u);
    // Created new, so that nothing already there is ever opened; shared with no one while it is
    // written. The folder's permissions apply, as they would to a file saved there.
    const HANDLE handle = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
      file = reinterpret_cast<FileHandle>(handle);
      temp_path = name;
      return "";
    }
    const DWORD code = GetLastError();
    if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return Reason(code);
  }
  return Reason(ERROR_FILE_EXISTS);
}

std::string WriteAll(FileHandle file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!WriteFile(Handle(file), bytes.data(), chunk, &written, nullptr)) return LastReason();
    if (written == 0) return Reason(ERROR_DISK_FULL);
    bytes.remove_prefix(written);
  }
  return "";
}

std::string SyncAndClose(FileHandle file) {
  if (!FlushFileBuffers(Handle(file))) {
    const std::string reason = LastReason();
    CloseHandle(Handle(file));
    return reason;
  }
  return CloseHandle(Handle(file)) ? "" : LastReason();
}

void CloseQuietly(FileHandle file) {
  CloseHandle(Handle(file));
}

std::string MoveOver(const std::string& from, const std::string& to) {
  const std::wstring target = Wide(to);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    // A folder where the file should go: Windows itself would only say "access denied".
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "Is a directory";
    // A file the user marked read-only stays as it is (asked here, since not every file system
    // refuses the move itself).
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return Reason(ERROR_ACCESS_DENIED);
  }
  // A file open in another program that shares it with no one is refused and stays as it was.
  return MoveFileExW(Wide(from).c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? ""
             : LastReason();
}

void RemoveQuietly(const std::string& path) {
  DeleteFileW(Wide(path).c_str());
}

}  // namespace orvane::file_system

#endif  // _WIN32
