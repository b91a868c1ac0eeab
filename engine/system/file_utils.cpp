#include "engine/system/file_utils.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

// Reads a whole file into bytes or text: the size from the open file, then one
// read into a buffer of that size (more only when a read comes back short).
// False, and nothing, when it cannot be read.
template <typename Buffer>
bool readWhole(const std::string& path, Buffer& out) {
  out.clear();
  if (path.empty()) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (ok) {
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + done, out.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // The file shrank while read (end of file) or the read failed.
        ok = n == 0;
        break;
      }
      done += static_cast<std::size_t>(n);
    }
    out.resize(ok ? done : 0);
  }
  ::close(fd);
  return ok;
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
  purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_ = paths;
  purgeCachedEntries();
}

void FileUtils::setAssetRoot(const std::string& root) {
  assetRoot_ = root;
  purgeCachedEntries();
}

void FileUtils::purgeCachedEntries() { forgetAll(); }

std::uint64_t FileUtils::clearingCount() const {
  const std::lock_guard<std::mutex> lock(cacheMutex_);
  return clearings_;
}

void FileUtils::forgetAll() const {
  const std::lock_guard<std::mutex> lock(cacheMutex_);
  fullPaths_.clear();
  keptBytes_ = 0;
  ++clearings_;
}

void FileUtils::forget(const std::string& name) const {
  const std::lock_guard<std::mutex> lock(cacheMutex_);
  const auto found = fullPaths_.find(name);
  if (found == fullPaths_.end()) return;
  keptBytes_ -= found->second.content.size();
  fullPaths_.erase(found);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  {
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    const auto found = fullPaths_.find(name);
    if (found != fullPaths_.end()) return found->second.path;
  }
  std::string path = lookUp(name);
  if (!path.empty()) {
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    fullPaths_.try_emplace(name, Found{path, false, {}});
  }
  return path;
}

std::string FileUtils::lookUp(const std::string& name) const {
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

// A remembered path whose file no longer reads is forgotten and the name looked up anew.
template <typename Buffer>
bool FileUtils::readThroughCache(const std::string& name, Buffer& out) const {
  const std::string path = fullPathForFilename(name);
  if (path.empty()) {
    out.clear();
    return false;
  }
  std::string found = path;
  bool read = readWhole(path, out);
  if (!read) {
    forget(name);
    found = fullPathForFilename(name);
    read = readWhole(found, out);
  }
  if (read && readFilter_) {
    std::string bytes(out.begin(), out.end());
    readFilter_(found, bytes);
    out.assign(bytes.begin(), bytes.end());
  }
  return read;
}

void FileUtils::setReadFilter(ReadFilter filter) {
  readFilter_ = std::move(filter);
  // Kept contents were read without the new filter.
  forgetAll();
}

bool FileUtils::getDataFromFile(const std::string& name, std::vector<std::uint8_t>& out) const {
  return readThroughCache(name, out);
}

std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
  std::vector<std::uint8_t> out;
  getDataFromFile(name, out);
  return out;
}

bool FileUtils::getStringFromFile(const std::string& name, std::string& out) const {
  return readThroughCache(name, out);
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::string text;
  getStringFromFile(name, text);
  return text;
}

bool FileUtils::getPackagedStringFromFile(const std::string& name, std::string& out) const {
  std::uint64_t clearings = 0;
  {
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    const auto found = fullPaths_.find(name);
    if (found != fullPaths_.end() && found->second.hasContent) {
      out.assign(found->second.content);
      return true;
    }
    clearings = clearings_;
  }
  if (!readThroughCache(name, out)) return false;
  if (out.size() > kMaxKeptBytes / 4) return true;
  const std::lock_guard<std::mutex> lock(cacheMutex_);
  const auto found = fullPaths_.find(name);
  // A clearing during the read may have come from a change of this very file.
  if (clearings != clearings_ || found == fullPaths_.end() || found->second.hasContent) return true;
  if (keptBytes_ + out.size() > kMaxKeptBytes) {
    // Full: the kept contents start over, so the files read lately are the ones kept.
    for (auto& [keptName, entry] : fullPaths_) {
      entry.hasContent = false;
      std::string().swap(entry.content);
    }
    keptBytes_ = 0;
  }
  found->second.hasContent = true;
  found->second.content = out;
  keptBytes_ += out.size();
  return true;
}

bool FileUtils::removeFile(const std::string& path) const {
  if (path.empty()) return false;
  const fs::path target = path[0] == '/' ? fs::path(path) : fs::path(writablePath_) / path;
  std::error_code ec;
  const bool removed = fs::remove(target, ec);
  // A name may have been found at the removed file, or kept with its content.
  forgetAll();
  return removed;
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
  // The new file may now be found through an earlier search path than a remembered one.
  forgetAll();
  if (ec) {
    ENGINE_LOG_WARN("cannot replace %s: %s", target.c_str(), ec.message().c_str());
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

void FileUtils::setWritablePath(const std::string& path) {
  // Made absolute here, once: a relative folder would be joined again to every
  // relative name written below it.
  std::error_code ec;
  writablePath_ = path.empty() ? std::string() : withSlash(fs::absolute(path, ec).lexically_normal().string());
  if (ec) writablePath_ = withSlash(path);
  fs::create_directories(writablePath_, ec);
  // A search path may name the writable folder: what was found there is looked up anew.
  forgetAll();
}

}  // namespace engine
