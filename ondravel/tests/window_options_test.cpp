/*
 * Tests of the main window's option files and option commands, built on WindowTest: each test
 * starts the window with StartWindow, drives the form's handlers or widgets directly, then checks
 * the files in the program folder, the scheme colours in ctx and the prompts the scripted dialogs
 * recorded. An answer is queued with dialogs->Then before the call that asks for it, and
 * LastPrompt, asked and Pending read back what was shown and what was left unused. Tests that loop
 * over cases reset form and delete the files first, so each start meets a fresh folder. The last
 * tests check the program icon's pixels and the Help and About boxes.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "colorscheme/scheme_store.h"
#include "platform/shown_text.h"
#include "common/help_form.h"
#include "zolbery/components/about_form.h"
#include "ondravel/tests/window_fixture.h"
#include "ondravel/ui/card_face.h"
#include "ondravel/ui/program_icon.h"
#include "platform/core/testing/lock_rules.h"
#include "platform/core/testing/scratch_files.h"

namespace ondravel::testing {
namespace {

using OptionsWindowTest = WindowTest;

// With no option files present, the first start writes both defaults with CRLF endings and asks
// nothing.
TEST_F(OptionsWindowTest, FirstStartWritesBothOptionFiles) {
  StartWindow();
  EXPECT_EQ(ReadFile("colscheme.txt"), "winclassic\r\n");
  EXPECT_EQ(ReadFile("cardsperplayer.txt"), "5\r\n");
  EXPECT_EQ(form->SchemeName(), "winclassic");
  // Index 2 is checked against a fixed colour so the scheme is shown to be loaded, not just named.
  EXPECT_EQ(ctx->SchemeColors[2], platform::RGB(212, 208, 200));
  EXPECT_TRUE(dialogs->asked.empty());
}

// An empty scheme file is rewritten with the default and, unlike an unreadable one, raises no
// notice.
TEST_F(OptionsWindowTest, EmptySchemeFileCountsAsMissing) {
  WriteFile("colscheme.txt", "");
  StartWindow();
  EXPECT_EQ(ReadFile("colscheme.txt"), "winclassic\r\n");
  EXPECT_TRUE(dialogs->asked.empty());
}

// Three files times four kinds gives twelve starts. Each start must show one notice, fall back to
// the defaults for all three options, and leave whatever stood in the file's place as it was.
TEST_F(OptionsWindowTest, AnOptionFileThatCannotBeReadAtStartIsReportedAndNothingIsMadeForIt) {
  namespace fs = std::filesystem;
  enum class Kind { kLink, kLongLink, kFolder, kNoPermission };
  const struct {
    Kind kind;
    const char* name;
  } kinds[] = {{Kind::kLink, "a link to a missing file"},
               {Kind::kLongLink, "a link to a missing file in a folder of 123 characters"},
               {Kind::kFolder, "a folder in its place"},
               {Kind::kNoPermission, "a file the player may not read"}};
  // The 123-character folder makes the link target long enough that the notice has to shorten it.
  const std::string longFolder = PathOf(std::string(123, 'f'));
  fs::create_directory(longFolder);
  const std::string farTarget = longFolder + "/nowhere.txt";
  // Needed before the AsOrdinaryUser case, so that only the permission removed in that case stops
  // the read.
  OpenFolderToEveryone();
  // defaultFlags is the first 12 usable flags, while countries lists the last 12 from the end
  // backwards, so a countries.txt that was read anyway would not match defaultFlags. With 20
  // flags, for example, the file lists flags 19 down to 8.
  const std::vector<std::string> flags = UsableFlagFiles(ctx->AppPath);
  const std::vector<std::string> defaultFlags(flags.begin(), flags.begin() + 12);
  std::string countries;
  for (auto flag = flags.rbegin(); flag != flags.rbegin() + 12; ++flag) countries += *flag + "\r\n";
  const struct {
    const char* file;
    std::string text;  // what the unreadable file holds
  } files[] = {{"countries.txt", countries}, {"cardsperplayer.txt", " 7\r\n"}, {"colscheme.txt", "ocean\r\n"}};

  for (const auto& f : files) {
    for (const auto& k : kinds) {
      SCOPED_TRACE(std::string(f.file) + ", " + k.name);
      // The window is dropped before cleaning up, and remove_all also clears the folder left by
      // the kFolder case; the two link targets are removed so every link dangles.
      form.reset();
      for (const auto& other : files) fs::remove_all(PathOf(other.file));
      fs::remove(PathOf("nowhere.txt"));
      fs::remove(farTarget);
      switch (k.kind) {
        // A relative target resolves inside the program folder, where nowhere.txt was just
        // removed.
        case Kind::kLink: fs::create_symlink("nowhere.txt", PathOf(f.file)); break;
        case Kind::kLongLink: fs::create_symlink(farTarget, PathOf(f.file)); break;
        case Kind::kFolder: fs::create_directory(PathOf(f.file)); break;
        case Kind::kNoPermission:
          WriteFile(f.file, f.text);
          fs::permissions(PathOf(f.file), fs::perms::none);
          break;
      }
      dialogs->Then(platform::vbOK, {}, "MsgBox");
      {
        // Only the permission case runs as an ordinary user, and only for the start. Without it,
        // root would read the file despite perms::none.
        std::optional<platform::testing::AsOrdinaryUser> player;
        if (k.kind == Kind::kNoPermission) player.emplace();
        StartWindow();
      }
      const std::string notice = dialogs->LastPrompt();
      const std::string head = std::string(f.file) + "\r\n";
      switch (k.kind) {
        case Kind::kLink: EXPECT_EQ(notice, head + "The file is a link to nowhere.txt, which does not exist"); break;
        case Kind::kLongLink: {
          // The path is cut in its middle, so the file name and the words after it stay in view.
          const std::string start = head + "The file is a link to /";
          const std::string end = "/nowhere.txt, which does not exist";
          // A result of 0 from rfind(start, 0) means the notice begins with start; the next line
          // checks that it ends with end.
          EXPECT_EQ(notice.rfind(start, 0), 0u) << notice;
          EXPECT_EQ(notice.size() - notice.rfind(end), end.size()) << notice;
          // The marker must stand where the middle of the path was cut, and the notice must be
          // shorter than the full path.
          EXPECT_NE(notice.find("\xE2\x80\xA6"), std::string::npos) << notice;
          EXPECT_LT(notice.size(), head.size() + farTarget.size()) << notice;
          break;
        }
        case Kind::kFolder: EXPECT_EQ(notice, head + "not a regular file"); break;
        case Kind::kNoPermission: EXPECT_EQ(notice, head + "Permission denied"); break;
      }
      // No queued answer is left over, so the OK queued above was used.
      EXPECT_EQ(dialogs->Pending(), 0u);
      EXPECT_EQ(form->Game().Countries, defaultFlags);
      EXPECT_EQ(form->Game().CardsPerPlayer, 5);
      EXPECT_EQ(form->SchemeName(), "winclassic");
      // What is there stays, and nothing is made where a link leads.
      const fs::file_type type = fs::symlink_status(PathOf(f.file)).type();
      if (k.kind == Kind::kFolder) {
        EXPECT_EQ(type, fs::file_type::directory);
      } else if (k.kind == Kind::kNoPermission) {
        // Read and write permission are given back so the test can read the file and the next case
        // can remove it.
        fs::permissions(PathOf(f.file), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(ReadFile(f.file), f.text);
      } else {
        EXPECT_EQ(type, fs::file_type::symlink);
      }
      // Nothing was made where either link points.
      EXPECT_FALSE(fs::exists(PathOf("nowhere.txt")));
      EXPECT_FALSE(fs::exists(farTarget));
    }
  }
}

// Two files, each as a folder or as a read-only file, make four cases. Each one changes that
// option, agrees to the reset and expects the write error after the reset question, with the file
// unchanged.
TEST_F(OptionsWindowTest, AnOptionFileThatCannotBeWrittenIsReportedAndKeptAsItWas) {
  struct Case {
    const char* file;
    bool folder;  // else a read-only file
  } cases[] = {{"cardsperplayer.txt", true}, {"cardsperplayer.txt", false},
               {"colscheme.txt", true},      {"colscheme.txt", false}};
  OpenFolderToEveryone();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.folder ? " a folder" : " read-only"));
    form.reset();
    for (const char* file : {"cardsperplayer.txt", "colscheme.txt"}) std::filesystem::remove_all(PathOf(file));
    // The read-only colcheme case starts from the default text; the count case starts from " 6",
    // which differs from the default 5.
    const std::string before = std::string(c.file) == "colscheme.txt" ? "winclassic\r\n" : " 6\r\n";
    if (c.folder) {
      std::filesystem::create_directory(PathOf(c.file));
      dialogs->Then(platform::vbOK, {}, "MsgBox");  // the file cannot be read at start either
    } else {
      WriteFile(c.file, before);
      ::chmod(PathOf(c.file).c_str(), 0444);
    }
    StartWindow();
    // Only the option held in this case's file is changed, so only that file is written.
    if (std::string(c.file) == "colscheme.txt") form->Combo1->setCurrentText("ocean");
    else form->Text2->setText("7");

    // Yes answers "Board will be reset, proceed?" and OK closes the write error notice.
    dialogs->Then(platform::vbYes, {}, "MsgBox").Then(platform::vbOK, {}, "MsgBox");
    {
      // Root would write the read-only file.
      const platform::testing::AsOrdinaryUser player;
      form->SetOpts_MouseUp();
    }
    ASSERT_GE(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[dialogs->asked.size() - 2].prompt, "Board will be reset, proceed?");
    // A folder gives "Is a directory" here, while the same folder at start gave "not a regular
    // file".
    EXPECT_EQ(dialogs->LastPrompt(), std::string(c.file) + "\r\n" + (c.folder ? "Is a directory" : "Permission denied"));
    if (c.folder) EXPECT_TRUE(std::filesystem::is_directory(PathOf(c.file)));
    else EXPECT_EQ(ReadFile(c.file), before);
    ::chmod(PathOf(c.file).c_str(), 0644);
  }
}

// Every case must give the "not found" notice and the built-in default colours: an unknown name; a
// name that differs only in case; winclassic or default with no all.col; and default looked up in
// an all.col cut before its block.
TEST_F(OptionsWindowTest, UnknownSchemeOrMissingSchemeFileGivesReadableColours) {
  const std::string shipped = ReadFile("all.col");
  // This keeps the shipped all.col from its xp.col block onwards; the "default" case that uses it
  // expects the name not to be found.
  const std::string withoutDefault = shipped.substr(shipped.find("xp.col"));
  struct Case {
    const char* scheme;
    const std::string* allCol;  // nullptr: no all.col
  } cases[] = {{"nosuch", &shipped},   {"WinClassic", &shipped},      {"winclassic", nullptr},
               {"default", nullptr}, {"default", &withoutDefault}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scheme);
    WriteFile("colscheme.txt", std::string(c.scheme) + "\r\n");
    if (c.allCol) WriteFile("all.col", *c.allCol);
    else std::remove(PathOf("all.col").c_str());
    // The colours are cleared so the result can only come from this start.
    ctx->SchemeColors = {};
    dialogs->Then(platform::vbOK, {}, "MsgBox");
    StartWindow();
    EXPECT_EQ(dialogs->LastPrompt(), std::string("Color Scheme: ") + c.scheme + " not found");
    EXPECT_EQ(ctx->SchemeColors, colorscheme::BuiltInDefaultScheme()) << c.scheme;
  }
}

// A file that another program holds past the wait is told as in use, not as missing, and kept.
TEST_F(OptionsWindowTest, AColourFileAnotherProgramHoldsPastTheWaitIsToldInUseAndKept) {
  const struct {
    const char* held;
    const char* notice;
  } cases[] = {
      {"all.col", "Color Scheme: xp could not be read: all.col is in use by another program"},
      {"colscheme.txt", "colscheme.txt\r\nThe file is in use by another program"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    WriteFile("colscheme.txt", "xp\r\n");
    const std::string before = ReadFile(c.held);
    {
      // The rules and the other program's hold on the file both last only for this block; Ended
      // shows the hold had ended by the time the start returned.
      const platform::testing::FileSystemRules rules(platform::testing::LockRules::kSmb);
      platform::testing::OtherProgramsChange other(PathOf(c.held));
      ctx->SchemeColors = {};
      dialogs->Then(platform::vbOK, {}, "MsgBox");
      StartWindow();
      EXPECT_TRUE(other.Ended());
    }
    // all.col is reported under the scheme's name, while colscheme.txt is reported as file name,
    // CRLF, then the reason.
    EXPECT_EQ(dialogs->LastPrompt(), c.notice);
    EXPECT_EQ(ReadFile(c.held), before);
  }
}

TEST_F(OptionsWindowTest, DefaultSchemeIsReadFromTheFileLikeAnyOther) {
  // Every row of each block differs, so a row that is not read shows.
  auto block = [](const std::string& key, int base) {
    // The block is the key line followed by 13 rows of r; g; b, with r = base+i, g = base+20+i and
    // b = base+40+i. For block("default.col", 10), row 3 is " 13; 33; 53".
    std::string text = key + "\r\n";
    for (int i = 0; i < 13; ++i)
      text += " " + std::to_string(base + i) + "; " + std::to_string(base + 20 + i) + "; " + std::to_string(base + 40 + i) + "\r\n";
    return text;
  };
  // The default block comes after another block, so it must be found by its key.
  WriteFile("all.col", block("ocean.col", 100) + block("default.col", 10));
  WriteFile("colscheme.txt", "ocean\r\n");
  StartWindow();
  // Row 0 of the ocean block: 100, 120, 140.
  EXPECT_EQ(ctx->SchemeColors[0], platform::RGB(100, 120, 140));
  form->Combo1->setCurrentText("default");
  dialogs->Then(platform::vbYes, {}, "MsgBox");
  form->SetOpts_MouseUp();
  for (int i = 0; i < 13; ++i) EXPECT_EQ(ctx->SchemeColors[i], platform::RGB(10 + i, 30 + i, 50 + i)) << i;
  // Label5's ground and End Turn's border use scheme row 3 (13, 33, 53), and End Turn's text uses
  // row 6 (16, 36, 56).
  EXPECT_EQ(form->Label5->palette().color(QPalette::Window), QColor(13, 33, 53));
  EXPECT_EQ(form->EndTurn->BorderBottom(), platform::RGB(13, 33, 53));
  EXPECT_EQ(form->EndTurn->ForeColor(), platform::RGB(16, 36, 56));
}

TEST_F(OptionsWindowTest, SetOptionsWritesTheChangedCountAndScheme) {
  StartWindow();
  form->Text2->setText("7.6");
  form->Combo1->setCurrentText("ocean");
  form->Option7->setChecked(true);
  // No keeps everything: the count and scheme stay, and the gender option checked above does not
  // take effect.
  dialogs->Then(platform::vbNo, {}, "MsgBox");
  form->SetOpts_MouseUp();
  EXPECT_EQ(dialogs->LastPrompt(), "Board will be reset, proceed?");
  // No: the gender limit is already off, the count and scheme stay.
  EXPECT_FALSE(form->Game().board.GenderLimit);
  EXPECT_EQ(ReadFile("cardsperplayer.txt"), "5\r\n");
  EXPECT_EQ(ReadFile("colscheme.txt"), "winclassic\r\n");

  dialogs->Then(platform::vbYes, {}, "MsgBox");
  form->SetOpts_MouseUp();
  // "7.6" is rounded to 8 and written with a leading space.
  EXPECT_EQ(ReadFile("cardsperplayer.txt"), " 8\r\n");
  EXPECT_EQ(ReadFile("colscheme.txt"), "ocean\r\n");
  EXPECT_EQ(form->Game().CardsPerPlayer, 8);
  EXPECT_EQ(form->SchemeName(), "ocean");
  EXPECT_EQ(form->Game().Deck.size(), 96u - 16u + 4u);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(PathOf("cardsperplayer.txt"))));
}

TEST_F(OptionsWindowTest, AnUnreadableSchemeNameIsShownReadableAndNeverWrittenBackUnasked) {
  // A name that is not readable text and is over 100000 bytes long, to check both how it is shown
  // and that it is kept byte for byte.
  const std::string name = std::string("\xff\xfe", 2) + std::string(100'000, '\0') + "\x1b[2J";
  WriteFile("colscheme.txt", name + "\r\n");
  dialogs->Then(platform::vbOK, {}, "MsgBox");
  StartWindow();
  EXPECT_EQ(form->SchemeName(), name);
  // Bytes that are not text show as U+FFFD and NULs as "<00>", and the combo's text is cut to the
  // shown-line limit.
  EXPECT_TRUE(form->Combo1->currentText().startsWith(QString(2, QChar(0xFFFD)) + "<00><00>"));
  EXPECT_LE(form->Combo1->currentText().size(), platform::kMaxShownLineLength);

  // Another option changes: the board is not reset and the file keeps the name.
  form->Option7->setChecked(true);
  // The scheme is unchanged, so Set Options asks no reset question; the count of asked boxes must
  // not grow.
  const std::size_t asked = dialogs->asked.size();
  form->SetOpts_MouseUp();
  EXPECT_EQ(dialogs->asked.size(), asked);
  EXPECT_FALSE(form->Game().board.GenderLimit);
  EXPECT_EQ(ReadFile("colscheme.txt"), name + "\r\n");
  EXPECT_EQ(form->SchemeName(), name);
}

TEST_F(OptionsWindowTest, CardsPerPlayerOutsideFiveToTenIsRefused) {
  StartWindow();
  // Text that is not a number, 4 and 11, 10.6 (which rounds to 11), inf, 1e300 and hex text are
  // all refused, and the file keeps 5.
  for (const char* text : {"abc", "4", "11", "10.6", "inf", "1e300", "0x8"}) {
    form->Text2->setText(text);
    dialogs->Then(platform::vbOK, {}, "MsgBox");
    form->SetOpts_MouseUp();
    EXPECT_EQ(dialogs->LastPrompt(), "Cards per player must be 5 to 10") << text;
  }
  EXPECT_EQ(ReadFile("cardsperplayer.txt"), "5\r\n");
}

TEST_F(OptionsWindowTest, QuestionsOfferYesAndNoAndNoticesOk) {
  StartWindow();
  form->SiteAddress = "https://example.org/games";
  const std::string yesNo = std::to_string(platform::vbYesNo);
  const std::string ok = std::to_string(platform::vbOKOnly);
  struct Case {
    const char* prompt;
    std::function<void()> ask;
    // style refers to the locals yesNo and ok, which outlive cases.
    const std::string& style;
  };
  const std::vector<Case> cases = {
      {"Reset Board?", [this] { Click(form->ResetBoardx); }, yesNo},
      {"Exit?", [this] { Click(form->Exitx); }, yesNo},
      {"More than 50 mind-stretching free games\r\nGo to web site ?", [this] { form->website_MouseUp(); }, yesNo},
      {"Board will be reset, proceed?",
       [this] {
         form->Text2->setText("6");
         form->SetOpts_MouseUp();
       },
       yesNo},
      {"Cards per player must be 5 to 10",
       [this] {
         form->Text2->setText("4");
         form->SetOpts_MouseUp();
       },
       ok},
  };
  // Every box is answered No, so no command goes ahead; the OK-only notice still uses up the
  // queued answer.
  for (const Case& c : cases) {
    dialogs->Then(platform::vbNo, {}, "MsgBox");
    c.ask();
    ASSERT_FALSE(dialogs->asked.empty());
    EXPECT_EQ(dialogs->asked.back().prompt, c.prompt);
    EXPECT_EQ(dialogs->asked.back().style, c.style) << c.prompt;
  }
  // Exit answered No must not end the program.
  EXPECT_EQ(quits, 0);
}

TEST_F(OptionsWindowTest, SoundButtonNamesWhatItsNextClickDoes) {
  StartWindow();
  EXPECT_EQ(form->Soundon->Caption(), "Sound On");
  Click(form->Soundon);
  EXPECT_EQ(form->Soundon->Caption(), "Sound Off");
  // Played accumulates, so the second click adds command.wav after soundon.wav.
  EXPECT_EQ(Played(), std::vector<std::string>{"soundon.wav"});
  Click(form->Soundon);
  EXPECT_EQ(form->Soundon->Caption(), "Sound On");
  EXPECT_EQ(Played(), (std::vector<std::string>{"soundon.wav", "command.wav"}));
}

TEST_F(OptionsWindowTest, WebLinkOpensOnlyAWebAddress) {
  StartWindow();
  std::vector<QUrl> opened;
  // OpenUrl is replaced so that addresses are recorded instead of opened.
  form->OpenUrl = [&opened](const QUrl& url) { opened.push_back(url); };
  // An empty address, schemes other than web ones, and a web scheme with no host neither ask nor
  // open.
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/", "http://"}) {
    form->SiteAddress = address;
    form->website_MouseUp();
  }
  EXPECT_TRUE(dialogs->asked.empty());
  EXPECT_TRUE(opened.empty());
  form->SiteAddress = "https://example.org/games";
  // The first question is answered No and opens nothing; only the Yes on the second opens the
  // address.
  dialogs->Then(platform::vbNo, {}, "MsgBox").Then(platform::vbYes, {}, "MsgBox");
  form->website_MouseUp();
  EXPECT_TRUE(opened.empty());
  form->website_MouseUp();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].toString(), "https://example.org/games");
  EXPECT_EQ(dialogs->LastPrompt(), "More than 50 mind-stretching free games\r\nGo to web site ?");
}

}  // namespace
}  // namespace ondravel::testing

namespace ondravel::testing {
namespace {

// The icon is guests round a table: a brown table, gentlemen in blue and ladies in plum.
TEST(ProgramIcon, ShowsGuestsRoundATable) {
  // Only fully opaque pixels of the exact colours are counted, and the thresholds are loose, so
  // small redrawings still pass.
  const QImage icon = ProgramIcon().toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  int table = 0, gentlemen = 0, ladies = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      if (c.alpha() < 255) continue;
      table += c == QColor(170, 110, 60) ? 1 : 0;
      gentlemen += c == QColor(20, 40, 120) ? 1 : 0;
      ladies += c == QColor(150, 20, 90) ? 1 : 0;
    }
  }
  EXPECT_GT(table, 40);
  EXPECT_GT(gentlemen, 10);
  EXPECT_GT(ladies, 10);
}

TEST_F(OptionsWindowTest, HelpShowsTheGamesOwnPageAndAboutItsBox) {
  StartWindow();
  form->Helpx_MouseUp();
  ASSERT_NE(form->HelpForm(), nullptr);
  // The help form's Tag holds the path of the game's page in the program folder; Form_Activate
  // loads it into WebBrowser1.
  EXPECT_EQ(form->HelpForm()->Tag().toStdString(), PathOf("ondravel.htm"));
  EXPECT_EQ(form->HelpForm()->windowTitle(), "Ondravel Help");
  form->HelpForm()->Form_Activate();
  EXPECT_TRUE(form->HelpForm()->WebBrowser1->toPlainText().contains("guest-seating card game"));
  form->HelpForm()->command3_Click();

  // The About box goes through the dialog seam under the kind "AboutForm" and is answered OK.
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  form->Aboutx_MouseUp();
  ASSERT_NE(form->AboutBox(), nullptr);
  EXPECT_EQ(form->AboutBox()->windowTitle(), "About Ondravel");
  // The box shows the game's picture, the icon its windows wear.
  const QPixmap picture = form->AboutBox()->Image1->pixmap();
  ASSERT_FALSE(picture.isNull());
  // The About picture, and the window icon drawn at 32 pixels, must equal the program icon pixel
  // for pixel.
  EXPECT_EQ(picture.toImage(), ProgramIcon().toImage());
  EXPECT_EQ(form->windowIcon().pixmap(32).toImage(), ProgramIcon().toImage());
}

}  // namespace
}  // namespace ondravel::testing
