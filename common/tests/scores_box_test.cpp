/*
 * Tests the scores panel: creating, reading and rewriting its scrambled score file, counting
 * session and all-time results, the Clear and Close buttons, the messages shown when the file
 * cannot be read or written, and several copies sharing one file. The fixture names the program
 * and builds each panel through Make with a fixed "today", so the dates shown and saved are
 * predictable. Results are checked through Shown, which reads the panel's labels, and through the
 * file's bytes or its parsed counts. Each dialog answer is scripted before the action that asks,
 * and dialogs->asked records every question put.
 */
#include "common/scores_box.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include <memory>
#include <string>

#include "common/testing/program_folder_test.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"
#include "platform/qt_color.h"

namespace common {
namespace {

using platform::vbNo;
using platform::vbOK;
using platform::vbYes;

// Scrambled with the key by a separate calculation, not by the code under test.
constexpr char kNewFile[] = "7B631F3B3F796662626D7B76627A7D6B66726A6D7B76\r\n";      // 05Mar2008 0 0 0 0 0 0
constexpr char kClearedFile[] = "7B631F3B3F796662626D7B76627A7D6B66726A6D\r\n";        // 05Mar2008 0 0 0 0 0
constexpr char kWonAndLostFile[] = "7B631F3B3F796662626D7976637A7D6B6772\r\n";        // 05Mar2008 2 1 0 1
constexpr char kOldTotalsFile[] = "7B62143F2F7966626D6D7A66726E6D7A76677A\r\n";      // 04Feb2007 10 4 1 5
constexpr char kOldTotalsLine[] = "7B62143F2F7966626D6D7A66726E6D7A76677A";          // the same, no line end
constexpr char kGarbageLine[] = "2C3720382C2C33";                                    // garbage

using platform::testing::FailingWrites;

class ScoresBoxTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The product name gives both the score file's name and the title of the question boxes, as
    // the expectations below show.
    ctx->ProductName = "Quandrel";
  }

  // The date is injected so the "Last Update" text and the saved line never depend on the real
  // clock; the default matches the date in kNewFile.
  std::unique_ptr<ScoresBox> Make(QDate today = QDate(2008, 3, 5)) {
    return std::make_unique<ScoresBox>(*ctx, nullptr, [today] { return today; });
  }

  // "session | totals | last update", as the panel shows them.
  static std::string Shown(const ScoresBox& box) {
    QString s;
    // Cells 1 to 4 of each column are read; cell 0 is a header, which is why the colour test
    // expects it to stay black.
    for (int i = 1; i <= 4; ++i) s += box.ThisSession(i)->text() + (i < 4 ? " " : " | ");
    for (int i = 1; i <= 4; ++i) s += box.AllSessions(i)->text() + (i < 4 ? " " : " | ");
    return (s + box.Label1()->text()).toStdString();
  }

  std::string ScoreFile() const { return ReadFile("quandrel.sco"); }

  // Presses a mouse button on Clear and releases it at release_at (in Clear's pixels), then lets
  // the question that follows the release come up.
  static void ReleaseOnClear(ScoresBox& box, Qt::MouseButton button, QPoint release_at = QPoint(5, 5)) {
    // The press always lands inside Clear at (5, 5); only the release point varies, which lets a
    // test drag off the button.
    QTest::mousePress(box.Command2(), button, {}, QPoint(5, 5));
    QTest::mouseRelease(box.Command2(), button, {}, release_at);
    QCoreApplication::processEvents();
  }
};

TEST_F(ScoresBoxTest, AMissingOrEmptyFileIsCreatedWithTheScrambledZeroLine) {
  // Each pass removes the file first, so the empty-file pass starts from an empty file rather than
  // from the one made by the previous pass.
  for (const bool empty_file : {false, true}) {
    QFile::remove(QString::fromStdString(PathOf("quandrel.sco")));
    if (empty_file) WriteFile("quandrel.sco", "");
    auto box = Make();
    EXPECT_EQ(ScoreFile(), kNewFile) << (empty_file ? "empty file" : "no file");
    EXPECT_EQ(Shown(*box), "0 0 0 0 | 0 0 0 0 | Last Update: 05Mar2008");
  }
}

