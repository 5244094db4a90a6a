#pragma once

// Helpers for tests that write files.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

// While it lives, no file of this process may grow beyond limit bytes, so a longer write fails
// with EFBIG as on a full disk; this works for any user, root included.
class FailingWrites {
 public:
  explicit FailingWrites(rlim_t limit = 8) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FailingWrites() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

// While it lives, the process acts as an ordinary user (nobody), for whom file permissions hold:
// root may write any file. Root comes back at its end; the saved ids stay root's so that it can.
// For any other user nothing changes. In a death test's child it may simply be left to the exit.
class AsOrdinaryUser {
 public:
  static constexpr unsigned kNobody = 65534;

  AsOrdinaryUser() {
    if (::geteuid() != 0) return;
    groups_.resize(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
    groups_.resize(static_cast<std::size_t>(
        std::max(0, ::getgroups(static_cast<int>(groups_.size()), groups_.data()))));
    active_ = ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, 0) == 0 &&
              ::setresuid(kNobody, kNobody, 0) == 0;
    EXPECT_TRUE(active_) << "cannot act as an ordinary user";
  }
  ~AsOrdinaryUser() {
    if (!active_) return;
    EXPECT_EQ(::setresuid(0, 0, 0), 0);
    EXPECT_EQ(::setresgid(0, 0, 0), 0);
    EXPECT_EQ(::setgroups(groups_.size(), groups_.data()), 0);
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

  // Whether the process now runs as root no longer (or never did).
  bool active() const { return active_ || ::geteuid() != 0; }

 private:
  std::vector<gid_t> groups_;
  bool active_ = false;
};

// Runs each program in a process of its own, all of them let go at the same moment, as copies of a
// program run side by side; each must return true.
inline void RunAtOnce(const std::vector<std::function<bool()>>& programs) {
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> running;
  for (const std::function<bool()>& program : programs) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      // The read ends when the pipe is shut, which lets every program go at once.
      char go = 0;
      std::_Exit(::read(start[0], &go, 1) == 0 && program() ? 0 : 1);
    }
    EXPECT_GT(pid, 0) << "cannot start a process";
    if (pid > 0) running.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (std::size_t i = 0; i < running.size(); ++i) {
    int status = 0;
    EXPECT_EQ(::waitpid(running[i], &status, 0), running[i]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "program " << i << " failed";
  }
}

// Another program changing a file, in a process of its own: it holds the file's exclusive lock
// from its start until Release, then writes contents in the file's place through the descriptor
// that holds the lock, where given, and ends, which lets the lock go.
class OtherProgramsChange {
 public:
  explicit OtherProgramsChange(const std::string& path, std::optional<std::string> contents = std::nullopt) {
    int held[2];
    if (::pipe(held) != 0 || ::pipe(go_) != 0) {
      ADD_FAILURE() << "cannot make a pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(held[0]);
      ::close(go_[1]);
      const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
      bool ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(held[1], "h", 1) == 1;
      char go = 0;
      ok = ok && ::read(go_[0], &go, 1) == 1;
      if (ok && contents) {
        ok = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, contents->data(), contents->size(), 0) ==
                                            static_cast<ssize_t>(contents->size());
      }
      std::_Exit(ok ? 0 : 1);
    }
    ::close(held[1]);
    ::close(go_[0]);
    char h = 0;
    EXPECT_EQ(::read(held[0], &h, 1), 1) << "the other program took no lock";
    ::close(held[0]);
  }
  ~OtherProgramsChange() {
    if (pid_ > 0) {
      EXPECT_TRUE(Ended());
    }
  }
  OtherProgramsChange(const OtherProgramsChange&) = delete;
  OtherProgramsChange& operator=(const OtherProgramsChange&) = delete;

  // Lets it make its change and end; at once, so that a watch of a call may do it.
  void Release() {
    if (go_[1] < 0) return;
    if (::write(go_[1], "g", 1) != 1) ADD_FAILURE() << "cannot let the other program go on";
    ::close(go_[1]);
    go_[1] = -1;
  }

  // Lets it go on and waits for its end; whether it held the lock and made its change.
  bool Ended() {
    Release();
    int status = 0;
    const bool ended = ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

 private:
  pid_t pid_ = -1;
  int go_[2] = {-1, -1};
};

// Gives each test an empty folder of its own, removed after it.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("suite-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

}  // namespace platform::testing
