/*
 * Tests Module1's shared helpers and the platform layer beneath them: sound playing, free file
 * names, the single-window update lock, menu colours, user and computer names, the program folder,
 * and the standard message and file boxes. Tests built on ProgramFolderTest get a temporary
 * program folder and a context whose sound and dialog seams record what is played and asked. The
 * other tests build their own context or widgets. The last two drive the real Qt dialogs,
 * answering them from a zero-delay timer that fires once the dialog's own event loop is running.
 */
#include "common/module1.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <ostream>

#include "common/testing/program_folder_test.h"
#include "platform/core/file_names.h"
#include "platform/program_folder.h"
#include "platform/qt_color.h"
#include "platform/widgets.h"

// Makes failing QColor comparisons print the colour's #rrggbb name. It lives in the global
// namespace, QColor's own, so the test framework finds it.
void PrintTo(const QColor& colour, std::ostream* os) { *os << colour.name().toStdString(); }

namespace common {
namespace {

using testing::ProgramFolderTest;

using Module1Test = ProgramFolderTest;

TEST_F(Module1Test, PlayWavPlaysTheFileFromTheProgramFolderOnlyWhenSoundIsOn) {
  // With sound off, nothing reaches the sound seam.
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
  // The name is joined to AppPath as it stands, blanks and quotes included.
  PlayWav(*ctx, "my \"odd\" sound.wav");
  ASSERT_EQ(sounds->played.size(), 1u);
  EXPECT_EQ(sounds->played[0], ctx->AppPath + "my \"odd\" sound.wav");
  // A name that climbs out of the program folder is not played.
  PlayWav(*ctx, "../elsewhere.wav");
  EXPECT_EQ(sounds->played.size(), 1u);
}

TEST_F(Module1Test, FreeFileNameInTheProgramFolder) {
  WriteFile("savedgame;01.gam", "x");
  // With ;01 taken, the next free name numbers the file ;02.
  EXPECT_EQ(NextFreeFileName(PathOf("savedgame.gam")), PathOf("savedgame;02.gam"));
  EXPECT_TRUE(FileExists(PathOf("savedgame;01.gam")));
  // AppPath is a folder, and FileExists gives false for it.
  EXPECT_FALSE(FileExists(ctx->AppPath));
}

TEST(UpdateLock, ReleasingFreesWhicheverWindowHoldsTheLock) {
  ProgramContext ctx;
  QWidget a, b;
  // Locking turns off the window's updates.
  LockUpdate(ctx, &a, true);
  EXPECT_FALSE(a.updatesEnabled());
  LockUpdate(ctx, &b, true);  // one window at a time
  EXPECT_TRUE(a.updatesEnabled());
  EXPECT_FALSE(b.updatesEnabled());
  LockUpdate(ctx, &a, false);  // the off call names another window, b is still released
  EXPECT_TRUE(b.updatesEnabled());
  // After the release, no window holds the lock.
  EXPECT_EQ(ctx.updateLock.Holder(), nullptr);
}

TEST(UpdateLock, AWindowDestroyedWhileLockedIsForgotten) {
  ProgramContext ctx;
  {
    // w is destroyed while holding the lock, and the lock forgets it; the later release with no
    // window must then do nothing.
    QWidget w;
    LockUpdate(ctx, &w, true);
  }
  EXPECT_EQ(ctx.updateLock.Holder(), nullptr);
  LockUpdate(ctx, nullptr, false);
}

// The colour a widget shows near its bottom-right corner, inside its border.
QColor ShownColour(QWidget* widget) {
  // adjustSize gives a menu that was never shown a size, so the grab has pixels to read.
  widget->adjustSize();
  const QImage image = widget->grab().toImage();
  return image.pixelColor(image.width() - 4, image.height() - 4);
}

TEST(SetMenuColor, PaintsTheBarAndEveryMenuInTheColourItselfOrTheSystemColourAndLeavesAWindowWithoutOne) {
  QMainWindow form;
  form.resize(300, 200);
  QMenu* game = form.menuBar()->addMenu("Game");
  game->addAction("New");
  QMenu* more = game->addMenu("More");
  more->addAction("Deal");
  auto* help = new QMenu("Help", &form);  // owned by the window, not by the bar
  help->addAction("About");
  form.menuBar()->addMenu(help);

  // Each colour is checked on the bar, a top menu, its submenu and a menu owned only by the
  // window.
  for (const QColor colour : {QColor(10, 120, 30), QColor(250, 250, 250), QColor(0, 0, 0)}) {
    SCOPED_TRACE(colour.name().toStdString());
    SetMenuColor(&form, platform::FromQColor(colour));
    const QImage bar = form.menuBar()->grab().toImage();
    // The bar is read three pixels from its right end, past the menu titles.
    EXPECT_EQ(bar.pixelColor(bar.width() - 3, bar.height() / 2), colour);
    EXPECT_EQ(ShownColour(game), colour);
    EXPECT_EQ(ShownColour(more), colour);
    EXPECT_EQ(ShownColour(help), colour);
  }

  // The system colours again, even over a window of another colour.
  platform::SetColorRole(&form, QPalette::Window, platform::RGB(10, 120, 30));
  // The bar gets the kMenuBar system colour and each menu the kMenu one, whatever the window's own
  // colour.
  SetMenuSystemColor(&form);
  const QImage bar = form.menuBar()->grab().toImage();
  EXPECT_EQ(bar.pixelColor(bar.width() - 3, bar.height() / 2), platform::ToQColor(platform::SystemColorValue(platform::kMenuBar)));
  for (QMenu* menu : {game, more, help}) EXPECT_EQ(ShownColour(menu), platform::ToQColor(platform::SystemColorValue(platform::kMenu)));

  QWidget plain;
  const QPalette before = plain.palette();
  // A window without a menu bar keeps its palette through both calls.
  SetMenuColor(&plain, platform::RGB(10, 20, 30));
  SetMenuSystemColor(&plain);
  EXPECT_EQ(plain.palette(), before);
}

TEST(Platform, ColoursToQtAndBack) {
  EXPECT_EQ(platform::ToQColor(platform::RGB(1, 2, 3)), QColor(1, 2, 3));
  // A system colour is turned into its RGB on the way to Qt.
  EXPECT_EQ(platform::ToQColor(platform::SystemColorValue(platform::kButtonFace)), QColor(240, 240, 240));
  EXPECT_EQ(platform::FromQColor(QColor(200, 100, 50)), platform::RGB(200, 100, 50));
}

TEST(Platform, UserNameFallsBackThroughTheEnvironment) {
  const char* names[] = {"USERNAME", "USER", "LOGNAME"};
  std::string saved[3];
  // The three variables are saved first and put back afterwards, so the test leaves the
  // environment as it found it.
  for (int i = 0; i < 3; ++i) saved[i] = std::getenv(names[i]) ? std::getenv(names[i]) : "";
  ::unsetenv("USERNAME");
  ::setenv("USER", "ann", 1);
  ::setenv("LOGNAME", "bob", 1);
  // USERNAME is tried first, then USER, then LOGNAME.
  EXPECT_EQ(platform::UserName(), "ann");
  ::unsetenv("USER");
  EXPECT_EQ(platform::UserName(), "bob");
  ::setenv("USERNAME", "cy", 1);
  EXPECT_EQ(platform::UserName(), "cy");
  for (int i = 0; i < 3; ++i) {
    if (saved[i].empty()) ::unsetenv(names[i]); else ::setenv(names[i], saved[i].c_str(), 1);
  }
  // The computer name only has to be non-empty.
  EXPECT_FALSE(platform::ComputerName().empty());
}

TEST_F(Module1Test, ProgramFolderBecomesTheCurrentDirectory) {
  // The returned path ends with a separator, and the process moves into the folder.
  const std::string app = platform::EnterProgramFolder(dir->path().toStdString());
  EXPECT_EQ(app, ctx->AppPath);
  EXPECT_EQ(QDir::currentPath().toStdString() + "/", app);
}

TEST_F(Module1Test, ScriptedStandardQuestionsAreRecorded) {
  dialogs->Then(platform::vbYes);
  // Scripted answers are taken in order, and each question is recorded with its kind and prompt.
  EXPECT_EQ(platform::StandardMsgBox(*ctx->dialogs, nullptr, "Exit?", platform::vbYesNo, "Quandrel"), platform::vbYes);
  dialogs->ThenText("blue");
  EXPECT_EQ(platform::StandardInputBox(*ctx->dialogs, nullptr, "Enter new Color Scheme name", "Quandrel"), "blue");
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].kind, "MsgBox");
  EXPECT_EQ(dialogs->asked[1].prompt, "Enter new Color Scheme name");
}

