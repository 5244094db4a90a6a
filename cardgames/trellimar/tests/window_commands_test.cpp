/*
 * Drives the main window through its start-up, buttons and triggers in a scratch program folder,
 * and checks what it asks, what it draws and what it leaves on disk. Each test queues the scripted
 * dialogs' answers with Then or ThenShow before the action that asks. It then reads the recorded
 * questions in asked, in the order they came. Where a shown window must be used, a zero-delay
 * single-shot timer runs the steps once the event loop turns inside the call, so that timer is set
 * up before the click or call that opens the window. Files are read back and compared through the
 * same format and read helpers the fixture uses to lay them down.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <functional>
#include <memory>

#include "common/about_form.h"
#include "common/box_control.h"
#include "common/help_form.h"
#include "platform/core/testing/scratch_files.h"
#include "platform/dialogs.h"
#include "trellimar/ui/form2.h"
#include "trellimar/tests/window_fixture.h"

namespace trellimar::testing {
namespace {

using TrellimarWindowCommandsTest = TrellimarWindowTest;

TEST_F(TrellimarWindowCommandsTest, AFirstStartWritesTheDefaultFilesAndSaysSo) {
  // With both files gone, the start asks exactly two questions, one per missing file, and each is
  // answered by one of the two OKs queued next.
  QFile::remove(QString::fromStdString(PathOf(kCfgFileName)));
  QFile::remove(QString::fromStdString(PathOf(kHighScoreFileName)));
  dialogs->Then(platform::vbOK, {}, "MsgboxA").Then(platform::vbOK, {}, "MsgboxA");
  StartWindow();
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[0].prompt, platform::settings::ReadFailedMessage(PathOf(kCfgFileName)));
  EXPECT_EQ(dialogs->asked[1].prompt, "Scores file not found, a new one will be created");

  // Only what follows the first 19 characters is compared, so the start of the file is left out of
  // the check.
  const std::string cfg = ReadFile(kCfgFileName);
  EXPECT_EQ(cfg.substr(19),
            "\r\nxp.col\r\narial\r\n\r\n"
            " 16777215      0             52            65            0             0             0       "
            "      0             0 \r\n"
            " 167           168           169           170 \r\n");
  EXPECT_EQ(ScoresOnFile(), DefaultHighScores());
  // The backup is checked only by its length, 65 times 5 or 325 bytes.
  EXPECT_EQ(ReadFile(kBackupFileName).size(), 65u * 5u);
}

// Answers each question through the scripted dialogs, once before has run.
class BeforeEachQuestion final : public platform::DialogSeam {
 public:
  // Takes ownership of inner; the wrapper adds nothing but the call to before ahead of each
  // question.
  BeforeEachQuestion(std::unique_ptr<platform::DialogSeam> inner, std::function<void(const platform::Question&)> before)
      : inner_(std::move(inner)), before_(std::move(before)) {}
  // Runs before_ first, so a test can change the files on disk at the exact moment a question
  // comes up. It then hands the question and its show callback on unchanged and returns inner's
  // answer.
  platform::Answer Ask(const platform::Question& question, const std::function<platform::Answer()>& show) override {
    before_(question);
    return inner_->Ask(question, show);
  }

 private:
  std::unique_ptr<platform::DialogSeam> inner_;
  std::function<void(const platform::Question&)> before_;
};

// Another copy that makes the table while this one's notice is up keeps its entry.
TEST_F(TrellimarWindowCommandsTest, AScoresFileAnotherCopyMakesDuringTheNoticeIsKept) {
  QFile::remove(QString::fromStdString(PathOf(kHighScoreFileName)));
  const HighScoreTable theirs = WithEntry(DefaultHighScores(), ScoreEntry(90, "Other copy"));
  // Wrapping the dialogs writes the other copy's table while the not-found notice is up: after
  // this window found no file, but before it writes its own. The window must then keep that table
  // rather than overwrite it with the defaults.
  ctx->dialogs = std::make_unique<BeforeEachQuestion>(std::move(ctx->dialogs), [&](const platform::Question& question) {
    if (question.prompt == "Scores file not found, a new one will be created") {
      ASSERT_TRUE(WriteHighScores(PathOf(kHighScoreFileName), theirs).ok);
    }
  });
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  StartWindow();
  EXPECT_EQ(dialogs->LastPrompt(), "Scores file not found, a new one will be created");
  EXPECT_EQ(ScoresOnFile(), theirs);
}

TEST_F(TrellimarWindowCommandsTest, TheFirstFrameWaitsForTheLegendAndTheFacesWaitForTheFirstDeal) {
  form = std::make_unique<Form1>(*ctx);
  form->Shell().SetQuitHandler([this] { ++quits; });
  form->show();
  // The legend is read off piclist taken as a label; a null pixmap means nothing has been drawn on
  // it yet.
  const auto legend = [this] { return static_cast<QLabel*>(form->piclist)->pixmap(); };
  // Before FinishStartUp the window is shown but not drawing, the legend is empty, no backup
  // exists and the lowest score still holds kNoScoresRead.
  EXPECT_FALSE(form->updatesEnabled());
  EXPECT_TRUE(legend().isNull());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf(kBackupFileName))));
  EXPECT_EQ(form->State().LowestHighScore, kNoScoresRead);

  form->Shell().FinishStartUp();
  EXPECT_TRUE(form->updatesEnabled());
  EXPECT_EQ(form->Frame3->title(), "Where is");
  EXPECT_FALSE(legend().isNull());
  EXPECT_EQ(ReadFile(kBackupFileName).size(), 65u * 5u);
  // 2 is the lowest score of the default table, read from the file once start-up has finished.
  EXPECT_EQ(form->State().LowestHighScore, 2);
  EXPECT_FALSE(form->FacesDrawn()) << "no card shows before the first deal";

  // Clicking Label3 deals; afterwards every one of the kCards cards must be visible and carry a
  // drawn face.
  QTest::mouseClick(form->Label3, Qt::LeftButton);
  int shown = 0;
  for (int c = 0; c < kCards; ++c) {
    if (!form->Cardy[c]->isVisible()) continue;
    ++shown;
    EXPECT_FALSE(form->Cardy[c]->Face().isNull()) << c;
  }
  EXPECT_EQ(shown, kCards);
}

TEST_F(TrellimarWindowCommandsTest, APictureThatIsGoneIsReportedAndSwitchedOff) {
  // A configuration with pictures on that names a picture file which does not exist.
  CfgSettings s;
  s.PictureOn = 1;
  s.CardPicturePath = PathOf("gone.png");
  s.CardText = "My deck";
  WriteFile(kCfgFileName, CfgFile().Format(s, FixedTime()));
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  StartWindow();
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Card Picture file not found:\r\n" + PathOf("gone.png"));
  // The failed load turns pictures off and clears the path but keeps the card text, so only the
  // picture part of the settings is dropped.
  EXPECT_EQ(form->State().settings.PictureOn, 0);
  EXPECT_EQ(form->State().settings.CardPicturePath, "");
  EXPECT_EQ(form->State().settings.CardText, "My deck");
}

// The apply trigger with a scheme all.col does not hold: the notice stands over the window drawn
// (the dialogs fail a question asked while the drawing is held) and the default scheme takes over.
TEST_F(TrellimarWindowCommandsTest, ASchemeTheTriggerCannotLoadIsReportedOverTheWindowDrawn) {
  StartWindow();
  form->State().settings.SchemeName = "gone.col";
  dialogs->Then(platform::vbOK, {}, "MsgboxA");
  // Command2_Click is the apply trigger; the queued OK answers the scheme notice.
  form->Command2_Click();
  EXPECT_EQ(dialogs->LastPrompt(), "Colour Scheme: gone.col not found");
  EXPECT_EQ(form->State().settings.SchemeName, "default.col");
  // A null holder shows that the update lock taken for the redraw was let go after the notice.
  EXPECT_EQ(ctx->updateLock.Holder(), nullptr);
}

TEST_F(TrellimarWindowCommandsTest, ExitAsksAndSavesTheSettingsOnlyOnYes) {
  StartWindow();
  form->State().settings.CardStyle = 2;
  // A No to Exit? neither quits nor saves: the file keeps CardStyle 0 while the window holds 2.
  dialogs->Then(platform::vbNo, {}, "MsgboxA");
  QTest::mouseClick(form->cmdExit, Qt::LeftButton);
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(CfgFile().Read(PathOf(kCfgFileName)).settings.CardStyle, 0);

  // A Yes quits once and writes the changed CardStyle to the configuration file.
  dialogs->Then(platform::vbYes, {}, "MsgboxA");
  QTest::mouseClick(form->cmdExit, Qt::LeftButton);
  EXPECT_EQ(dialogs->asked.back().prompt, "Exit?");
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(CfgFile().Read(PathOf(kCfgFileName)).settings.CardStyle, 2);
}

TEST_F(TrellimarWindowCommandsTest, AWinBeyondTheLowestScoreIsEnteredAndASecondWinIsOfferedToo) {
  StartWindow();
  // The entry window is answered with OK and the name Ann; the question's style carries the score
  // offered, 57.
  dialogs->Then(platform::vbOK, "Ann", "Form2");
  form->CheckHighScore(57);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].style, "57");
  HighScoreTable table = ScoresOnFile();
  // Index 9 holds the highest entry and index 0 the lowest. 57 beats the default top of 25, so it
  // lands last, and the old lowest, 2, drops out, leaving 5 at index 0.
  EXPECT_EQ(table[9], "00057Ann");
  EXPECT_EQ(table[0], "00005Name 2");
  // The line of the new entry: ten digits for the score and two for each letter of the name.
  EXPECT_NE(ReadFile(kHighScoreFileName).find(ScrambleScoreEntry("00057Ann") + "\r\n"), std::string::npos);

  // The lowest score is now 5: a 5 is not offered, a 6 is.
  form->CheckHighScore(5);
  // A 5 only equals the lowest and asks nothing, so the count stays at one; only a score above the
  // lowest is offered.
  EXPECT_EQ(dialogs->asked.size(), 1u);
  dialogs->Then(platform::vbOK, "Bo", "Form2");
  form->CheckHighScore(6);
  EXPECT_EQ(dialogs->asked.size(), 2u);
  table = ScoresOnFile();
  // 6 is now the lowest entry, so it sits at index 0.
  EXPECT_EQ(table[0], "00006Bo");
}

TEST_F(TrellimarWindowCommandsTest, TheEntryWindowOffersTheLoginNameAndEnterStoresWhatWasTyped) {
  // The login name offered comes from USERNAME, set before the window starts.
  qputenv("USERNAME", "Tess");
  StartWindow();
  dialogs->ThenShow("Form2");
  QString offered;
  QString selected;
  // Fires inside CheckHighScore while the entry window is shown. Because the offered name is
  // wholly selected, the typed Zed replaces it, so the stored name is Zed alone.
  QTimer::singleShot(0, [&] {
    Form2* entry = form->HighScoreForm();
    offered = entry->Text1->text();
    selected = entry->Text1->selectedText();
    EXPECT_EQ(entry->Label1->text(), "New High Score 57");
    QTest::keyClicks(entry->Text1, "Zed");
    QTest::keyClick(entry->Text1, Qt::Key_Return);
  });
  form->CheckHighScore(57);
  EXPECT_EQ(offered, "Tess");
  EXPECT_EQ(selected, "Tess");
  EXPECT_EQ(form->State().Scores.HighScores[9], "00057Zed");
  // After Return the entry field is no longer visible.
  EXPECT_FALSE(form->HighScoreForm()->Text1->isVisible());
}

// Another copy of the program enters a score of its own while this one's name is being typed:
// both entries stay.
TEST_F(TrellimarWindowCommandsTest, AScoreAnotherCopyEntersWhileTheNameIsTypedStays) {
  StartWindow();
  const HighScoreTable other = WithEntry(DefaultHighScores(), ScoreEntry(40, "Bea"));
  dialogs->ThenShow("Form2");
  QTimer::singleShot(0, [&] {
    // The other copy's table lands on disk while the name is typed, after this window last read
    // the file.
    ASSERT_TRUE(WriteHighScores(PathOf(kHighScoreFileName), other).ok);
    Form2* entry = form->HighScoreForm();
    entry->Text1->setText("Zed");
    QTest::keyClick(entry->Text1, Qt::Key_Return);
  });
  form->CheckHighScore(57);
  // The written table is the other copy's with Zed's 57 added, and the window's own table follows
  // the file. The lowest becomes 7 once 40 and 57 have pushed out the 2 and the 5.
  EXPECT_EQ(ScoresOnFile(), WithEntry(other, ScoreEntry(57, "Zed")));
  EXPECT_EQ(form->State().Scores.HighScores, ScoresOnFile());
  EXPECT_EQ(form->State().LowestHighScore, 7);
}

TEST_F(TrellimarWindowCommandsTest, ExitOffersTheHighScoreForAWonLayout) {
  StartWindow();
  std::string won;
  // A whole pack in order, suit by suit, followed by the blanks, which the grid takes as won.
  for (const char suit : std::string("SHDC")) {
    for (const char rank : std::string("A23456789TJQK")) won += std::string{rank, suit} + " ";
  }
  for (int i = 0; i < kBlanksLaidOut; ++i) won += ". ";
  ShowLayout(won);
  ASSERT_EQ(form->grid().CheckWin(), kWon);
  // The Yes to Exit? is followed by the score entry for the won layout, and the quit still happens
  // after it; the layout's score is written as 00100.
  dialogs->Then(platform::vbYes, {}, "MsgboxA").Then(platform::vbOK, "Ann", "Form2");
  QTest::mouseClick(form->cmdExit, Qt::LeftButton);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ScoresOnFile()[9], "00100Ann");
}

// The scores file changes under the running program, between the start and a win: another
// program writes a table of its own, which is then cut short, damaged or removed. The lines read
// are shown and written back with the new entry; where a line could not be read, the entry read
// at the start stays.
TEST_F(TrellimarWindowCommandsTest, AScoresFileCutShortRemovedOrDamagedLosesNoEntry) {
  // Builds a table from the pairs given, which must number at least t.size().
  const auto table = [](const std::vector<std::pair<int, const char*>>& entries) {
    HighScoreTable t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = ScoreEntry(entries[i].first, entries[i].second);
    return t;
  };
  const HighScoreTable atStart = table({{10, "Ann"}, {20, "Bea"}, {33, "Cat"}, {40, "Dan"}, {50, "Eve"},
                                        {60, "Fay"}, {70, "Gus"}, {80, "Hal"}, {91, "Ivy"}, {95, "Jon"}});
  // Changed differs from atStart only in entries 0, 2, 3 and 8, so each case shows by those
  // entries whether a line was read or kept.
  const HighScoreTable changed = table({{11, "Abe"}, {20, "Bea"}, {35, "Cathy"}, {41, "Dora"}, {50, "Eve"},
                                        {60, "Fay"}, {70, "Gus"}, {80, "Hal"}, {92, "Ivan"}, {95, "Jon"}});
  const std::string whole = FormatHighScores(changed);
  // Where line n + 1 begins.
  const auto lineStart = [&whole](int n) {
    std::size_t at = 0;
    // Each step moves past the next line end: n = 0 gives 0, and n = 3 gives the offset just after
    // the third line's CRLF.
    for (int i = 0; i < n; ++i) at = whole.find("\r\n", at) + 2;
    return at;
  };
  std::string damaged = whole;
  // Overwrites the first four characters of the fourth line so that line alone cannot be read.
  damaged.replace(lineStart(3), 4, "ZZZZ");
  struct Case {
    const char* what;
    std::function<void()> change;
    // One letter a line: R read from the changed file, K kept from the start.
    const char* lines;
  };
  // In the second case lineStart(9) + 9 keeps nine whole lines and nine characters of the tenth,
  // so only the tenth entry is kept from the start.
  const Case cases[] = {
      {"cut after three lines", [&] { WriteFile(kHighScoreFileName, whole.substr(0, lineStart(3))); }, "RRRKKKKKKK"},
      {"cut in the middle of its last line", [&] { WriteFile(kHighScoreFileName, whole.substr(0, lineStart(9) + 9)); },
       "RRRRRRRRRK"},
      {"removed", [&] { QFile::remove(QString::fromStdString(PathOf(kHighScoreFileName))); }, "KKKKKKKKKK"},
      {"its fourth line damaged", [&] { WriteFile(kHighScoreFileName, damaged); }, "RRRKRRRRRR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the atStart table, so the window holds the same start entries before
    // the file is changed under it.
    WriteFile(kHighScoreFileName, FormatHighScores(atStart));
    StartWindow();
    c.change();
    HighScoreTable taken;
    // Builds the expected merge entry by entry from the case's letters.
    for (std::size_t i = 0; i < taken.size(); ++i) taken[i] = c.lines[i] == 'R' ? changed[i] : atStart[i];
    dialogs->Then(platform::vbOK, "Zed", "Form2");
    form->CheckHighScore(57);
    // Every entry of both tables sorts in the order of its line.
    const std::vector<QString>& shown = form->HighScoreForm()->Lines();
    // Twelve lines: a title, a heading and the ranks, highest first, so rank r sits at shown[r +
    // 1] and comes from taken[kHighScoreEntries - r].
    ASSERT_EQ(shown.size(), 12u);
    for (int rank = 1; rank <= kHighScoreEntries; ++rank) {
      const std::string& entry = taken[static_cast<std::size_t>(kHighScoreEntries - rank)];
      EXPECT_EQ(shown[static_cast<std::size_t>(rank + 1)].toStdString(),
                (rank < 10 ? " 0" : " ") + std::to_string(rank) + " " + entry.substr(0, 5) + " " + NameOf(entry));
    }
    EXPECT_EQ(ReadFile(kHighScoreFileName), FormatHighScores(WithEntry(taken, ScoreEntry(57, "Zed"))));
    // Clearing the record keeps each case's questions apart.
    dialogs->asked.clear();
  }
}

// A table that cannot be written: a read-only file (refused to a player, for whom permissions
// hold), a folder in the file's place. The notice names the file, and what stood there stays as it
// was, with no temporary beside it.
TEST_F(TrellimarWindowCommandsTest, AScoresFileThatCannotBeWrittenIsReportedAndLeftAsItWas) {
  const QString path = QString::fromStdString(PathOf(kHighScoreFileName));
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"a read-only file",
       [&] { QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther); }},
      {"a folder in its place",
       [&] {
         // Puts a folder of the file's name in its place, holding one file so the snapshot lists
         // something inside it.
         QFile::remove(path);
         QDir().mkdir(path);
         WriteFile(std::string(kHighScoreFileName) + "/kept", "x");
       }},
  };
  // Every name in the program folder and in a folder of the scores file's name, with its bytes.
  const auto snapshot = [&] {
    std::string listing;
    // Lists the program folder and the path of the scores file, so changes inside a folder at that
    // path are caught too.
    for (const QString& folder : {dir->path(), path}) {
      for (const QFileInfo& f :
           QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        // Names are made relative to the program folder so that ReadFile can open them by name.
        const std::string name = f.absoluteFilePath().mid(dir->path().size() + 1).toStdString();
        // Folders get a trailing slash and files their whole content, so changed bytes or a new
        // temporary file both change the snapshot.
        listing += name + (f.isDir() ? "/" : " " + ReadFile(name)) + "\n";
      }
    }
    return listing;
  };
  // The folder takes new files from anyone, so only the file itself refuses the write.
  QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther);
  StartWindow();
  for (const auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    make();
    const std::string before = snapshot();
    dialogs->Then(platform::vbOK, "Ann", "Form2").Then(platform::vbOK, {}, "MsgboxA");
    {
      // The write runs as an ordinary user only inside this scope, so the permissions refuse it
      // and the checks after run as before.
      const platform::testing::AsOrdinaryUser player;
      form->CheckHighScore(57);
    }
    ASSERT_EQ(dialogs->asked.size(), 2u);
    // rfind at 0 tests that the prompt begins with the notice naming the file; what follows "could
    // not be written" is not compared.
    EXPECT_EQ(dialogs->LastPrompt().rfind("Scores file:\r\n" + PathOf(kHighScoreFileName) + "\r\ncould not be written", 0),
              0u)
        << dialogs->LastPrompt();
    EXPECT_EQ(dialogs->asked.back().style, "vbok+vbcritical");
    EXPECT_EQ(snapshot(), before);
    dialogs->asked.clear();
  }
}

TEST_F(TrellimarWindowCommandsTest, TheScoresButtonShowsTheTableHighestFirst) {
  StartWindow();
  // OK with no name shows the table only; the empty style shows that no score is being offered.
  dialogs->Then(platform::vbOK, {}, "Form2");
  QTest::mouseClick(form->cmdShowscore, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].style, "");
  const std::vector<QString>& lines = form->HighScoreForm()->Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "        TOP 10 HIGH SCORES");
  EXPECT_EQ(lines[1], "  # Score Name");
  // Highest first: rank 01 is the default top, 25 for Name 10, and rank 10 the lowest, 2 for Name
  // 1.
  EXPECT_EQ(lines[2], " 01 00025 Name 10");
  EXPECT_EQ(lines[11], " 10 00002 Name 1");
}

TEST_F(TrellimarWindowCommandsTest, ANameOfWideCharactersIsCutToItsBand) {
  StartWindow();
  // As many characters as a name keeps: letters, and roman numerals that the fixed-width font
  // lacks and takes, nearly three times as wide, from another font.
  std::string wide;
  // kMaxNameLength copies of one wide character, the longest name allowed.
  for (int i = 0; i < kMaxNameLength; ++i) wide += "\u2167";
  HighScoreTable table = DefaultHighScores();
  // Index 8 is rank 2 and index 9 rank 1, as the lines checked below show.
  table[8] = ScoreEntry(50000, std::string(kMaxNameLength, 'W'));
  table[9] = ScoreEntry(99999, wide);
  Form2 scores(*ctx);
  scores.SetTable(table, platform::RGB(28, 28, 28), platform::RGB(255, 255, 255));
  const std::vector<QString>& lines = scores.Lines();
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[3], " 02 50000 " + QString(kMaxNameLength, 'W'));
  // Rank and score stay whole and the name ends in an ellipsis after whole characters, where the
  // band would otherwise cut through one.
  EXPECT_TRUE(lines[2].startsWith(" 01 99999 \u2167\u2167"));
  EXPECT_TRUE(lines[2].endsWith(QChar(0x2026)));
  // After the ten leading characters, the line holds only the whole wide characters kept plus one
  // ellipsis, so no partial character remains.
  EXPECT_EQ(lines[2].count(QChar(0x2167)) + 1, lines[2].size() - QString(" 01 99999 ").size());
  QFont font(QStringLiteral("Courier New"));
  font.setPixelSize(platform::PointsToPixels(10));
  font.setBold(true);
  for (const QString& line : lines) {
    // Every line, drawn in the bold 10-point fixed font, must fit the band width converted from
    // twips.
    EXPECT_LE(QFontMetrics(font).horizontalAdvance(line), platform::TwipsToPixels(Form2::kBandWidth))
        << line.toStdString();
  }
}

TEST_F(TrellimarWindowCommandsTest, TheFinderMarksTheCardOfTheRowClickedForOneTick) {
  StartWindow();
  const double row = form->FinderRowHeight();
  // 7.5 row heights down is the middle of the eighth row, which maps to CardIndex(2, 8); 13.5 rows
  // gives CardIndex(1, 1), and 26.5 rows gives no card.
  const QPoint eighthRight(40, static_cast<int>(7.5 * row));
  EXPECT_EQ(form->FinderCardAt(eighthRight), CardIndex(2, 8));
  EXPECT_EQ(form->FinderCardAt(QPoint(10, static_cast<int>(13.5 * row))), CardIndex(1, 1));
  EXPECT_EQ(form->FinderCardAt(QPoint(10, static_cast<int>(26.5 * row))), kNoCard);
  // Before the first deal no card stands anywhere.
  QTest::mouseClick(form->piclist, Qt::LeftButton, {}, eighthRight);
  EXPECT_FALSE(form->Block->isVisible());

  QTest::mouseClick(form->Label3, Qt::LeftButton);
  QTest::mouseClick(form->piclist, Qt::LeftButton, {}, eighthRight);
  // p is the place the marked card holds; the block must sit on that card, at that place's left
  // converted from twips.
  const int p = form->grid().PosOfCard[CardIndex(2, 8)];
  EXPECT_TRUE(form->Block->isVisible());
  EXPECT_EQ(form->Block->pos(), form->Cardy[CardIndex(2, 8)]->pos());
  EXPECT_EQ(form->Block->pos().x(), platform::TwipsToPixels(form->grid().PosLeft[p]));
  EXPECT_TRUE(form->Timer1->isActive());
  EXPECT_EQ(form->CurrentActivity(), Activity::Marking);
  // One timer tick ends the marking: the block hides and the window goes back to Idle.
  form->Timer1_Timer();
  EXPECT_FALSE(form->Block->isVisible());
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(TrellimarWindowCommandsTest, HelpShowsTheProgramsOwnPageAndAboutAsksNothingElse) {
  StartWindow();
  QTest::mouseClick(form->cmdHelp, Qt::LeftButton);
  ASSERT_NE(form->Shell().HelpForm(), nullptr);
  // The help form's tag is the page's path in the program folder, and the page there must carry
  // the product name as its title.
  EXPECT_EQ(form->Shell().HelpForm()->Tag().toStdString(), PathOf("trellimar.htm"));
  EXPECT_NE(ReadFile("trellimar.htm").find("<title>Trellimar</title>"), std::string::npos);

  dialogs->Then(platform::vbOK, {}, "AboutForm");
  QTest::mouseClick(form->cmdAbout, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].prompt.find("Trellimar"), std::string::npos);
  // About leaves the activity at Idle.
  EXPECT_EQ(form->CurrentActivity(), Activity::Idle);
}

TEST_F(TrellimarWindowCommandsTest, AboutShowsTheProgramsIconAndTellsOfPrinting) {
  StartWindow();
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  QTest::mouseClick(form->cmdAbout, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_NE(dialogs->asked[0].prompt.find("Print Cards prints your own pack"), std::string::npos);
  ASSERT_NE(form->Shell().AboutBox(), nullptr);
  // The About image is compared pixel for pixel with the shell's icon.
  const QImage shown = form->Shell().AboutBox()->Image1->pixmap().toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown, form->Shell().Icon().toImage());
  // The icon is a drawn card: its white ground and the black spade.
  int white = 0, black = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor c = shown.pixelColor(x, y);
      white += c == Qt::white ? 1 : 0;
      black += c == Qt::black ? 1 : 0;
    }
  // More than a quarter of the pixels must be pure white and more than 200 pure black.
  EXPECT_GT(white, shown.width() * shown.height() / 4);
  EXPECT_GT(black, 200);
  // The window carries it too once the event loop has turned.
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(TrellimarWindowCommandsTest, QuestionsOpenInTheMiddleOfTheScreenWhereverTheWindowStands) {
  StartWindow();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The window sits near the bottom right, so a question centred on the window would be far from
  // the screen's centre.
  form->move(screen.right() - 200, screen.bottom() - 150);
  dialogs->ThenShow("MsgboxA");
  QPoint shown;
  QTimer::singleShot(0, [&] {
    // Inside the shown question, its centre is recorded and its second button clicked at (5, 5),
    // which answers Exit? without quitting.
    shown = form->MsgForm.Form().frameGeometry().center();
    QTest::mouseClick(form->MsgForm.Form().cmd[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  });
  QTest::mouseClick(form->cmdExit, Qt::LeftButton);
  EXPECT_EQ(quits, 0);
  // Within two pixels of the screen's centre, allowing for rounding.
  EXPECT_LE((shown - screen.center()).manhattanLength(), 2);
}

TEST_F(TrellimarWindowCommandsTest, TheApplyTriggerRedrawsTheFacesInTheNewStyle) {
  StartWindow();
  const QImage before = form->Cardy[0]->Face().toImage();
  form->State().settings.CardStyle = 3;
  // Command2 is the apply trigger; with CardStyle 3, the first card's face must differ from the
  // one drawn before.
  form->Command2->click();
  EXPECT_NE(form->Cardy[0]->Face().toImage(), before);
}

}  // namespace
}  // namespace trellimar::testing
