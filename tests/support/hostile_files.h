#pragma once
// Files that are not what a reader expects: a named pipe no one writes to, links to devices and to
// files that cannot be read, a folder, a link that loops. Each reader must answer every one of them
// at once with a message that names the file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ritmo::test {

struct HostileFile {
  const char* label;
  bool unreadable;   // there, but cannot be opened or read (as opposed to not being a file at all)
  const char* why;   // what the message says
  void (*make)(const std::filesystem::path& at);
};

inline const std::vector<HostileFile>& hostile_files() {
  static const std::vector<HostileFile> files = {
      {"named pipe", false, "it is a named pipe, not a regular file",
       [](const std::filesystem::path& at) {
         if (::mkfifo(at.c_str(), 0600) != 0) std::abort();
       }},
      {"link to /dev/zero", false, "it is a character device, not a regular file",
       [](const std::filesystem::path& at) { std::filesystem::create_symlink("/dev/zero", at); }},
      {"folder", false, "it is a folder, not a regular file",
       [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
      // A regular file by its mode whose reads fail.
      {"link to /proc/self/mem", true, "Input/output error",
       [](const std::filesystem::path& at) { std::filesystem::create_symlink("/proc/self/mem", at); }},
      {"link to itself", true, "Too many levels of symbolic links",
       [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.filename(), at); }},
  };
  return files;
}

}  // namespace ritmo::test
