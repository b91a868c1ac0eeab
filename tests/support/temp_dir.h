// A fresh folder under the system's temporary directory for one test, removed
// with everything in it when the object goes. Tests own their TempDir by value.
#pragma once

#include <string>

namespace testing_support {

class TempDir final {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const;
  // Writes bytes to path()/name, creating folders on the way.
  void write(const std::string& name, const std::string& bytes) const;
  // The whole content of path()/name; empty when it is missing.
  std::string read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace testing_support