TEST_F(ScoresBoxTest, NamesTheFileAndTheFrameAfterTheProgram) {
  auto box = Make();
  EXPECT_EQ(box->ScoreFile(), "quandrel.sco");
  EXPECT_EQ(box->Frame1()->title(), "quandrel Scores");
  ctx->ProductName = "Wistrane";
  auto second = Make();
  EXPECT_EQ(second->ScoreFile(), "wistrane.sco");
  EXPECT_EQ(ReadFile("wistrane.sco"), kNewFile);
}

TEST_F(ScoresBoxTest, AWonAndAnAbandonedGameAreCountedSavedAndReadBackNextRun) {
  {
    auto box = Make();
    box->SetWonSession(false);  // any assigned value records a win
    box->SetLostSession(true);
    EXPECT_FALSE(box->WonSession());
    EXPECT_TRUE(box->LostSession());
    EXPECT_TRUE(box->PropertiesChanged());
    // Columns read played, won, drawn and lost: a win and a loss give 2 1 0 1 in both the session
    // and the totals.
    EXPECT_EQ(Shown(*box), "2 1 0 1 | 2 1 0 1 | Last Update: 05Mar2008");
    EXPECT_EQ(ScoreFile(), kWonAndLostFile);
  }
  auto next_run = Make(QDate(2009, 12, 1));
  // A new run starts its session at zero but reads the totals back, together with the date stored
  // with them.
  EXPECT_EQ(Shown(*next_run), "0 0 0 0 | 2 1 0 1 | Last Update: 05Mar2008");
  next_run->SetDrawnSession(true);
  // A draw adds to both columns: 2 1 0 1 becomes 3 1 1 1. The label keeps the date read at start,
  // while the saved line carries the new today, as the next check shows.
  EXPECT_EQ(Shown(*next_run), "1 0 1 0 | 3 1 1 1 | Last Update: 05Mar2008");
  EXPECT_EQ(ScoreFile(), "7B67163F2E796662636D7876637A7C6B6772\r\n");  // 01Dec2009 3 1 1 1
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ScoresBoxTest, ReadsOnlyTheFirstLineWithEitherLineEnd) {
  // The three passes use CRLF, LF, and no line end at all; the garbage second line is ignored each
  // time, so the totals always come from the first line alone.
  for (const std::string end : {"\r\n", "\n", ""}) {
    WriteFile("quandrel.sco", kOldTotalsLine + end + kGarbageLine + end);
    auto box = Make();
    EXPECT_EQ(Shown(*box), "0 0 0 0 | 10 4 1 5 | Last Update: 04Feb2007") << "line end " << end.size();
  }
}

