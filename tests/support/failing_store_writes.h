// Makes the key-value store's file refuse writes on demand, as a full disk
// does: while it is in place, every SQLite file opened afterwards goes through
// a file layer whose writes fail with SQLITE_FULL while failing() is set.
// One at a time; the usual file layer comes back when the object goes.
#pragma once

namespace testing_support {

class FailingStoreWrites final {
 public:
  FailingStoreWrites();
  ~FailingStoreWrites();
  FailingStoreWrites(const FailingStoreWrites&) = delete;
  FailingStoreWrites& operator=(const FailingStoreWrites&) = delete;

  void setFailing(bool failing);
  bool failing() const;
};

}  // namespace testing_support
