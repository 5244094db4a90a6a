#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "common/program_context.h"
#include "common/testing/scripted_dialogs.h"
#include "platform/sound.h"

namespace common::testing {

// Copies every file of the given folders into dir (not recursing).
void CopyDataFiles(const std::string& folders, const QString& dir);

// Gives each test a fresh program folder: a temporary folder holding the program's data files,
// made the current directory for the test and restored after it, and a fresh ProgramContext whose
// AppPath is that folder, whose questions a script answers and whose sounds are recorded.
class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The data folders of the test target, set by its build. These sources are compiled into each
  // test target, so the definition below is the target's own.
  virtual std::string DataDirs() const {
#ifdef SUITE_TEST_DATA_DIRS
    return SUITE_TEST_DATA_DIRS;
#else
    return {};
#endif
  }

  std::string PathOf(const std::string& name) const { return ctx->AppPath + name; }
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& bytes) const;

  std::unique_ptr<QTemporaryDir> dir;
  std::unique_ptr<ProgramContext> ctx;
  ScriptedDialogs* dialogs = nullptr;
  platform::RecordingSoundPlayer* sounds = nullptr;

 private:
  QString previous_dir_;
};

}  // namespace common::testing