TEST_F(ScoresBoxTest, AGarbledFileShowsZerosAndTodayAndIsReplacedOnlyByTheNextResult) {
  // XORs each byte of a plausible line with a repeating five-letter key and writes it as two
  // upper-case hex characters, space-padded the way ScrambleScoreLine pads, so the file has the
  // right shape; the expectation below shows it is still not taken as totals.
  const std::string other_key = [] {
    std::string out;
    const std::string plain = "05Mar2008 12 5 0 7 ";
    for (std::size_t i = 0; i < plain.size(); ++i) {
      const int v = static_cast<unsigned char>(plain[i]) ^ "ABCDE"[i % 5];
      out += QString("%1").arg(v, 2, 16).toUpper().toStdString();
    }
    return out + "\r\n";
  }();
  const std::string cases[] = {
      other_key,
      "7B631F3B3F796662626D7A64726F6D7B\r\n",              // 05Mar2008 12 5 0: too few fields
      "7B631F3B3F796662626D7A64723C243D33726A6D7C76\r\n",  // 05Mar2008 12 five 0 7: not a number
      "7B631F3B3F796662626D7A647277786B66726D6D\r\n",      // 05Mar2008 12 -5 0 7
      "\x01\xff\x80zz\r\n",
  };
  for (const std::string& bytes : cases) {
    WriteFile("quandrel.sco", bytes);
    auto box = Make(QDate(2010, 7, 9));
    EXPECT_EQ(Shown(*box), "0 0 0 0 | 0 0 0 0 | Last Update: 09Jul2010");
    EXPECT_EQ(ScoreFile(), bytes) << "showing zeros leaves the file alone";
    // The first result after a garbled file replaces it with a line holding only that game, dated
    // today, rather than adding to unreadable totals.
    box->SetWonSession(true);
    EXPECT_EQ(ScoreFile(), "7B6F182F217966636A6D7A76637A7D6B6672\r\n");  // 09Jul2010 1 1 0 0
  }
  EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ScoresBoxTest, ClearAsksAndOnlyYesResetsFileAndBothColumns) {
  WriteFile("quandrel.sco", kOldTotalsFile);
  auto box = Make();
  box->SetWonSession(true);
  const std::string saved = ScoreFile();

  // Answers the next MsgBox with No. The old totals 10 4 1 5 plus the win give 11 5 1 5, and all
  // of it must survive the refusal.
  dialogs->Then(vbNo, {}, "MsgBox");
  ReleaseOnClear(*box, Qt::LeftButton);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "Clear ALL scores");
  EXPECT_EQ(dialogs->asked[0].title, "Quandrel");
  EXPECT_EQ(dialogs->asked[0].style, std::to_string(platform::vbYesNo));
  EXPECT_EQ(Shown(*box), "1 1 0 0 | 11 5 1 5 | Last Update: 04Feb2007");
  EXPECT_EQ(ScoreFile(), saved);

  dialogs->Then(vbYes, {}, "MsgBox");
  ReleaseOnClear(*box, Qt::LeftButton);
  EXPECT_EQ(dialogs->asked.size(), 2u);
  // Yes zeroes both columns and dates the label with today.
  EXPECT_EQ(Shown(*box), "0 0 0 0 | 0 0 0 0 | Last Update: 05Mar2008");
  EXPECT_EQ(ScoreFile(), kClearedFile);
}

