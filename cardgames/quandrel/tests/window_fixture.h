#pragma once

// The main window in a fresh program folder: a configuration file written beforehand (sound on,
// unless a test writes its own or none), each wait of a slide ended on its first tick, and the end
// of the program counted instead of ending the test.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/testing/program_folder_test.h"
#include "numberdeck/config_file.h"
#include "platform/core/testing/fixed_clock.h"
#include "quandrel/ui/form1.h"

namespace quandrel::testing {

class WindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Quandrel";
    ctx->ProductFile = "quandrel";
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  // The settings the window tests start with: those of a new file, with the sound on so that the
  // tests hear what the window plays.
  static numberdeck::CfgSettings SoundOnSettings() {
    numberdeck::CfgSettings s;
    s.SoundOn = 1;
    return s;
  }

  void WriteCfg(const numberdeck::CfgSettings& settings, const std::string& productFile = "quandrel") {
    WriteFile(numberdeck::CfgFileName(productFile), numberdeck::CfgFile().Format(settings, platform::testing::FixedTime()));
  }

  // Makes the main window (which runs its start-up); show also shows it and takes the re-layout
  // that its first size asks for.
  void StartWindow(const std::string& productFile = "quandrel", bool show = false) {
    ctx->ProductFile = productFile;
    form = std::make_unique<Form1>(*ctx);
    form->SetWaitPump([this] {
      ++waits;
      if (duringWait) duringWait();
      form->Timer2_Timer();
    });
    form->Shell().SetQuitHandler([this] { ++quits; });
    // The first turn of the event loop, which lays the buttons out.
    form->Shell().FinishStartUp();
    if (show) ShowWindow();
  }

  void ShowWindow() {
    form->show();
    if (form->Timer3->isActive()) form->Timer3_Timer();
  }

  // The sounds played, without their folder.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    for (const auto& path : sounds->played) names.push_back(path.substr(path.find_last_of('/') + 1));
    return names;
  }

  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

  std::unique_ptr<Form1> form;
  int waits = 0;
  int quits = 0;
  std::function<void()> duringWait;
};

}  // namespace quandrel::testing
