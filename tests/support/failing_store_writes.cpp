/*
 * Registers a copy of SQLite's default VFS, with its own open function, as the new default. That
 * function lets the real VFS open the file and then swaps the file's method table for a copy whose
 * write checks a shared flag. Other file operations go straight to the real methods.
 */
#include "tests/support/failing_store_writes.h"

#include <sqlite3.h>

#include <atomic>
#include <map>
#include <mutex>

namespace testing_support {
namespace {

// Read at each write, so a change also reaches files that are already open through this layer.
std::atomic<bool> gFailing{false};
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gFailingVfs;

// Each file keeps the real layer's methods but for the write; the copies are
// kept per real method table, which the write looks its real one up in.
std::mutex gMethodsMutex;
// Open files point into this map, and std::map keeps its elements in place as it grows. Entries
// are not removed, so a file still open after the object goes keeps a valid table.
std::map<const sqlite3_io_methods*, sqlite3_io_methods> gCopies;
std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> gRealOf;

int failingWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  const sqlite3_io_methods* real = nullptr;
  {
    std::lock_guard<std::mutex> lock(gMethodsMutex);
    // The file's table is the copy by now, so it serves as the key to the real one.
    real = gRealOf.at(file->pMethods);
  }
  if (gFailing.load()) return SQLITE_FULL;
  return real->xWrite(file, data, amount, offset);
}

int failingOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const int rc = gReal->xOpen(gReal, name, file, flags, outFlags);
  // A file without a method table has nothing to copy or to close, so the result is passed on as
  // it is.
  if (rc != SQLITE_OK || !file->pMethods) return rc;
  std::lock_guard<std::mutex> lock(gMethodsMutex);
  // Files that share a real table share one copy; a second open finds the existing entry and adds
  // nothing.
  auto [copy, added] = gCopies.try_emplace(file->pMethods, *file->pMethods);
  if (added) {
    copy->second.xWrite = failingWrite;
    gRealOf[&copy->second] = file->pMethods;
  }
  file->pMethods = &copy->second;
  return rc;
}

}  // namespace

FailingStoreWrites::FailingStoreWrites() {
  gReal = sqlite3_vfs_find(nullptr);
  gFailingVfs = *gReal;
  gFailingVfs.zName = "quillow-failing-writes";
  gFailingVfs.pNext = nullptr;
  gFailingVfs.xOpen = failingOpen;
  gFailing = false;
  // The 1 makes this VFS the default, which is what opens that name no VFS use.
  sqlite3_vfs_register(&gFailingVfs, 1);
}

FailingStoreWrites::~FailingStoreWrites() {
  sqlite3_vfs_unregister(&gFailingVfs);
  sqlite3_vfs_register(gReal, 1);
  // Files opened through the layer keep their copied table, so clearing the flag lets their writes
  // succeed again.
  gFailing = false;
}

void FailingStoreWrites::setFailing(bool failing) { gFailing = failing; }

bool FailingStoreWrites::failing() const { return gFailing.load(); }

}  // namespace testing_support
