#pragma once

// Helpers for tests that write files.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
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
