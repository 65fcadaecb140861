/*
 * Gives a test a real directory on disk and whole-file helpers that throw when a file cannot be
 * opened, so a broken set-up shows as an exception and not as a puzzling result. The folder's
 * lifetime is that of the TempFolder object, so it must outlive whatever uses its paths.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavimar::testing {

// A folder of its own for one test, removed with everything in it when the test ends.
class TempFolder {
 public:
  TempFolder() {
    // mkdtemp writes the unique name over the six X's in place, so the pattern must be a
    // modifiable string and is read back only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavimar5-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a test folder");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    // A test may have taken away its own rights to the folder; the owner needs them back before
    // the contents can be removed. The error_code overloads report failures without throwing, as a
    // destructor should.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  // Only joins the name to the folder; nothing is created.
  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write the test file " + path);
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the test file " + path);
  // Stream buffer iterators hand over the raw characters, so bytes that look like blanks are not
  // skipped.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tavimar::testing
