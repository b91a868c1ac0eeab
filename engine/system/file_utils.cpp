#include "engine/system/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/system/log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

bool isRegularFile(const std::string& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p.push_back('/');
  return p;
}

// Reads a whole file into bytes or text; false (and nothing) when it cannot be read.
template <typename Buffer>
bool readWhole(const std::string& path, Buffer& out) {
  out.clear();
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
    out.clear();
    return false;
  }
  return true;
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() {
  std::error_code ec;
  writablePath_ = withSlash((fs::current_path(ec) / "data").string());
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (front) searchPaths_.insert(searchPaths_.begin(), path);
  else searchPaths_.push_back(path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

void FileUtils::setAssetRoot(const std::string& root) { assetRoot_ = root; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  if (name[0] == '/') return isRegularFile(name) ? name : std::string();
  const std::string root = assetRoot_.empty() ? std::string() : withSlash(assetRoot_);
  for (const std::string& sp : searchPaths_) {
    std::string dir = sp.empty() || sp[0] == '/' ? withSlash(sp) : root + withSlash(sp);
    std::string candidate = dir + name;
    if (isRegularFile(candidate)) return candidate;
  }
  if (isRegularFile(root + name)) return root + name;
  if (!root.empty() && isRegularFile(name)) return name;
  return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::getDataFromFile(const std::string& name, std::vector<std::uint8_t>& out) const {
  return readWhole(fullPathForFilename(name), out);
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::vector<std::uint8_t> out;
  getDataFromFile(name, out);
  return out;
}

bool FileUtils::getStringFromFile(const std::string& name, std::string& out) const {
  return readWhole(fullPathForFilename(name), out);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::string text;
  getStringFromFile(name, text);
  return text;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
  if (path.empty()) return false;
  fs::path target = path[0] == '/' ? fs::path(path) : fs::path(writablePath_) / path;
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path tmp = target;
  tmp += ".tmp";
  // The bytes reach the disk before the rename, so a crash leaves the old file or the new one, never a torn one.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ENGINE_LOG_WARN("cannot write %s", target.c_str());
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ENGINE_LOG_WARN("cannot write %s", target.c_str());
    fs::remove(tmp, ec);
    return false;
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    ENGINE_LOG_WARN("cannot replace %s: %s", target.c_str(), ec.message().c_str());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

void FileUtils::setWritablePath(const std::string& path) {
  writablePath_ = withSlash(path);
  std::error_code ec;
  fs::create_directories(writablePath_, ec);
}

}  // namespace engine