TEST_F(ScoresBoxTest, CloseRaisesMouseUpForAnyButtonWithShiftOne) {
  auto box = Make();
  std::vector<std::vector<float>> raised;
  QObject::connect(box.get(), &ScoresBox::MouseUp, [&](int b, int s, float x, float y) {
    raised.push_back({float(b), float(s), x, y});
  });
  QTest::mouseClick(box->Command1(), Qt::LeftButton, {}, QPoint(10, 4));
  QTest::mouseClick(box->Command1(), Qt::RightButton, Qt::ControlModifier, QPoint(20, 6));
  // The event's coordinates come out 15 times the pixel position (10, 4 becomes 150, 60). Shift is
  // 1 even when Ctrl is held, and the right button is reported as 2.
  EXPECT_EQ(raised, (std::vector<std::vector<float>>{{1, 1, 150, 60}, {2, 1, 300, 90}}));
  dialogs->Then(vbNo, {}, "MsgBox");
  ReleaseOnClear(*box, Qt::LeftButton);  // Clear raises no event
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(ScoresBoxTest, ClearAsksOnTheReleaseOfAnyButtonPressedOnItWhereverThePointerIs) {
  auto box = Make();
  const struct {
    Qt::MouseButton button;
    QPoint release_at;
  } cases[] = {
      {Qt::RightButton, {5, 5}},
      {Qt::MiddleButton, {5, 5}},
      {Qt::LeftButton, {-40, 10}},  // dragged off the button before the release
  };
  // Each case scripts its own No, so all three releases must ask; three questions in all prove
  // none was skipped.
  for (const auto& c : cases) {
    dialogs->Then(vbNo, {}, "MsgBox");
    ReleaseOnClear(*box, c.button, c.release_at);
  }
  EXPECT_EQ(dialogs->asked.size(), 3u);
}

TEST_F(ScoresBoxTest, AnExistingFileThatCannotBeReadIsNeverOverwritten) {
  struct Case {
    const char* what;
    bool root_can_read;
    std::function<void()> make;
    std::function<void()> undo;
  };
  const QString path = QString::fromStdString(PathOf("quandrel.sco"));
  const Case cases[] = {
      {"a folder of that name", false, [&] { QDir().mkdir(path); }, [&] { QDir(path).removeRecursively(); }},
      // Opened as a file, it would wait for a writer for ever.
      {"a pipe of that name", false, [&] { ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0644), 0); },
       [&] { QFile::remove(path); }},
      {"a file without read permission", true,
       [&] {
         WriteFile("quandrel.sco", kOldTotalsFile);
         QFile::setPermissions(path, QFile::WriteOwner);
       },
       [&] { QFile::remove(path); }},
  };
  for (const Case& c : cases) {
    // Root reads a file whatever its permissions, so that case cannot be made unreadable when
    // running with effective uid 0.
    if (c.root_can_read && geteuid() == 0) continue;
    c.make();
    // The file's kind, size and time are taken before the panel starts, so the checks below can
    // prove the failed save never touched it.
    const QFileInfo before(path);
    auto box = Make();
    EXPECT_EQ(Shown(*box), "0 0 0 0 | 0 0 0 0 | Last Update: 05Mar2008") << c.what;
    EXPECT_TRUE(dialogs->asked.empty()) << c.what;

    dialogs->Then(vbOK, {}, "MsgBox");
    // The win still counts on screen (1 1 0 0 in both columns), but saving is refused with a
    // warning rather than replacing a file that could not be read.
    box->SetWonSession(true);
    EXPECT_EQ(Shown(*box), "1 1 0 0 | 1 1 0 0 | Last Update: 05Mar2008") << c.what;
    ASSERT_EQ(dialogs->asked.size(), 1u) << c.what;
    EXPECT_EQ(dialogs->asked[0].prompt,
              "The scores file quandrel.sco could not be read, so the scores were not saved in it.");
    EXPECT_EQ(dialogs->asked[0].style, std::to_string(platform::vbExclamation));
    const QFileInfo after(path);
    EXPECT_EQ(after.isDir(), before.isDir()) << c.what;
    EXPECT_EQ(after.isFile(), before.isFile()) << c.what;
    EXPECT_EQ(after.size(), before.size()) << c.what;
    EXPECT_EQ(after.lastModified(), before.lastModified()) << c.what;
    dialogs->asked.clear();
    // The questions are cleared and the path undone so the next case starts with no file and no
    // recorded questions.
    c.undo();
  }
}

TEST_F(ScoresBoxTest, AFailedSaveIsReportedAndKeepsTheOldTotals) {
  WriteFile("quandrel.sco", kOldTotalsFile);
  auto box = Make();
  const std::string old = ScoreFile();
  {
    // Writes fail only inside this scope; the later save runs normally.
    FailingWrites failing;
    dialogs->Then(vbOK, {}, "MsgBox");
    box->SetWonSession(true);
  }
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt, "The scores could not be saved in quandrel.sco.");
  EXPECT_EQ(ScoreFile(), old);
  EXPECT_EQ(QDir(dir->path()).entryList({"quandrel*"}, QDir::AllEntries | QDir::Hidden), QStringList{"quandrel.sco"}) << "no temporary is left";
  // The display already includes the unsaved win, 11 5 1 5, while the file still holds 10 4 1 5.
  EXPECT_EQ(Shown(*box), "1 1 0 0 | 11 5 1 5 | Last Update: 04Feb2007");

  // The next save that succeeds writes the counts that are on display.
  box->SetLostSession(true);
  // The pending win joins the loss at this save: 10 4 1 5 plus one win and one loss is 12 5 1 6.
  EXPECT_EQ(ScoreFile(), "7B631F3B3F796662626D7A64726F6D7A76647A\r\n");  // 05Mar2008 12 5 1 6
}

