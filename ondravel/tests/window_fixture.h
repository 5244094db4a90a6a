#pragma once

// The main window in a fresh program folder holding the program's data files, started past its
// start-up tick, its end counted instead of ending the test. Timers are ticked by hand.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/testing/program_folder_test.h"
#include "ondravel/ui/bx.h"
#include "ondravel/ui/form1.h"

namespace ondravel::testing {

// Lets a test look at the window while a question or box stands, then answers from the script.
class PeekingDialogs final : public platform::DialogSeam {
 public:
  PeekingDialogs(std::unique_ptr<platform::DialogSeam> inner, std::function<void()> peek)
      : inner_(std::move(inner)), peek_(std::move(peek)) {}
  platform::Answer Ask(const platform::Question& question, const std::function<platform::Answer()>& show) override {
    peek_();
    return inner_->Ask(question, show);
  }

 private:
  std::unique_ptr<platform::DialogSeam> inner_;
  std::function<void()> peek_;
};

class WindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Ondravel";
    ctx->ProductFile = "ondravel";
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  // Makes the window, counts its end instead of ending the test, passes the first turn of the event
  // loop and the start-up tick that builds the board.
  void StartWindow() {
    MakeWindow();
    form->Shell().FinishStartUp();
    form->Timer1_Timer();
  }

  void MakeWindow() {
    form = std::make_unique<Form1>(*ctx);
    form->Shell().SetQuitHandler([this] { ++quits; });
  }

  // Ticks the automatic player's timers until none runs or ticks have passed; the ticks used.
  int RunAutoTimers(int ticks = 200000) {
    int used = 0;
    while (used < ticks && (form->AutoTimer->isActive() || form->SlideTimer->isActive())) {
      if (form->SlideTimer->isActive()) form->SlideTimer_Timer();
      else form->AutoTimer_Timer();
      ++used;
    }
    return used;
  }

  void Click(Bx* button) {
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
  }

  // Lets any user read and write the program folder and its files, so that for an ordinary user
  // (platform::testing::AsOrdinaryUser) only the permissions a test then takes away hold.
  void OpenFolderToEveryone() const {
    namespace fs = std::filesystem;
    const fs::perms readWrite = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    fs::permissions(dir->path().toStdString(), fs::perms::all);
    for (const fs::directory_entry& file : fs::directory_iterator(dir->path().toStdString()))
      if (file.is_regular_file()) fs::permissions(file.path(), readWrite);
  }

  // The sounds played, without their folder.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& path : sounds->played) names.push_back(path.substr(path.find_last_of('/') + 1));
    return names;
  }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

}  // namespace ondravel::testing