// The real standard box: what a press of Escape, the window manager's close or a click answers.
TEST_F(Module1Test, StandardBoxClosedWithoutAButtonNeverAnswersYes) {
  enum class Ending { kEscape, kClose, kYes };
  const struct {
    int style;
    Ending ending;
    int answer;
  } cases[] = {
      {platform::vbYesNo + platform::vbQuestion, Ending::kEscape, platform::vbNo},
      {platform::vbYesNo, Ending::kClose, platform::vbNo},
      {platform::vbYesNoCancel, Ending::kEscape, platform::vbCancel},
      {platform::vbOKOnly + platform::vbExclamation, Ending::kEscape, platform::vbOK},
      {platform::vbAbortRetryIgnore, Ending::kClose, platform::vbAbort},
      {platform::vbYesNo, Ending::kYes, platform::vbYes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    Qt::TextFormat format = Qt::AutoText;
    // The zero-delay timer fires inside the message box's event loop, when the box is the active
    // modal widget; the text format is read there for the check below.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      format = box->textFormat();
      switch (c.ending) {
        case Ending::kEscape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Ending::kClose: box->close(); break;
        case Ending::kYes: box->button(QMessageBox::Yes)->click(); break;
      }
    });
    // ThenShow has the seam show the real box instead of giving a scripted answer.
    dialogs->ThenShow("MsgBox");
    EXPECT_EQ(platform::StandardMsgBox(*ctx->dialogs, nullptr, "<b>Clear ALL scores</b>", c.style, "Quandrel"),
              c.answer);
    EXPECT_EQ(format, Qt::PlainText) << "the prompt is shown as it is, markup and all";
  }
}