// Copies of the program running at once in one folder: each result joins the totals as the file
// holds them then, and a result that one copy could not save joins them at its next save.
TEST_F(ScoresBoxTest, CopiesRunningAtOnceCountEveryGameOfEach) {
  WriteFile("quandrel.sco", kOldTotalsFile);  // 10 4 1 5
  auto first = Make();
  auto second = Make();
  first->SetLostSession(true);
  second->SetLostSession(true);
  // Each save adds to the totals the file holds at that moment: 10 4 1 5, first's loss gives 11 4
  // 1 6, second's loss gives 12 4 1 7.
  EXPECT_EQ(Shown(*second), "1 0 0 1 | 12 4 1 7 | Last Update: 04Feb2007");
  first->SetLostSession(true);
  EXPECT_EQ(Shown(*first), "2 0 0 2 | 13 4 1 8 | Last Update: 04Feb2007");
  EXPECT_EQ(ParseScoreLine(PlainScoreLine(ScoreFile()))->counts, (ScoreCounts{0, 13, 4, 1, 8}));

  {
    FailingWrites failing;
    dialogs->Then(vbOK, {}, "MsgBox");
    // This win is not saved; it stays with the first copy.
    first->SetWonSession(true);
  }
  EXPECT_EQ(dialogs->LastPrompt(), "The scores could not be saved in quandrel.sco.");
  second->SetWonSession(true);
  first->SetLostSession(true);
  // Second's win brings the file to 14 5 1 8; first's loss then adds its own unsaved win and the
  // loss, giving 16 6 1 9, and its session reads 4 1 0 3.
  EXPECT_EQ(Shown(*first), "4 1 0 3 | 16 6 1 9 | Last Update: 04Feb2007");
  EXPECT_EQ(ParseScoreLine(PlainScoreLine(ScoreFile()))->counts, (ScoreCounts{0, 16, 6, 1, 9}));
}

// Copies in processes of their own, recording games at the same time: under the file's lock each
// game joins the totals as the file holds them then, so none is lost.
TEST_F(ScoresBoxTest, CopiesInProcessesAtOnceCountEveryGame) {
  WriteFile("quandrel.sco", kOldTotalsFile);  // 10 4 1 5
  constexpr int kCopies = 4;
  constexpr int kGames = 50;
  // Each copy builds its own panel, records its losses and reports whether it was ever asked
  // anything; a question would mean a failed save.
  const std::vector<std::function<bool()>> copies(kCopies, [this] {
    auto box = Make();
    for (int game = 0; game < kGames; ++game) box->SetLostSession(true);
    return dialogs->asked.empty();
  });
  platform::testing::RunAtOnce(copies);
  // With nothing lost every loss shows up: 10 + 4 × 50 played and 5 + 4 × 50 lost, the other
  // counts unchanged.
  EXPECT_EQ(ParseScoreLine(PlainScoreLine(ScoreFile()))->counts,
            (ScoreCounts{0, 10 + kCopies * kGames, 4, 1, 5 + kCopies * kGames}));
}

