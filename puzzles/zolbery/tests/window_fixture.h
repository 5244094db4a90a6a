#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <string>

#include "common/box_control.h"
#include "common/testing/program_folder_test.h"
#include "zolbery/board/board_controller.h"
#include "zolbery/model/config_file.h"
#include "zolbery/ui/form1.h"

namespace zolbery::testing {

// A fresh program folder holding the shipped data files and, unless a test writes its own first,
// the default configuration file; the main window is made on demand, with the creator's pauses for
// window events switched off and the program's end recorded.
class WindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Zolbery";
    ctx->ProductFile = "zolbery";
    ctx->random = platform::Random(7, [] { return 43210.0; });
  }

  void WriteDefaultCfg() { WriteFile(kCfgFileName, CfgFile().Format(ZolberyConfig{})); }

  // Makes the window, runs its first turn of the event loop and its first timer tick, which creates
  // the first puzzle.
  Form1& Open() {
    form = std::make_unique<Form1>(*ctx);
    form->Shell().SetQuitHandler([this] { ++quits; });
    form->Board().PendingEvents = nullptr;
    form->show();
    form->Shell().FinishStartUp();
    form->Timer1_Timer();
    return *form;
  }

  static void Click(common::BoxControl* button) { QTest::mouseClick(button, Qt::LeftButton); }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

}  // namespace zolbery::testing
