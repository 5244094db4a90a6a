#pragma once

// The main window in a fresh program folder holding the shipped puzzles, all.col and the help
// page, with a configuration file written beforehand (unless a test writes none), a fixed clock and
// the end of the program counted instead of ending the test.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "common/testing/program_folder_test.h"
#include "hestovar/model/config_file.h"
#include "hestovar/model/puzzle_file.h"
#include "model_fixture.h"
#include "hestovar/ui/form1.h"

namespace hestovar::testing {

class WindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Hestovar";
    ctx->ProductFile = "hestovar";
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }

  // The first n records of the shipped puzzle file.
  std::string ShippedRecords(int n) const {
    const std::string all = ReadFile(kDefaultPuzzleFile);
    std::size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) at = all.find('#', at + 1);
    return all.substr(0, at == std::string::npos ? all.size() : at);
  }

  void WriteCfg(const std::string& file, int number, const std::string& scheme = "default.col") {
    WriteFile(kCfgFileName, CfgFile().Format(HestovarConfig{scheme, file, number}, Noon()));
  }

  void StartWindow() {
    form = std::make_unique<Form1>(*ctx, Noon);
    form->Shell().SetQuitHandler([this] { ++quits; });
    // The first turn of the event loop.
    form->Shell().FinishStartUp();
  }

  // Starts on puzzle number of file (a name in the program folder) holding text.
  void StartOn(const std::string& file, const std::string& text, int number = 1) {
    WriteFile(file, text);
    WriteCfg(PathOf(file), number);
    StartWindow();
    ASSERT_EQ(form->PuzzleNumber, number);
  }

  std::unique_ptr<Form1> form;
  int quits = 0;
};

}  // namespace hestovar::testing
