// The card picture part of the options windows: the margin typed and the picture chooser.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <utility>

#include "cardfaces_options/picture_options.h"
#include "common/fn_dialog.h"
#include "common/testing/program_folder_test.h"

namespace cardfaces {
namespace {

// The leading blank in " 12.6" is allowed. 12.5 falls to 12 and 13.5 rises to 14 (halves to even).
// "0.6" rounds up to 1 and is kept. "100" and "-3" fall outside 1..99 and give 0.
TEST(PictureMargin, TheLeadingNumberRoundedHalvesToEvenAndHeldToItsRange) {
  const std::pair<const char*, int> cases[] = {
      {"5", 5},  {" 12.6", 13}, {"12.5", 12}, {"13.5", 14}, {"99", 99}, {"7 %", 7}, {"7 percent", 7},
      {"0", 0},  {"100", 0},    {"-3", 0},    {"abc", 0},   {"", 0},    {".", 0},   {"0.6", 1}};
  for (const auto& [text, margin] : cases) EXPECT_EQ(MarginOfText(text), margin) << '"' << text << '"';
}

// The product name is set before the dialog is made from the context.
class PictureChooserTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sabrevin";
    gf1 = std::make_unique<common::FNDialog>(*ctx);
  }
  void TearDown() override {
    // The dialog is released before the program folder is torn down.
    gf1.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<common::FNDialog> gf1;
};

// Writes a real 12 × 16 picture file and scripts the dialog to answer with its path.
TEST_F(PictureChooserTest, AsksForAPictureInTheProgramFolderAndLoadsIt) {
  QImage picture(12, 16, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 255));
  ASSERT_TRUE(picture.save(QString::fromStdString(PathOf("mine.jpg"))));
  const QString before = QDir::currentPath();
  dialogs->ThenText(PathOf("mine.jpg"), "OpenFile");

  const PictureChoice choice = ChooseCardPicture(*ctx, *gf1);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].title, "Sabrevin");
  // The dialog's prompt field carries the default directory, which is the program folder.
  EXPECT_EQ(dialogs->asked[0].prompt, ctx->AppPath);
  // The semicolon-separated type list shows as a space-separated filter after the type name.
  EXPECT_EQ(dialogs->asked[0].style, "Picture File (*.bmp *.jpg *.wmf *.gif *.ico)");
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_TRUE(choice.chosen);
  EXPECT_EQ(choice.path.toStdString(), PathOf("mine.jpg"));
  EXPECT_EQ(choice.picture.size(), QSize(12, 16));
}

// A file whose text is no picture still counts as chosen, but with an empty path and a null
// picture. The second scripted answer cancels, so the second call reports nothing chosen.
TEST_F(PictureChooserTest, AFileThatIsNoPictureGivesAnEmptyPathAndCancelNothing) {
  WriteFile("notes.jpg", "not a picture");
  dialogs->ThenText(PathOf("notes.jpg"), "OpenFile").Then(platform::vbCancel, {}, "OpenFile");
  const PictureChoice bad = ChooseCardPicture(*ctx, *gf1);
  EXPECT_TRUE(bad.chosen);
  EXPECT_TRUE(bad.path.isEmpty());
  EXPECT_TRUE(bad.picture.isNull());
  EXPECT_FALSE(ChooseCardPicture(*ctx, *gf1).chosen);
}

}  // namespace
}  // namespace cardfaces
