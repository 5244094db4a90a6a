#pragma once

// The main window in a fresh program folder with a configuration file written beforehand (the
// picture off, slides at once), each wait of a slide ended on its first tick, and the end of the
// program counted instead of ending the test. StartWindow also runs the first turn of the event
// loop, where the window finishes its start-up.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/testing/program_folder_test.h"
#include "sabrevin/model/sabrevin_config.h"
#include "platform/core/testing/fixed_clock.h"
#include "numberdeck/testing/positions.h"
#include "sabrevin/ui/face_card.h"
#include "sabrevin/ui/form1.h"

namespace sabrevin::testing {

class WindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sabrevin";
    ctx->ProductFile = "sabrevin";
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  static SabrevinCfg PlainCfg() {
    SabrevinCfg cfg;
    cfg.CardStyle = 1;
    cfg.BarStyle = 1;
    cfg.RoundedOn = 1;
    return cfg;
  }

  void WriteCfg(const SabrevinCfg& cfg) { WriteFile(kCfgFileName, CfgFile().Format(cfg, platform::testing::FixedTime())); }

  // The window as it stands when it is first shown, before the first turn of the event loop.
  void MakeWindow() {
    form = std::make_unique<Form1>(*ctx);
    form->SetWaitPump([this] {
      ++waits;
      form->Timer2_Timer();
    });
    form->Shell().SetQuitHandler([this] { ++quits; });
  }

  void StartWindow() {
    MakeWindow();
    form->Shell().FinishStartUp();
  }

  FaceCard* CardOf(const std::string& code) { return form->Cardy[static_cast<std::size_t>(numberdeck::testing::Card(code))]; }

  std::unique_ptr<Form1> form;
  int waits = 0;
  int quits = 0;
};

}  // namespace sabrevin::testing
