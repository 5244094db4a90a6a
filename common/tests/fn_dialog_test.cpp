/*
 * Tests FNDialog, a button control that asks a file-name question through the program context's
 * dialog seam and stores its settings as properties. The fixture builds one control on a host
 * widget, set up for game files with a default folder. A scripted seam records each question and
 * answers with the next reply queued by Then. GetFileName shapes the question from the control's
 * settings, adds the first pattern's extension to a bare name, and may ask before a file is
 * replaced. Tests therefore check both the returned name and the recorded questions.
 */
#include "common/fn_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "common/testing/program_folder_test.h"
#include "platform/core/shown_value.h"

namespace common {
namespace {

using platform::vbCancel;
using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

class FNDialogTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    gf1 = std::make_unique<FNDialog>(*ctx, &host);
    gf1->SetFileTypes("*.gam");
    gf1->SetFileTypesName("Quandrel Game File");
    gf1->SetTitle("Quandrel");
    // The default folder is AppPath without its trailing separator, so the tests can see the
    // control put the separator back in the question's prompt.
    gf1->SetDefaultDir(QString::fromStdString(ctx->AppPath).chopped(1));
  }

  void TearDown() override {
    gf1.reset();
    ProgramFolderTest::TearDown();
  }

  // Answers the file dialog with path and returns what GetFileName gives.
  std::string Choose(const std::string& mode, const std::string& path) {
    // An empty path is answered as Cancel. "SAVE" expects a save question and any other mode an
    // open one, so a mismatch shows up in the recorded kind.
    dialogs->Then(path.empty() ? vbCancel : vbOK, path, mode == "SAVE" ? "SaveFile" : "OpenFile");
    return gf1->GetFileName(QString::fromStdString(mode)).toStdString();
  }

  QWidget host;
  std::unique_ptr<FNDialog> gf1;
};

TEST_F(FNDialogTest, AsksTheOpenOrSaveDialogWithTitleFolderAndOneFilter) {
  struct Case {
    const char* mode;
    const char* kind;
  };
  // The mode is matched without regard to case, and any other text, blank ones included, asks to
  // open.
  for (const Case& c : {Case{"SAVE", "SaveFile"}, Case{"save", "SaveFile"}, Case{"OPEN", "OpenFile"},
                        Case{"", "OpenFile"}, Case{"   ", "OpenFile"}, Case{"LOAD", "OpenFile"}}) {
    dialogs->Then(vbCancel, {}, c.kind);
    // A cancelled dialog gives an empty name.
    EXPECT_EQ(gf1->GetFileName(c.mode), "") << c.mode;
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.back().title, "Quandrel");
    EXPECT_EQ(dialogs->asked.back().prompt, ctx->AppPath);  // the folder with its separator
    // The filter joins the type name with the patterns in brackets; the fresh control below shows
    // a semicolon-separated list turned into spaces.
    EXPECT_EQ(dialogs->asked.back().style, "Quandrel Game File (*.gam)");
  }

  // A control with no title and no default folder asks with "0" as title and "/" as folder.
  FNDialog fresh(*ctx, &host);
  fresh.SetFileTypes("*.bmp;*.jpg;*.wmf;*.gif;*.ico");
  fresh.SetFileTypesName("Picture File");
  dialogs->Then(vbCancel, {}, "OpenFile");
  fresh.GetFileName("OPEN");
  EXPECT_EQ(dialogs->asked.back().title, "0");  // a title never set
  EXPECT_EQ(dialogs->asked.back().prompt, "/");
  EXPECT_EQ(dialogs->asked.back().style, "Picture File (*.bmp *.jpg *.wmf *.gif *.ico)");
}

TEST_F(FNDialogTest, AFileNameWithoutExtensionGetsTheOneOfTheFirstPattern) {
  ASSERT_TRUE(QDir(dir->path()).mkdir("my.dir"));
  const std::string folder = ctx->AppPath;
  struct Case {
    const char* types;
    std::string chosen;
    std::string expected;
  };
  // A dot only in a folder name is not an extension, so my.dir/newgame still gets .gam. A name
  // that already has an extension keeps it, and the patterns *.* and an empty list add none.
  const std::vector<Case> cases = {
      {"*.gam", folder + "newgame", folder + "newgame.gam"},
      {"*.gam", folder + "my.dir/newgame", folder + "my.dir/newgame.gam"},
      {"*.gam", folder + "newgame.txt", folder + "newgame.txt"},
      {"*.gam", folder + "my.dir/old.game", folder + "my.dir/old.game"},
      {"*.gam", "", ""},
      {"*.bmp;*.jpg;*.wmf;*.gif;*.ico", folder + "picture", folder + "picture.bmp"},
      {"*.jpeg", folder + "picture", folder + "picture.jpeg"},
      {"*.*", folder + "anything", folder + "anything"},
      {"", folder + "anything", folder + "anything"},
  };
  for (const Case& c : cases) {
    gf1->SetFileTypes(c.types);
    EXPECT_EQ(Choose("SAVE", c.chosen), c.expected) << c.types << " " << c.chosen;
  }
  gf1->SetFileTypes("*.gam");
  // The extension is added when opening as well.
  EXPECT_EQ(Choose("OPEN", folder + "my.dir/saved"), folder + "my.dir/saved.gam");
}

