// File access through search paths, as the game's asset reads need it: names
// resolve against the search paths in order, then as given; writes go to the
// writable folder. One instance per process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// The folder part of a path with its trailing '/' ("ui/sheet.plist" gives "ui/"); "" for a bare name.
std::string folderOf(const std::string& path);

class FileUtils final {
 public:
  static FileUtils* getInstance();

  // Appends a search path behind the existing ones, or puts it in front.
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // Where relative search paths are rooted (the asset folder); "" means the working directory.
  void setAssetRoot(const std::string& root);
  const std::string& getAssetRoot() const { return assetRoot_; }

  // Full path of a name through the search paths; empty when it is nowhere.
  // A found path is remembered, so a name is looked up in the folders once; the
  // memory is cleared when the search paths, the asset root or the writable
  // folder change, by a write, a removal and by purgeCachedEntries. A remembered
  // file that no longer reads is looked up again.
  std::string fullPathForFilename(const std::string& name) const;
  void purgeCachedEntries();
  // Counts the clearings of the found paths, so that a reader keeping what it
  // made from files (parsed layouts) drops it when the count moves.
  std::uint64_t clearingCount() const;
  bool isFileExist(const std::string& name) const;

  // Reads a whole file with one sized read into the buffer. A missing file gives
  // empty bytes and false; an empty file gives empty bytes and true.
  bool getDataFromFile(const std::string& name, std::vector<std::uint8_t>& out) const;
  std::vector<std::uint8_t> getDataFromFile(const std::string& name) const;
  // The same as text; the second form gives "" for a missing file too.
  bool getStringFromFile(const std::string& name, std::string& out) const;
  std::string getStringFromFile(const std::string& name) const;
  // Reads a packaged file the game never changes while it runs (a level file) as
  // getStringFromFile does, and keeps its content with its found path, so that
  // the next read of the name costs no file access at all. Kept contents go when
  // the found paths are cleared; a change made outside the game is seen after that.
  bool getPackagedStringFromFile(const std::string& name, std::string& out) const;

  // Writes a string to a file, replacing it atomically (temporary file, then rename).
  // A relative path lands in the writable folder.
  bool writeStringToFile(const std::string& data, const std::string& path) const;
  // Removes a file (a relative path in the writable folder); false when there was none to remove.
  bool removeFile(const std::string& path) const;

  // A change that every file read goes through, given the file's full path:
  // a host reading plain asset sources enciphers them as the game expects.
  // An empty function removes it.
  using ReadFilter = std::function<void(const std::string& fullPath, std::string& bytes)>;
  void setReadFilter(ReadFilter filter);

  // The writable folder, with a trailing '/'. Created on set.
  std::string getWritablePath() const { return writablePath_; }
  void setWritablePath(const std::string& path);

 private:
  FileUtils();
  // A found full path, and where the content kept for a packaged file lies in kept_.
  struct Found {
    std::string path;
    bool hasContent = false;
    std::size_t contentStart = 0;
    std::size_t contentSize = 0;
  };
  // The kept contents stay below this in all; a file larger than a quarter of it is never kept.
  static constexpr std::size_t kMaxKeptBytes = 4 * 1024 * 1024;

  // Hands each place a name may be found at to visit, in order, until visit returns true.
  template <typename Visit>
  void forEachCandidate(const std::string& name, const Visit& visit) const;
  std::string lookUp(const std::string& name) const;
  // Looks the name up by reading each place in turn; the found path, or empty.
  template <typename Buffer>
  std::string lookUpAndRead(const std::string& name, Buffer& out) const;
  void forget(const std::string& name) const;
  void forgetAll() const;
  template <typename Buffer>
  bool readThroughCache(const std::string& name, Buffer& out) const;

  std::vector<std::string> searchPaths_;
  std::string assetRoot_;
  ReadFilter readFilter_;
  std::string writablePath_;
  // Found full paths by name; reads may come from more than one thread.
  mutable std::mutex cacheMutex_;
  mutable std::unordered_map<std::string, Found> fullPaths_;
  // The kept contents one after the other. Emptied, not freed, when the found
  // paths are cleared, so that reading the files again allocates nothing.
  mutable std::string kept_;
  // Counts the clearings, so that a content read before one is not kept after it.
  mutable std::uint64_t clearings_ = 0;
};

}  // namespace engine
