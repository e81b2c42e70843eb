/*
 * Gives a test a folder of its own to write files into, and a way to read a file back whole. The
 * folder itself is left to ScratchFolder, so paths into it are good only while the ScratchDir
 * lives.
 */
#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../tools/reliability/scratch_folder.h"

namespace ritmo::test {

class ScratchDir : public ScratchFolder {
 public:
  ScratchDir() : ScratchFolder("ritmo-test-") {}

  std::filesystem::path operator/(const std::string& name) const { return path() / name; }

  std::filesystem::path write(const std::string& name, const std::string& text) const {
    return write_at(path() / name, text);
  }

  static std::filesystem::path write_at(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed before its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
};

inline std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace ritmo::test
