/*
 * Tests of FNDialog against the scripted dialog seam of ProgramFolderTest. `dialogs` queues an
 * answer for each expected dialog kind (SaveFile, OpenFile, MsgBox) and records every Question it
 * is asked. The fixture sets the title, the file type name, the filter and the default folder
 * before each test. The tests cover which dialog a mode opens, the filter text, the prompt folder,
 * overwrite confirmation and the refusal of overlong paths.
 */
#include "zolbery/components/fn_dialog.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/testing/program_folder_test.h"

namespace zolbery {
namespace {

class FNDialogTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The dialog is built from the ctx that the base SetUp creates, so it must come after
    // ProgramFolderTest::SetUp.
    gf = std::make_unique<FNDialog>(*ctx);
    gf->SetTitle("Open Puzzle File");
    gf->SetFileTypesName("Puzzle File");
    gf->SetFileTypes("*.hvr;*.txt;*.dat");
    gf->SetDefaultDir(QString::fromStdString(ctx->AppPath));
  }
  void TearDown() override {
    // The dialog is destroyed before the base TearDown runs.
    gf.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<FNDialog> gf;
};

TEST_F(FNDialogTest, OnlySaveInAnyCaseOpensTheSaveDialog) {
  struct Case {
    const char* mode;
    const char* kind;
  } cases[] = {{"save", "SaveFile"}, {"SaVe", "SaveFile"}, {"Open", "OpenFile"},
               {"", "OpenFile"},     {"   ", "OpenFile"},  {"LOAD", "OpenFile"}};
  // The mode is compared with "save" ignoring case. Any other text, including an empty or blank
  // one, opens the open dialog. Each case queues a Cancel for the expected kind, and a cancel
  // gives an empty name.
  for (const Case& c : cases) {
    dialogs->Then(platform::vbCancel, {}, c.kind);
    EXPECT_EQ(gf->GetFileName(c.mode), "") << c.mode;
  }
  // The last question comes from the "LOAD" case. Its style is the type name with the filter's
  // semicolons turned into spaces inside parentheses, and its prompt is the default folder.
  const platform::Question& q = dialogs->asked.back();
  EXPECT_EQ(q.title, "Open Puzzle File");
  EXPECT_EQ(q.style, "Puzzle File (*.hvr *.txt *.dat)");
  EXPECT_EQ(q.prompt, ctx->AppPath);
}

TEST_F(FNDialogTest, ReturnsTheNameAsChosenAndTheCurrentDirectoryAsItWas) {
  const QString before = QDir::currentPath();
  dialogs->ThenText("/tmp/puzzles", "SaveFile");
  EXPECT_EQ(gf->GetFileName("SAVE"), "/tmp/puzzles");
  EXPECT_EQ(QDir::currentPath(), before);

  // Removing the folder's last character still gives ctx->AppPath as the prompt. The dialog
  // restores the final separator.
  gf->SetDefaultDir(QString::fromStdString(ctx->AppPath).chopped(1));
  dialogs->ThenText(PathOf("a.hvr"), "OpenFile");
  EXPECT_EQ(gf->GetFileName("OPEN"), QString::fromStdString(PathOf("a.hvr")));
  EXPECT_EQ(dialogs->asked.back().prompt, ctx->AppPath) << "with or without its final separator";
}

TEST_F(FNDialogTest, SavingOverAFileAsksFirstAndATooLongPathIsRefusedWithAMessage) {
  WriteFile("old.hvr", "x");
  // Saving over an existing file asks with a MsgBox. No gives an empty name, Yes gives the chosen
  // path.
  dialogs->ThenText(PathOf("old.hvr"), "SaveFile").Then(platform::vbNo, {}, "MsgBox");
  EXPECT_EQ(gf->GetFileName("save"), "");
  dialogs->ThenText(PathOf("old.hvr"), "SaveFile").Then(platform::vbYes, {}, "MsgBox");
  EXPECT_EQ(gf->GetFileName("save"), QString::fromStdString(PathOf("old.hvr")));

  // The path is one byte longer than kMaxPathBytes. It is refused and an OK message box explains
  // the reason.
  const std::string tooLong = "/" + std::string(FNDialog::kMaxPathBytes, 'a');
  dialogs->ThenText(tooLong, "OpenFile").Then(platform::vbOK, {}, "MsgBox");
  EXPECT_EQ(gf->GetFileName("open"), "");
  EXPECT_NE(dialogs->LastPrompt().find("longer than"), std::string::npos);
}

}  // namespace
}  // namespace zolbery