// The real file dialogs: the chosen path comes back whole, an existing file is chosen for saving
// without a question of the dialog's own (the caller asks through the seam), and Cancel gives "".
TEST_F(Module1Test, StandardFileDialogsGiveTheChosenPathOrNothing) {
  WriteFile("saved game.gam", "x");
  const std::string existing = PathOf("saved game.gam");
  // Queues an action to run on the real file dialog once it is open and modal.
  const auto answer = [](std::function<void(QFileDialog*)> act) {
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      act(dialog);
    });
  };
  const std::string folder = ctx->AppPath;
  const std::string filter = "Quandrel Game File (*.gam)";

  answer([&](QFileDialog* d) {
    EXPECT_EQ(d->windowTitle(), "Quandrel");
    EXPECT_EQ(d->nameFilters(), QStringList{QString::fromStdString(filter)});
    d->selectFile(QString::fromStdString(existing));
    static_cast<QDialog*>(d)->accept();  // as the dialog's own Save or Open button does
  });
  dialogs->ThenShow("OpenFile");
  // The open dialog shows the title and the single filter, and gives back the selected path whole,
  // blank included.
  EXPECT_EQ(platform::StandardOpenFile(*ctx->dialogs, nullptr, "Quandrel", folder, filter), existing);

  answer([&](QFileDialog* d) {
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    d->selectFile(QString::fromStdString(existing));
    static_cast<QDialog*>(d)->accept();  // as the dialog's own Save or Open button does
  });
  dialogs->ThenShow("SaveFile");
  // Choosing an existing file for saving gives its path, with no replace question from the dialog
  // itself.
  EXPECT_EQ(platform::StandardSaveFile(*ctx->dialogs, nullptr, "Quandrel", folder, filter), existing);

  answer([](QFileDialog* d) { d->reject(); });
  dialogs->ThenShow("SaveFile");
  // Rejecting the dialog gives an empty name.
  EXPECT_EQ(platform::StandardSaveFile(*ctx->dialogs, nullptr, "Quandrel", folder, filter), "");
  // The seam recorded all three questions, with the folder as prompt and the filter as style.
  EXPECT_EQ(dialogs->asked.size(), 3u);
  EXPECT_EQ(dialogs->asked[0].prompt, folder);
  EXPECT_EQ(dialogs->asked[0].style, filter);
}

}  // namespace
}  // namespace common