TEST_F(FNDialogTest, SavingOverAnExistingFileAsksFirst) {
  WriteFile("saved.gam", "x");
  const std::string existing = PathOf("saved.gam");

  // The queue answers the save dialog with an existing file and the replace question with No, so
  // no name is given.
  dialogs->Then(vbOK, existing, "SaveFile").Then(vbNo, {}, "MsgBox");
  EXPECT_EQ(gf1->GetFileName("SAVE"), "");
  EXPECT_EQ(dialogs->asked.back().prompt, existing + " already exists.\nDo you want to replace it?");
  EXPECT_EQ(dialogs->asked.back().style, std::to_string(platform::vbYesNo + platform::vbExclamation));
  EXPECT_EQ(dialogs->asked.back().title, "Quandrel");

  // The name only becomes the existing file's once its extension is added.
  dialogs->Then(vbOK, PathOf("saved"), "SaveFile").Then(vbYes, {}, "MsgBox");
  // PathOf("saved") names the existing file only once .gam is added, yet the question is still
  // asked; Yes gives the full name.
  EXPECT_EQ(gf1->GetFileName("SAVE").toStdString(), existing);

  EXPECT_EQ(Choose("SAVE", PathOf("fresh.gam")), PathOf("fresh.gam"));
  EXPECT_EQ(Choose("OPEN", existing), existing);
  // Six questions so far: two saves, each with its replace question, then one save and one open
  // with none.
  EXPECT_EQ(dialogs->asked.size(), 6u);  // no question for a new file nor for opening

  // A caller that adds to the file, or asks its own question, gets the name without one here.
  dialogs->Then(vbOK, existing, "SaveFile");
  EXPECT_EQ(gf1->GetFileName("SAVE", FNDialog::ExistingFile::kLeftToCaller).toStdString(), existing);
  EXPECT_EQ(dialogs->asked.size(), 7u);

  // A long path is cut in its middle, so the file's name and the question stay on the screen.
  const std::string longName = std::string(120, 'n') + ".gam";
  WriteFile(longName, "x");
  dialogs->Then(vbOK, PathOf(longName), "SaveFile").Then(vbNo, {}, "MsgBox");
  EXPECT_EQ(gf1->GetFileName("SAVE"), "");
  const std::string shown = platform::ShownValue(PathOf(longName));
  // The shortened text must be shorter than the path and still end with the file's name.
  EXPECT_TRUE(shown.size() < PathOf(longName).size() && shown.ends_with("nnn.gam")) << shown;
  EXPECT_EQ(dialogs->asked.back().prompt, shown + " already exists.\nDo you want to replace it?");
}

// A file dialog that, like a real one, leaves the process in the folder the user browsed to.
class WanderingDialogs final : public platform::DialogSeam {
 public:
  // Holds the folder to move into and the path to answer with; Ask ignores the question and
  // answers OK every time.
  WanderingDialogs(QString folder, std::string path) : folder_(std::move(folder)), path_(std::move(path)) {}
  platform::Answer Ask(const platform::Question&, const std::function<platform::Answer()>&) override {
    // Changing the process's current directory here is the change that GetFileName must undo.
    QDir::setCurrent(folder_);
    return {vbOK, path_};
  }

 private:
  QString folder_;
  std::string path_;
};

