/*
 * Tests the help window Form4 and the about box on a ProgramFolderTest, which supplies the sample
 * help page and scripted dialogs. The help tests open the window on the local sample page and
 * drive it by clicking links and its three buttons. They check the address, title, scroll
 * position, scheme colours and geometry. The about tests queue ThenShow so the real modal box
 * appears, and a zero-delay timer acts on it from inside the modal loop, because ShowModal does
 * not return until the box ends.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include "common/about_form.h"
#include "common/help_form.h"
#include "common/testing/program_folder_test.h"
#include "platform/shown_text.h"
#include "common/web_browser.h"
#include "platform/qt_color.h"

namespace common {
namespace {

using platform::RGB;

// Two distinct colours, so a widget that takes the wrong scheme slot shows a mismatch.
constexpr platform::Color kBackground = RGB(10, 120, 40);
constexpr platform::Color kPanel = RGB(200, 180, 20);

// Clicks the link whose text is given, as a player would.
void ClickLink(WebBrowser* browser, const QString& text) {
  // find selects the first match in the document; the helper fails the test when the link text is
  // absent.
  const QTextCursor found = browser->document()->find(text);
  ASSERT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor inside(browser->document());
  // The click goes one character inside the match, so it lands on the link itself and not on the
  // boundary with the text before it.
  inside.setPosition(found.selectionStart() + 1);
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->cursorRect(inside).center());
}

QColor ColourOf(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

class HelpFormTest : public testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Quandrel";
    // Slot 2 is read as the window background and the slot named by SchemePanelIndex as the button
    // colour, as the colour tests check.
    ctx->SchemeColors[2] = kBackground;
    ctx->SchemeColors[4] = kPanel;
    ctx->SchemePanelIndex = 4;
    // The address the browser reports for the page with no anchor; anchored addresses are this
    // plus "#name".
    page = QUrl::fromLocalFile(QString::fromStdString(PathOf("helpsample.htm"))).toString();
  }

  // Opens the window on the sample page as a host's help command does.
  std::unique_ptr<Form4> OpenHelp() {
    auto form = std::make_unique<Form4>(*ctx);
    form->SetTag(QString::fromStdString(PathOf("helpsample.htm")));
    form->Show();
    // Loading happens on activation, so it is called directly after Show instead of waiting for
    // the window system.
    form->Form_Activate();
    return form;
  }

  // Zero means the page is scrolled to its top.
  int Scroll(const Form4& form) const { return form.WebBrowser1->verticalScrollBar()->value(); }

  QString page;
};

TEST_F(HelpFormTest, ShowsThePageInTagWithTheSchemeColours) {
  auto form = OpenHelp();
  EXPECT_EQ(form->windowTitle(), "Quandrel Help");
  EXPECT_EQ(form->WebBrowser1->LocationURL(), page);
  EXPECT_EQ(form->WebBrowser1->documentTitle(), "Sample help");
  EXPECT_EQ(ColourOf(form.get(), QPalette::Window), platform::ToQColor(kBackground));
  for (QPushButton* b : {form->Command1, form->Command2, form->command3}) {
    EXPECT_EQ(ColourOf(b, QPalette::Button), platform::ToQColor(kPanel));
  }
  EXPECT_EQ(form->Command1->text(), "Back");
  EXPECT_EQ(form->Command2->text(), "Forward");
  EXPECT_EQ(form->command3->text(), "Exit");
}

TEST_F(HelpFormTest, BackAndForwardStepOnlyWhileTheAddressHasAnAnchor) {
  auto form = OpenHelp();
  WebBrowser* browser = form->WebBrowser1;

  ClickLink(browser, "Go to the rules");
  EXPECT_EQ(browser->LocationURL(), page + "#rules");
  // Following an anchor link scrolls the page down to the anchor.
  EXPECT_GT(Scroll(*form), 0);
  ClickLink(browser, "Back to top");
  EXPECT_EQ(browser->LocationURL(), page + "#top");

  // History is page, #rules, #top. Back gives #rules, Forward gives #top again, and two Backs
  // reach the page itself.
  form->Command1_Click();
  EXPECT_EQ(browser->LocationURL(), page + "#rules");
  form->Command2_Click();
  EXPECT_EQ(browser->LocationURL(), page + "#top");
  form->Command1_Click();
  form->Command1_Click();
  EXPECT_EQ(browser->LocationURL(), page);
  EXPECT_EQ(Scroll(*form), 0);

  // On the page's own address neither button moves, though there is history to go forward to.
  form->Command2_Click();
  EXPECT_EQ(browser->LocationURL(), page);
  form->Command1_Click();
  EXPECT_EQ(browser->LocationURL(), page);
}

TEST_F(HelpFormTest, LinksAndAddressesOutsideTheMachineAreRefused) {
  auto form = OpenHelp();
  WebBrowser* browser = form->WebBrowser1;

  // A link off the machine leaves both the address and the shown page unchanged.
  ClickLink(browser, "More on the web");
  EXPECT_EQ(browser->LocationURL(), page);
  EXPECT_EQ(browser->documentTitle(), "Sample help");

  for (const char* address : {"http://example.com/help.htm", "https://example.com/help.htm", "ftp://example.com/a.htm",
                              "mailto:someone@example.com", "file://server/share/help.htm"}) {
    // Navigate refuses every remote scheme, including a file address that names another server,
    // and reports the refusal by returning false.
    EXPECT_FALSE(browser->Navigate(address)) << address;
    EXPECT_EQ(browser->LocationURL(), page) << address;
  }
  EXPECT_EQ(browser->documentTitle(), "Sample help");
}

TEST_F(HelpFormTest, AMissingPageShowsTheErrorPage) {
  auto form = std::make_unique<Form4>(*ctx);
  // No such file exists in the test folder.
  form->SetTag(QString::fromStdString(PathOf("missing.htm")));
  form->Show();
  form->Form_Activate();
  EXPECT_TRUE(form->WebBrowser1->toPlainText().contains("The page cannot be displayed"));
  // The error page names the path it could not show.
  EXPECT_TRUE(form->WebBrowser1->toPlainText().contains(QString::fromStdString(PathOf("missing.htm"))));
}

TEST_F(HelpFormTest, EveryActivationReadsThePageAgainFromItsTop) {
  // A second window to take activation away, so the form can be activated again.
  QWidget game;
  game.show();
  auto form = OpenHelp();
  ClickLink(form->WebBrowser1, "Go to the rules");
  ASSERT_GT(Scroll(*form), 0);

  QFile file(QString::fromStdString(PathOf("helpsample.htm")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QString html = QString::fromUtf8(file.readAll());
  file.close();
  // The title is changed on disk, so a re-read page shows "Changed" while a cached one would not.
  WriteFile("helpsample.htm", html.replace("<title>Sample help</title>", "<title>Changed</title>").toStdString());

  game.activateWindow();
  // Activation arrives through events, so they are delivered before the next step.
  QCoreApplication::processEvents();
  form->activateWindow();
  QCoreApplication::processEvents();
  ASSERT_TRUE(form->isActiveWindow());
  EXPECT_EQ(form->WebBrowser1->LocationURL(), page);
  EXPECT_EQ(form->WebBrowser1->documentTitle(), "Changed");
  // Reactivation drops the #rules anchor and returns to the top.
  EXPECT_EQ(Scroll(*form), 0);
}

TEST_F(HelpFormTest, ExitHidesTheCloseBoxHidesAndUnloads) {
  auto form = OpenHelp();
  form->resize(600, 500);
  // Exit only hides the window, so the size set before it survives.
  form->command3->click();
  EXPECT_FALSE(form->isVisible());
  form->Show();
  EXPECT_EQ(form->size(), QSize(600, 500));  // kept while hidden

  ClickLink(form->WebBrowser1, "Go to the rules");
  // The close box unloads, losing both the size and the history.
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(form->Loaded());
  form->Show();
  form->Form_Activate();
  // 479 by 375 is the size a freshly loaded window takes.
  EXPECT_EQ(form->size(), QSize(479, 375));  // loaded anew at its design size
  EXPECT_EQ(form->WebBrowser1->LocationURL(), page);
  form->Command1_Click();  // the history went with the unload
  EXPECT_EQ(form->WebBrowser1->LocationURL(), page);
}

TEST_F(HelpFormTest, TheBrowserFollowsTheWindowSize) {
  auto form = OpenHelp();
  form->resize(500, 400);
  const QSize outer = form->frameGeometry().size();
  // The browser keeps 4 pixels on each side, starts 32 below the top, and is 64 shorter than the
  // frame. For example, a 500-pixel-wide frame gives a 492-pixel-wide browser.
  EXPECT_EQ(form->WebBrowser1->geometry(), QRect(4, 32, outer.width() - 8, outer.height() - 64));

  // 50 minus 64 would be negative, so the height from the last valid resize stays.
  form->resize(500, 50);  // too low for the margins: only the width follows
  EXPECT_EQ(form->WebBrowser1->width(), form->frameGeometry().width() - 8);
  EXPECT_EQ(form->WebBrowser1->height(), outer.height() - 64);
}

using AboutFormTest = HelpFormTest;

TEST_F(AboutFormTest, IsAskedThroughTheSeam) {
  // ShowModal asks through the dialog seam, so a plain Then answers it without the box ever
  // showing.
  AboutForm box(*ctx, "Quandrel June 2007");
  dialogs->Then(platform::vbOK, {}, "AboutForm");
  EXPECT_EQ(box.ShowModal(), platform::vbOK);
  ASSERT_EQ(dialogs->asked.size(), 1u);
  // The title is "About " followed by ProductName.
  EXPECT_EQ(dialogs->asked[0].title, "About Quandrel");
  EXPECT_EQ(dialogs->asked[0].prompt, "Quandrel June 2007");
}

TEST_F(AboutFormTest, OkHidesTheModalBoxWithTheSchemeColours) {
  AboutForm box(*ctx, "Quandrel June 2007\nA free-cell game with numbers.");
  EXPECT_EQ(box.Label1->text(), "Version 1.0");
  EXPECT_EQ(box.aboutok->Caption(), "OK");
  EXPECT_FLOAT_EQ(box.aboutok->FontSize(), 7.5f);

  QColor shownPanel;
  // The timer fires inside ShowModal's loop, once the box is up.
  QTimer::singleShot(0, &box, [&] {
    QCoreApplication::processEvents();  // the activation of the shown box
    EXPECT_TRUE(box.isActiveWindow());
    shownPanel = ColourOf(box.Label1, QPalette::Window);
    QTest::mouseClick(box.aboutok, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  });
  // Queued before ShowModal so that Ask lets the real box show.
  dialogs->ThenShow("AboutForm");
  EXPECT_EQ(box.ShowModal(), platform::vbOK);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(shownPanel, platform::ToQColor(kPanel));
  EXPECT_EQ(ColourOf(&box, QPalette::Window), platform::ToQColor(kBackground));
  EXPECT_EQ(ColourOf(box.AboutText, QPalette::Base), platform::ToQColor(kBackground));
  EXPECT_EQ(box.aboutok->BackColor(), kPanel);
  // The label text stays black whatever the scheme.
  EXPECT_EQ(ColourOf(box.Label1, QPalette::WindowText), QColor(0, 0, 0));

  // A new scheme shows the next time the box is shown.
  ctx->SchemeColors[2] = RGB(1, 2, 3);
  ctx->SchemeColors[4] = RGB(4, 5, 6);
  // A right click on OK ends the box as well, and the colours are read anew for this showing.
  QTimer::singleShot(0, &box, [&] { QTest::mouseClick(box.aboutok, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); });
  dialogs->ThenShow("AboutForm");
  EXPECT_EQ(box.ShowModal(), platform::vbOK);
  EXPECT_EQ(box.aboutok->BackColor(), RGB(4, 5, 6));
  EXPECT_EQ(ColourOf(&box, QPalette::Window), QColor(1, 2, 3));
}

// Both open in the middle of the screen, wherever the game's window stands.
TEST_F(AboutFormTest, AboutAndHelpOpenInTheMiddleOfTheScreen) {
  // The game window is put near the corner of this area, so a box centred on its parent would miss
  // the screen centre.
  const QRect screen = platform::AvailableScreenArea(nullptr);
  QWidget game;
  game.setGeometry(screen.left() + 5, screen.top() + 5, 200, 150);
  game.show();

  AboutForm box(*ctx, "Quandrel June 2007", QPixmap(), &game);
  QRect shown;
  QTimer::singleShot(0, &box, [&] {
    shown = box.frameGeometry();
    QTest::mouseClick(box.aboutok, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  });
  dialogs->ThenShow("AboutForm");
  box.ShowModal();
  // A tolerance of 1 allows for halving an odd frame size.
  EXPECT_LE((shown.center() - screen.center()).manhattanLength(), 1);

  Form4 help(*ctx, &game);
  help.SetTag(QString::fromStdString(PathOf("helpsample.htm")));
  help.Show();
  EXPECT_LE((help.frameGeometry().center() - screen.center()).manhattanLength(), 1);
}

TEST_F(AboutFormTest, AClickOnTheTextOrTheCloseBoxEndsItButEscapeDoesNot) {
  AboutForm box(*ctx, "Quandrel June 2007");
  QTimer::singleShot(0, &box, [&] {
    // Escape is ignored and the box stays up.
    QTest::keyClick(&box, Qt::Key_Escape);
    EXPECT_TRUE(box.isVisible());
    // A press on the text ends the box with Cancel.
    QTest::mousePress(box.AboutText->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  });
  dialogs->ThenShow("AboutForm");
  EXPECT_EQ(box.ShowModal(), platform::vbCancel);
  EXPECT_FALSE(box.isVisible());

  // The close box also gives Cancel.
  QTimer::singleShot(0, &box, [&] { box.close(); });
  dialogs->ThenShow("AboutForm");
  EXPECT_EQ(box.ShowModal(), platform::vbCancel);
}

}  // namespace
}  // namespace common
