/*
 * Forks in the constructor and joins the two processes by a one-way pipe, child to parent. Each
 * side closes the end it does not use; if the parent kept its write end open, read() and readAll()
 * would never see the end of the stream.
 */
#include "tests/support/child_process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ChildProcess::ChildProcess(const Body& body) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    // pid_ stays negative, so started() is false and kill() and wait() do nothing.
    return;
  }
  if (pid_ == 0) {
    ::close(fds[0]);
    writeFd_ = fds[1];
    body(*this);
    // Ends the child here, so it never returns into the test code, and skips the exit handlers and
    // stream buffers copied from the parent.
    _exit(0);
  }
  ::close(fds[1]);
  readFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (started() && !reaped_) {
    kill();
    wait();
  }
  if (readFd_ >= 0) ::close(readFd_);
}

void ChildProcess::report(const void* data, std::size_t size) {
  if (::write(writeFd_, data, size) != static_cast<ssize_t>(size)) _exit(1);
}

bool ChildProcess::read(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    // A pipe may deliver fewer bytes than asked: a request for 8 can arrive as 3 and then 5.
    const ssize_t n = ::read(readFd_, bytes, size);
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string ChildProcess::readAll() {
  std::string all;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(readFd_, buffer, sizeof buffer)) > 0) all.append(buffer, static_cast<std::size_t>(n));
  return all;
}

void ChildProcess::kill() {
  // Once reaped, the process id may belong to another process, so it must not be signalled.
  if (started() && !reaped_) ::kill(pid_, SIGKILL);
}

int ChildProcess::wait() {
  // waitpid works once per child; later calls return the stored status.
  if (started() && !reaped_) {
    waitpid(pid_, &status_, 0);
    reaped_ = true;
  }
  return status_;
}

}  // namespace testing_support
