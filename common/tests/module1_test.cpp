#include "common/module1.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>

#include "common/testing/program_folder_test.h"
#include "platform/core/file_names.h"
#include "platform/program_folder.h"
#include "platform/qt_color.h"

namespace common {
namespace {

using testing::ProgramFolderTest;

using Module1Test = ProgramFolderTest;

TEST_F(Module1Test, PlayWavPlaysTheFileFromTheProgramFolderOnlyWhenSoundIsOn) {
  ctx->SoundOn = 0;
  PlayWav(*ctx, "_menu.wav");
  EXPECT_TRUE(sounds->played.empty());

  ctx->SoundOn = 1;
  PlayWav(*ctx, "_menu.wav");
  ASSERT_EQ(sounds->played.size(), 1u);
  EXPECT_EQ(sounds->played[0], ctx->AppPath + "_menu.wav");

  ctx->SoundOn = 2;  // only the value that means on plays
  PlayWav(*ctx, "_menu.wav");
  EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(Module1Test, PlayWavPassesAPathWithBlanksAndQuotesWhole) {
  PlayWav(*ctx, "my \"odd\" sound.wav");
  ASSERT_EQ(sounds->played.size(), 1u);
  EXPECT_EQ(sounds->played[0], ctx->AppPath + "my \"odd\" sound.wav");
  PlayWav(*ctx, "../elsewhere.wav");
  EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(Module1Test, FreeFileNameInTheProgramFolder) {
  WriteFile("savedgame;01.gam", "x");
  EXPECT_EQ(NextFreeFileName(PathOf("savedgame.gam")), PathOf("savedgame;02.gam"));
  EXPECT_TRUE(FileExists(PathOf("savedgame;01.gam")));
  EXPECT_FALSE(FileExists(ctx->AppPath));
}

TEST(UpdateLock, ReleasingFreesWhicheverWindowHoldsTheLock) {
  ProgramContext ctx;
  QWidget a, b;
  LockUpdate(ctx, &a, true);
  EXPECT_FALSE(a.updatesEnabled());
  LockUpdate(ctx, &b, true);  // one window at a time
  EXPECT_TRUE(a.updatesEnabled());
  EXPECT_FALSE(b.updatesEnabled());
  LockUpdate(ctx, &a, false);  // the off call names another window, b is still released
  EXPECT_TRUE(b.updatesEnabled());
  EXPECT_EQ(ctx.updateLock.Holder(), nullptr);
}

TEST(UpdateLock, AWindowDestroyedWhileLockedIsForgotten) {
  ProgramContext ctx;
  {
    QWidget w;
    LockUpdate(ctx, &w, true);
  }
  EXPECT_EQ(ctx.updateLock.Holder(), nullptr);
  LockUpdate(ctx, nullptr, false);
}

TEST(SetMenuColor, PaintsTheBarAndItsMenusAndLeavesAWindowWithoutOne) {
  QMainWindow form;
  QMenu* game = form.menuBar()->addMenu("Game");
  SetMenuColor(&form, platform::RGB(10, 20, 30));
  EXPECT_EQ(form.menuBar()->palette().color(QPalette::Window), QColor(10, 20, 30));
  EXPECT_EQ(game->palette().color(QPalette::Window), QColor(10, 20, 30));

  QWidget plain;
  const QPalette before = plain.palette();
  SetMenuColor(&plain, platform::RGB(10, 20, 30));
  EXPECT_EQ(plain.palette(), before);
}

TEST(Platform, ColoursToQtAndBack) {
  EXPECT_EQ(platform::ToQColor(platform::RGB(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(platform::ToQColor(platform::SystemColorValue(platform::kButtonFace)), QColor(240, 240, 240));
  EXPECT_EQ(platform::FromQColor(QColor(200, 100, 50)), platform::RGB(200, 100, 50));
}

TEST(Platform, UserNameFallsBackThroughTheEnvironment) {
  const char* names[] = {"USERNAME", "USER", "LOGNAME"};
  std::string saved[3];
  for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
  ::unsetenv("USERNAME");
  ::setenv("USER", "ann", 1);
  ::setenv("LOGNAME", "bob", 1);
  EXPECT_EQ(platform::UserName(), "ann");
  ::unsetenv("USER");
  EXPECT_EQ(platform::UserName(), "bob");
  ::setenv("USERNAME", "cy", 1);
  EXPECT_EQ(platform::UserName(), "cy");
  for (int i = 0; i < 3; ++i) {
    if (saved[i].empty()) ::unsetenv(names[i]); else ::setenv(names[i], saved[i].c_str(), 1);
  }
  EXPECT_FALSE(platform::ComputerName().empty());
}

TEST_F(Module1Test, ProgramFolderBecomesTheCurrentDirectory) {
  const std::string app = platform::EnterProgramFolder(dir->path().toStdString());
  EXPECT_EQ(app, ctx->AppPath);
  EXPECT_EQ(QDir::currentPath().toStdString() + "/", app);
}

TEST_F(Module1Test, ScriptedStandardQuestionsAreRecorded) {
  dialogs->Then(platform::vbYes);
  EXPECT_EQ(platform::StandardMsgBox(*ctx->dialogs, nullptr, "Exit?", platform::vbYesNo, "Quandrel"), platform::vbYes);
  dialogs->ThenText("blue");
  EXPECT_EQ(platform::StandardInputBox(*ctx->dialogs, nullptr, "Enter new Color Scheme name", "Quandrel"), "blue");
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].kind, "MsgBox");
  EXPECT_EQ(dialogs->asked[1].prompt, "Enter new Color Scheme name");
}

}  // namespace
}  // namespace common
