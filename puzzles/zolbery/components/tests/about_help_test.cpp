/*
 * Tests the help window (Form4), its browser control and the about box on the program-folder
 * fixture, with a fixed product name and scheme colours. The help tests check the title, file
 * URLs, back and forward history, hiding on Exit, destruction on close and the browser's geometry.
 * The about tests check the handling of Escape and the colours taken on every activation.
 */
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QUrl>

#include "common/testing/program_folder_test.h"
#include "platform/core/units.h"
#include "platform/qt_color.h"
#include "zolbery/components/about_form.h"
#include "zolbery/components/help_form.h"

namespace zolbery {
namespace {

using platform::RGB;
using platform::TwipsToPixels;

QColor ColourOf(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(role); }

class HelpWindowTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sample";
    ctx->SchemeColors[3] = RGB(200, 10, 10);
    help = new Form4(*ctx);
  }
  void TearDown() override {
    // help is a QPointer, so after a test that destroyed the window it is null, and the delete
    // does nothing.
    delete help.data();
    ProgramFolderTest::TearDown();
  }
  // Only the file name of the browser's current source is compared.
  QString Shown() const { return help->WebBrowser1->webctl->source().fileName(); }
  QString UrlOf(const std::string& page) const {
    return QUrl::fromLocalFile(QString::fromStdString(PathOf(page))).toString();
  }

  QPointer<Form4> help;
};

TEST_F(HelpWindowTest, ShowsThePageAsAFileUrlAndItsHistoryStepsBackAndForward) {
  help->ShowPage(PathOf("page1.htm"));
  Form4* form = help;
  EXPECT_EQ(form->windowTitle(), "Sample Help");
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->WebBrowser1->Url(), UrlOf("page1.htm"));
  form->WebBrowser1->SetUrl(UrlOf("page2.htm"));
  EXPECT_EQ(Shown(), "page2.htm");

  // Command1 steps back to page1 and Command2 forward again.
  form->Command1_Click();
  EXPECT_EQ(Shown(), "page1.htm");
  form->Command2_Click();
  EXPECT_EQ(Shown(), "page2.htm");

  // Activation paints the Exit button in scheme colour 3, set red in SetUp.
  form->Form_Activate();
  EXPECT_EQ(ColourOf(form->Command3, QPalette::Button), QColor(200, 10, 10));
}

TEST_F(HelpWindowTest, ExitHidesTheWindowAndItsCloseBoxDestroysIt) {
  help->ShowPage(PathOf("page1.htm"));
  help->WebBrowser1->SetUrl(UrlOf("page2.htm"));
  // Exit only hides the window. A later ShowPage shows it again with the page asked for, not the
  // last one shown.
  QTest::mouseClick(help->Command3, Qt::LeftButton);
  EXPECT_FALSE(help->isVisible());
  help->ShowPage(PathOf("page1.htm"));
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(Shown(), "page1.htm");

  help->close();
  // Running the deferred deletions and finding the pointer null proves that closing destroyed the
  // window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(help.isNull());
}

TEST_F(HelpWindowTest, BrowserKeepsItsMarginsToTheWindowAndItsStripInsideTheControl) {
  help->ShowPage(PathOf("page1.htm"));
  Form4* form = help;
  form->resize(600, 500);
  WebBrowser* browser = form->WebBrowser1;
  // In pixels: the browser keeps kMargin to the right and bottom edges, and its inner control
  // leaves kBottomStrip free at the bottom.
  EXPECT_EQ(browser->y(), TwipsToPixels(Form4::kBrowserTop));
  EXPECT_EQ(browser->width(), 600 - TwipsToPixels(Form4::kMargin));
  EXPECT_EQ(browser->y() + browser->height(), 500 - TwipsToPixels(Form4::kMargin));
  EXPECT_EQ(browser->webctl->height(), browser->height() - TwipsToPixels(WebBrowser::kBottomStrip));
  EXPECT_EQ(browser->webctl->width(), browser->width());

  form->resize(4, 500);
  // A width of 4 pixels is narrower than the margin, so the browser keeps its old width.
  EXPECT_EQ(browser->width(), 600 - TwipsToPixels(Form4::kMargin)) << "a width below the margin is skipped";
}

TEST(WebBrowserProperties, WritesTheUrlUnlessItIsTheDefault) {
  WebBrowser browser;
  platform::PropertyBag bag;
  browser.WriteProperties(bag);
  // Reading "" and not the fallback "?" shows the empty address was written.
  EXPECT_EQ(bag.Read<std::string>("URL", "?"), "");
  browser.SetUrl(WebBrowser::kDefaultUrl);
  EXPECT_TRUE(browser.PropertiesChanged());
  browser.WriteProperties(bag);
  // After an address equal to the default, writing leaves no "URL" key, even in a bag that held
  // one.
  EXPECT_FALSE(bag.Contains("URL"));
}

class AboutFormTest : public common::testing::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ctx->ProductName = "Sample";
    ctx->SchemeColors[2] = RGB(1, 2, 3);
    ctx->SchemeColors[3] = RGB(4, 5, 6);
    form = std::make_unique<AboutForm>(*ctx, "A sample about text.", AboutColours{3, RGB(28, 28, 28)});
  }
  void TearDown() override {
    form.reset();
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<AboutForm> form;
};

TEST_F(AboutFormTest, EscapeClosesTheBoxWhicheverControlHasTheFocusAndOtherKeysDoNot) {
  EXPECT_EQ(form->windowTitle(), "About Sample");
  // The box is shown again on each pass, because Escape hid it. Return and a letter must leave it
  // open.
  for (QWidget* focus : {static_cast<QWidget*>(form->aboutok), static_cast<QWidget*>(form->AboutText)}) {
    form->show();
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_A);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
  }
}

// After activation, the window and text area take scheme colour 2, the label and the OK button
// colour 3, and the text colour is (28, 28, 28).
TEST_F(AboutFormTest, EachActivationTakesTheCurrentSchemeAndTheDarkText) {
  form->Form_Activate();
  EXPECT_EQ(ColourOf(form.get(), QPalette::Window), QColor(1, 2, 3));
  EXPECT_EQ(ColourOf(form->AboutText, QPalette::Base), QColor(1, 2, 3));
  EXPECT_EQ(ColourOf(form->Label1, QPalette::Window), QColor(4, 5, 6));
  EXPECT_EQ(ColourOf(form->Label1, QPalette::WindowText), QColor(28, 28, 28));
  EXPECT_EQ(form->aboutok->BackColor(), RGB(4, 5, 6));
  EXPECT_EQ(form->aboutok->ForeColor(), RGB(28, 28, 28));

  ctx->SchemeColors[3] = RGB(7, 8, 9);
  // A changed scheme shows on the next activation, so the colours are read each time rather than
  // kept from construction.
  form->Form_Activate();
  EXPECT_EQ(form->aboutok->BackColor(), RGB(7, 8, 9));
}

}  // namespace
}  // namespace zolbery
