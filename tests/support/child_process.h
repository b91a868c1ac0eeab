// A forked child process for tests that kill a writer or drop its rights: the
// child runs a body that reports to the parent through a pipe and then ends;
// the parent reads the reports, may kill it, and reaps it. A child still
// running when the object goes is killed.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace testing_support {

class ChildProcess final {
 public:
  // What the child runs; it reports with report(). The child's exit status is
  // 0 after the body, 1 when a report could not be written.
  using Body = std::function<void(ChildProcess& self)>;
  explicit ChildProcess(const Body& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // In the child: sends bytes to the parent.
  void report(const void* data, std::size_t size);
  void report(const std::string& text) { report(text.data(), text.size()); }
  // In the parent: reads exactly size bytes; false once the child is gone.
  bool read(void* data, std::size_t size);
  // Everything until the child ends.
  std::string readAll();
  void kill();
  // Reaps the child and gives its waitpid status.
  int wait();

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
  int writeFd_ = -1;
  int status_ = 0;
  bool reaped_ = false;
};

}  // namespace testing_support
