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
  struct stat info {};
  return !p.empty() && ::stat(p.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withSlash(std::string p) {
  if (!p.empty() && p.back() != '/') p.push_back('/');
  return p;
}

enum class ReadResult { Read, NoFile, Unreadable };

// Reads a whole file into bytes or text: the size from the open file, then one
// read into a buffer of that size (more only when a read comes back short).
// Nothing in the buffer unless it was read. NoFile where no regular file is;
// Unreadable for one that is there but cannot be read.
template <typename Buffer>
ReadResult readWholeFile(const std::string& path, Buffer& out) {
  out.clear();
  if (path.empty()) return ReadResult::NoFile;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::NoFile;
    return isRegularFile(path) ? ReadResult::Unreadable : ReadResult::NoFile;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ReadResult::NoFile;
  }
  bool ok = true;
  {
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
  return ok ? ReadResult::Read : ReadResult::Unreadable;
}

template <typename Buffer>
bool readWhole(const std::string& path, Buffer& out) {
  return readWholeFile(path, out) == ReadResult::Read;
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
  if (front)
    searchPaths_.insert(searchPaths_.begin(), path);
  else
    searchPaths_.push_back(path);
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
  kept_.clear();
  ++clearings_;
}

void FileUtils::forget(const std::string& name) const {
  // The content's bytes stay in kept_ until it starts over.
  const std::lock_guard<std::mutex> lock(cacheMutex_);
  fullPaths_.erase(name);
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

template <typename Visit>
void FileUtils::forEachCandidate(const std::string& name, const Visit& visit) const {
  if (name.empty()) return;
  if (name[0] == '/') {
    visit(name);
    return;
  }
  const std::string root = assetRoot_.empty() ? std::string() : withSlash(assetRoot_);
  for (const std::string& sp : searchPaths_) {
    std::string candidate = sp.empty() || sp[0] == '/' ? withSlash(sp) : root + withSlash(sp);
    candidate += name;
    if (visit(std::move(candidate))) return;
  }
  if (visit(root + name)) return;
  if (!root.empty()) visit(name);
}

std::string FileUtils::lookUp(const std::string& name) const {
  std::string found;
  forEachCandidate(name, [&found](std::string candidate) {
    if (!isRegularFile(candidate)) return false;
    found = std::move(candidate);
    return true;
  });
  return found;
}

// The read is the look-up: a place without the file fails its open as a look-up
// fails, and the place with it is read at once instead of looked at first.
template <typename Buffer>
std::string FileUtils::lookUpAndRead(const std::string& name, Buffer& out) const {
  std::string found;
  out.clear();
  forEachCandidate(name, [&](std::string candidate) {
    const ReadResult result = readWholeFile(candidate, out);
    if (result == ReadResult::NoFile) return false;
    // A file that is there but does not read ends the look-up, as it would the path's.
    if (result == ReadResult::Read) found = std::move(candidate);
    return true;
  });
  return found;
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

// A remembered path whose file no longer reads is forgotten and the name looked up anew.
template <typename Buffer>
bool FileUtils::readThroughCache(const std::string& name, Buffer& out) const {
  std::string found;
  {
    const std::lock_guard<std::mutex> lock(cacheMutex_);
    const auto known = fullPaths_.find(name);
    if (known != fullPaths_.end()) found = known->second.path;
  }
  bool read = !found.empty() && readWhole(found, out);
  if (!read) {
    if (!found.empty()) forget(name);
    found = lookUpAndRead(name, out);
    read = !found.empty();
    if (read) {
      const std::lock_guard<std::mutex> lock(cacheMutex_);
      fullPaths_.try_emplace(name, Found{found});
    }
  }
  if (!read) {
    out.clear();
    return false;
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
      out.assign(kept_, found->second.contentStart, found->second.contentSize);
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
  if (kept_.size() + out.size() > kMaxKeptBytes) {
    // Full: the kept contents start over, so the files read lately are the ones kept.
    for (auto& [keptName, entry] : fullPaths_) entry.hasContent = false;
    kept_.clear();
  }
  found->second.hasContent = true;
  found->second.contentStart = kept_.size();
  found->second.contentSize = out.size();
  kept_.append(out);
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