TEST_F(FNDialogTest, TheCurrentDirectoryIsTheSameAfterTheDialog) {
  ASSERT_TRUE(QDir(dir->path()).mkdir("elsewhere"));
  const QString before = QDir::currentPath();
  const QString elsewhere = dir->path() + "/elsewhere";
  // ctx->dialogs now holds this seam in place of the scripted one, and the fixture's handle to the
  // scripted one is cleared.
  ctx->dialogs = std::make_unique<WanderingDialogs>(elsewhere, (elsewhere + "/game.gam").toStdString());
  dialogs = nullptr;

  // Both modes give the answered path and leave the current directory as it was before.
  EXPECT_EQ(gf1->GetFileName("OPEN"), elsewhere + "/game.gam");
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(gf1->GetFileName("SAVE"), elsewhere + "/game.gam");
  EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FNDialogTest, PropertiesAreStoredUnderTheirNamesAndOnlyWhenChanged) {
  FNDialog fresh(*ctx, &host);
  platform::PropertyBag bag;
  // Untouched, the control writes nothing, is not marked changed, and shows the caption "..." and
  // the title "0".
  fresh.WriteProperties(bag);
  EXPECT_EQ(bag.Size(), 0u);
  EXPECT_FALSE(fresh.PropertiesChanged());
  EXPECT_EQ(fresh.Caption(), "...");
  EXPECT_EQ(fresh.title(), "0");

  QFont font = host.font();
  font.setPointSize(font.pointSize() + 3);
  QPixmap picture(4, 4);
  picture.fill(Qt::red);
  fresh.SetBackColor(platform::RGB(1, 2, 3));
  fresh.SetForeColor(platform::RGB(4, 5, 6));
  fresh.SetEnabled(false);
  fresh.SetFont(font);
  fresh.SetCaption("Browse");
  fresh.SetPicture(picture);
  // Setting the appearance properties is enough to mark the control changed.
  EXPECT_TRUE(fresh.PropertiesChanged());
  fresh.SetFileTypes("*.gam");
  fresh.SetFileTypesName("Quandrel Game File");
  fresh.SetTitle("Quandrel");
  fresh.SetDefaultDir("/games");
  fresh.WriteProperties(bag);
  for (const char* key : {"BackColor", "ForeColor", "Enabled", "Font", "FileTypes", "Title", "FileTypesName",
                          "DefaultDir", "Caption", "Picture"}) {
    EXPECT_TRUE(bag.Contains(key)) << key;
  }

  FNDialog loaded(*ctx, &host);
  loaded.ReadProperties(bag);
  // Reading a bag does not mark the control changed.
  EXPECT_FALSE(loaded.PropertiesChanged());
  EXPECT_EQ(loaded.BackColor(), FNDialog::kDefaultBackColor);  // set by the host at run time
  EXPECT_EQ(loaded.ForeColor(), platform::RGB(4, 5, 6));
  EXPECT_FALSE(loaded.Enabled());
  EXPECT_EQ(loaded.Font(), font);
  EXPECT_EQ(loaded.FileTypes(), "*.gam");
  EXPECT_EQ(loaded.title(), "Quandrel");
  EXPECT_EQ(loaded.FileTypesName(), "Quandrel Game File");
  EXPECT_EQ(loaded.DefaultDir(), "/games");
  EXPECT_EQ(loaded.Caption(), "Browse");
  // The picture comes back with its pixels, checked at one point of the red fill.
  EXPECT_EQ(loaded.Picture().toImage().pixelColor(1, 1), QColor(Qt::red));

  FNDialog empty(*ctx, &host);
  // An empty bag leaves the defaults: the host's font, enabled, and the caption "...".
  empty.ReadProperties(platform::PropertyBag());
  EXPECT_EQ(empty.Font(), host.font());
  EXPECT_TRUE(empty.Enabled());
  EXPECT_EQ(empty.Caption(), "...");
}

TEST_F(FNDialogTest, TheButtonFillsTheControlAndPassesItsEventsOn) {
  host.show();
  gf1->setGeometry(10, 10, 30, 20);
  // The button fills the control from its own origin.
  EXPECT_EQ(gf1->Command1->geometry(), QRect(0, 0, 30, 20));

  QSignalSpy down(gf1.get(), &FNDialog::MouseDown);
  QSignalSpy up(gf1.get(), &FNDialog::MouseUp);
  QSignalSpy click(gf1.get(), &FNDialog::Click);
  QTest::mouseClick(gf1->Command1, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
  ASSERT_EQ(up.size(), 1);
  EXPECT_EQ(down.size(), 1);
  EXPECT_EQ(click.size(), 1);
  // MouseUp reports button 1, shift 1 and the point in twips: 4 and 6 pixels become 60 and 90,
  // fifteen twips per pixel.
  EXPECT_EQ(up[0], (QList<QVariant>{1, 1, 60.0f, 90.0f}));
  // A right click with Control reports button 2 and shift 2 but emits no Click.
  QTest::mouseClick(gf1->Command1, Qt::RightButton, Qt::ControlModifier, QPoint(2, 2));
  ASSERT_EQ(up.size(), 2);
  EXPECT_EQ(up[1][0].toInt(), 2);
  EXPECT_EQ(up[1][1].toInt(), 2);
  EXPECT_EQ(click.size(), 1);

  QSignalSpy keyDown(gf1.get(), &FNDialog::KeyDown);
  QSignalSpy keyPress(gf1.get(), &FNDialog::KeyPress);
  QSignalSpy keyUp(gf1.get(), &FNDialog::KeyUp);
  QTest::keyClick(gf1->Command1, Qt::Key_A);
  // KeyDown and KeyUp pass on key code 65 with no shift, and KeyPress passes the character code of
  // 'a'.
  EXPECT_EQ(keyDown.value(0), (QList<QVariant>{65, 0}));
  EXPECT_EQ(keyPress.value(0), (QList<QVariant>{int('a')}));
  EXPECT_EQ(keyUp.value(0), (QList<QVariant>{65, 0}));
  EXPECT_EQ(dialogs->asked.size(), 0u);  // the control opens no dialog by itself
}

}  // namespace
}  // namespace common