// A copy that starts while the file is missing makes it under the lock, and only while it is still
// missing: the first game of another copy that made the file meanwhile stays.
TEST_F(ScoresBoxTest, AFileAnotherCopyMakesAsThisOneStartsKeepsItsGame) {
  // The lock of a missing file is its folder's, held elsewhere as this copy starts.
  const int folder = ::open(dir->path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The exclusive lock on the folder holds this copy back as it starts, until the watch below lets
  // it go.
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  bool met = false;
  const platform::testing::CallWatch watch(
      [&](int, int result) {
        // The callback acts only once, on the first nonzero result it is given; later calls pass
        // through untouched.
        if (result == 0 || met) return;
        met = true;
        ::close(folder);
        // Meanwhile another copy starts and records its first game.
        const pid_t other = ::fork();
        if (other == 0) {
          Make()->SetLostSession(true);
          // std::_Exit ends the child without running exit handlers or static destructors, so it
          // cannot disturb the parent's test state; its status says whether it was asked anything.
          std::_Exit(dialogs->asked.empty() ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(other, &status, 0), other);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      },
      nullptr);
  auto box = Make();
  EXPECT_TRUE(met) << "the start never met the lock";
  // The child's loss is the only game, so this copy neither remade the file nor replaced its 1 0 0
  // 1.
  EXPECT_EQ(ParseScoreLine(PlainScoreLine(ScoreFile()))->counts, (ScoreCounts{0, 1, 0, 0, 1}));
  EXPECT_EQ(Shown(*box), "0 0 0 0 | 1 0 0 1 | Last Update: 05Mar2008");
}

// A file that another program holds past the wait as the panel starts is no unreadable one: each
// save tries it again, and the first that reaches it adds every game to the totals it holds.
TEST_F(ScoresBoxTest, AFileAnotherProgramHoldsPastTheWaitIsTriedAgainAtEachSave) {
  WriteFile("quandrel.sco", kOldTotalsFile);  // 10 4 1 5
  const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
  platform::testing::OtherProgramsChange other(PathOf("quandrel.sco"));
  auto box = Make();
  dialogs->Then(vbOK, {}, "MsgBox");
  box->SetWonSession(true);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  EXPECT_EQ(dialogs->asked[0].prompt,
            "The scores file quandrel.sco is in use by another program, so the scores were not saved in it yet.");
  EXPECT_TRUE(other.Ended());
  EXPECT_EQ(ScoreFile(), kOldTotalsFile);

  box->SetLostSession(true);
  EXPECT_EQ(dialogs->asked.size(), 1u);
  // The retry adds both games to the totals the file holds: 10 4 1 5 plus a win and a loss gives
  // 12 5 1 6, and no further question is asked.
  EXPECT_EQ(ParseScoreLine(PlainScoreLine(ScoreFile()))->counts, (ScoreCounts{0, 12, 5, 1, 6}));
  EXPECT_EQ(Shown(*box), "2 1 0 1 | 12 5 1 6 | Last Update: 05Mar2008");
}

TEST_F(ScoresBoxTest, AFailedClearIsReportedAndChangesNothing) {
  WriteFile("quandrel.sco", kOldTotalsFile);
  auto box = Make();
  box->SetWonSession(true);
  const std::string saved = ScoreFile();
  {
    FailingWrites failing;
    // Yes confirms the clear and OK dismisses the error that follows it; Clear is called directly
    // here rather than through the button.
    dialogs->Then(vbYes, {}, "MsgBox").Then(vbOK, {}, "MsgBox");
    box->Clear();
  }
  ASSERT_EQ(dialogs->asked.size(), 2u);
  EXPECT_EQ(dialogs->asked[1].prompt, "The scores could not be cleared: quandrel.sco could not be written.");
  EXPECT_EQ(ScoreFile(), saved);
  // Neither column is zeroed when the file cannot be written, so the display still matches the
  // saved 11 5 1 5.
  EXPECT_EQ(Shown(*box), "1 1 0 0 | 11 5 1 5 | Last Update: 04Feb2007");
}

TEST_F(ScoresBoxTest, PanelColourReachesThePanelButtonsAndCountsButNotTheHeaders) {
  auto box = Make();
  box->SetBackColor(platform::RGB(0, 128, 0));
  const QColor green(0, 128, 0);
  EXPECT_EQ(box->palette().color(QPalette::Window), green);
  EXPECT_EQ(box->Frame1()->palette().color(QPalette::Window), green);
  EXPECT_EQ(box->Command1()->palette().color(QPalette::Button), green);
  EXPECT_EQ(box->Command2()->palette().color(QPalette::Button), green);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(box->ThisSession(i)->palette().color(QPalette::Window), green);
    EXPECT_EQ(box->AllSessions(i)->palette().color(QPalette::Window), green);
  }
  // The four headers and cell 0 of each column keep their black background, and the update label
  // keeps white text, whatever the panel colour.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(box->Titles(i)->palette().color(QPalette::Window), Qt::black);
  EXPECT_EQ(box->ThisSession(0)->palette().color(QPalette::Window), Qt::black);
  EXPECT_EQ(box->AllSessions(0)->palette().color(QPalette::Window), Qt::black);
  EXPECT_EQ(box->Label1()->palette().color(QPalette::WindowText), Qt::white);
}

TEST_F(ScoresBoxTest, ReadsTheFileAtStartButBuildsItsControlsOnFirstShow) {
  WriteFile("quandrel.sco", kOldTotalsFile);
  QWidget table;
  auto* box = new ScoresBox(*ctx, &table, [] { return QDate(2008, 3, 5); });
  // Hidden before its parent is shown, the panel never gets its first show, so its controls are
  // not built yet.
  box->hide();
  table.show();
  box->SetWonSession(true);
  box->SetBackColor(platform::RGB(0, 128, 0));
  EXPECT_FALSE(box->ControlsBuilt()) << "built for a hidden panel";
  // The win was saved while the controls did not exist yet: 10 4 1 5 became 11 5 1 5.
  EXPECT_EQ(ScoreFile(), "7B631F3B3F796662626D7A67726F6D7A76677A\r\n");  // 05Mar2008 11 5 1 5

  box->show();
  ASSERT_TRUE(box->ControlsBuilt());
  EXPECT_TRUE(box->Command2()->isVisible());
  // The colour set while hidden reaches the frame once the controls are built.
  EXPECT_EQ(box->Frame1()->palette().color(QPalette::Window), QColor(0, 128, 0));
  EXPECT_EQ(Shown(*box), "1 1 0 0 | 11 5 1 5 | Last Update: 04Feb2007");
}

TEST_F(ScoresBoxTest, StoredPropertiesRecordNothingAndOnlyTheColourIsWritten) {
  auto box = Make();
  platform::PropertyBag stored;
  stored.Write<platform::Color>("BackColor", platform::RGB(1, 2, 3), 0);
  stored.Write<bool>("WonSession", false, true);
  // Reading stored properties only takes the colour; the stored WonSession records no game.
  box->ReadProperties(stored);
  EXPECT_EQ(box->BackColor(), platform::RGB(1, 2, 3));
  // The getters return the same values they return after games were recorded, whatever was stored.
  EXPECT_FALSE(box->WonSession());
  EXPECT_TRUE(box->LostSession());
  EXPECT_FALSE(box->PropertiesChanged());
  EXPECT_NE(box->palette().color(QPalette::Window), QColor(1, 2, 3)) << "reading does not colour the panel";
  EXPECT_EQ(Shown(*box), "0 0 0 0 | 0 0 0 0 | Last Update: 05Mar2008");
  EXPECT_EQ(ScoreFile(), kNewFile);

  platform::PropertyBag written;
  box->WriteProperties(written);
  // BackColor is the only property written.
  EXPECT_EQ(written.Size(), 1u);
  EXPECT_EQ(written.Read<platform::Color>("BackColor", 0), platform::RGB(1, 2, 3));
}

TEST(ScoreLine, ScramblingIsTwiceAsLongPadsSmallValuesAndReverses) {
  // Each input byte becomes two output characters, space-padded when the value is small, so one
  // byte gives two characters and six give twelve.
  EXPECT_EQ(ScrambleScoreLine("K"), " 0");
  EXPECT_EQ(ScrambleScoreLine("KVRZMK"), " 0 0 0 0 0 0");
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  const std::string scrambled = ScrambleScoreLine(every);
  EXPECT_EQ(scrambled.size(), 2 * every.size());
  // Every byte value from 1 to 255 survives a round trip, so unscrambling inverts scrambling.
  EXPECT_EQ(UnscrambleScoreLine(scrambled), every);
  // A last piece of one character is read like the others.
  EXPECT_EQ(UnscrambleScoreLine("2A340"), std::string("abR"));
}

TEST(ScoreLine, MonthsAreTheEnglishAbbreviationsWhateverTheLocale) {
  const QLocale previous;
  // A German default locale would give German month names if ScoreDate followed the locale.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(ScoreDate(QDate(2024, m, 3)).toStdString(), std::string("03") + months[m - 1] + "2024");
  }
  // The year is padded to four digits: 987 gives 0987.
  EXPECT_EQ(ScoreDate(QDate(987, 11, 30)), "30Nov0987");
  // The default locale is restored so later tests run under the locale they started with.
  QLocale::setDefault(previous);
}

}  // namespace
}  // namespace common
