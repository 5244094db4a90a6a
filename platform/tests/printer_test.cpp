/*
 * Checks Printer through RecordingPrinter, whose recorded calls show the pixel values, inks, pages
 * and outcomes that drawing produces. It also checks the PDF and device printers through the files
 * they write: page count, text, title, file naming, and what is left behind when creating or
 * writing fails. Checks that need poppler's tools are skipped when those tools are missing.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "platform/core/shown_value.h"
#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

std::vector<double> Values(const PrintCall& call) { return call.values; }

TEST(RecordingPrinterTest, TwipsBecomePixelsAtThePrintersResolutionAndDeviceCallsStayInPixels) {
  struct Case {
    double dpi;
    double pixels_per_inch;
  };
  // In every case pixels_per_inch equals dpi, and 1440 twips make one inch.
  for (const Case c : {Case{600, 600}, Case{300, 300}, Case{1200, 1200}}) {
    RecordingPrinter printer(c.dpi);
    // At 600 dpi one pixel is 1440 / 600 = 2.4 twips.
    EXPECT_DOUBLE_EQ(printer.TwipsPerPixelX(), 1440 / c.dpi);
    printer.Box(1440, 2880, 2880, 1440);  // corners in any order
    printer.Line(0, 0, 720, 1440);
    printer.RoundRect(10, 20, 110, 220, 30, 40);
    printer.SetScale(PrintScale::kPixels);
    printer.Circle(100, 200, 50);
    printer.PaintPicture(QImage(4, 2, QImage::Format_RGB32), 10, 20, 40, 30);
    const double inch = c.pixels_per_inch;
    ASSERT_EQ(printer.calls.size(), 5u);
    // Corners of one and two inches, normalized, give a box that starts at one inch and is one
    // inch wide and high.
    EXPECT_EQ(Values(printer.calls[0]), (std::vector<double>{inch, inch, inch, inch})) << c.dpi;
    // 720 twips make half an inch.
    EXPECT_EQ(Values(printer.calls[1]), (std::vector<double>{0, 0, inch / 2, inch})) << c.dpi;
    // RoundRect takes pixels even under the twip scale: corners 10..110 and 20..220 give a width
    // of 100 and a height of 200.
    EXPECT_EQ(Values(printer.calls[2]), (std::vector<double>{10, 20, 100, 200, 30, 40})) << c.dpi;
    // After SetScale(kPixels), coordinates pass through unchanged.
    EXPECT_EQ(Values(printer.calls[3]), (std::vector<double>{100, 200, 50})) << c.dpi;
    // The last two values are the picture's own size.
    EXPECT_EQ(Values(printer.calls[4]), (std::vector<double>{10, 20, 40, 30, 4, 2})) << c.dpi;
  }
}

TEST(RecordingPrinterTest, ColoursFillAndWidthFollowTheStateOfEachCall) {
  RecordingPrinter printer;
  printer.SetForeColor(0x0A0A0A);
  printer.SetFillColor(0x00FF00);
  printer.SetDrawWidth(8);
  // No fill style has been set yet, so this shape has no fill.
  printer.RoundRect(0, 0, 10, 10, 0, 0);  // transparent by default
  printer.SetFillStyle(PrintFill::kSolid);
  printer.RoundRect(0, 0, 10, 10, 0, 0);
  // The given colour replaces only the outline; the solid fill still uses the fill colour.
  printer.Box(0, 0, 10, 10, 0x0000FF);
  printer.SetFillStyle(PrintFill::kTransparent);
  // FilledBox fills with its outline colour even under a transparent fill style.
  printer.FilledBox(0, 0, 10, 10, 0x123456);
  printer.SetDrawWidth(0);
  printer.Circle(5, 5, 5, 0xFF0000);

  ASSERT_EQ(printer.calls.size(), 5u);
  const auto& c = printer.calls;
  EXPECT_EQ(c[0].line, 0x0A0A0A);
  EXPECT_FALSE(c[0].fill);
  EXPECT_EQ(c[0].width, 8);
  EXPECT_EQ(c[1].fill, 0x00FF00);
  EXPECT_EQ(c[2].line, 0x0000FF);
  EXPECT_EQ(c[2].fill, 0x00FF00);
  EXPECT_EQ(c[3].line, 0x123456);
  EXPECT_EQ(c[3].fill, 0x123456);
  EXPECT_EQ(c[4].line, 0xFF0000);
  EXPECT_FALSE(c[4].fill);
  EXPECT_EQ(c[4].width, 1) << "a line is at least one pixel wide";
}

TEST(RecordingPrinterTest, TextAtTheCurrentPositionAndTurnedText) {
  RecordingPrinter printer(600);
  printer.SetFontName("Courier New");
  printer.SetFontSize(12);
  printer.SetFontBold(true);
  printer.SetForeColor(0x0000FF);
  // At 600 dpi, 1440 and 720 twips are 600 and 300 pixels, the first call's position.
  printer.SetCurrentX(1440);
  printer.SetCurrentY(720);
  printer.Print("Puz#12: Hard");
  // The next line starts at the left edge, one line of 12 points (100 pixels at 600 dpi) lower.
  EXPECT_DOUBLE_EQ(printer.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 720 + 240);
  printer.SetScale(PrintScale::kPixels);
  // 300 pixels plus the 100-pixel line of text.
  EXPECT_DOUBLE_EQ(printer.CurrentY(), 400) << "the position stays on paper when the scale changes";
  // 1800 tenths of a degree make 180 degrees, and the negative height is taken as 390 pixels; the
  // font is plain Arial, without the bold set above.
  printer.RotatedText(500, 700, 1800, "Arial", -390, "7");

  ASSERT_EQ(printer.calls.size(), 2u);
  const PrintCall& line = printer.calls[0];
  EXPECT_EQ(line.op, "Text");
  EXPECT_EQ(line.text, "Puz#12: Hard");
  EXPECT_EQ(line.font, "Courier New bold");
  EXPECT_EQ(Values(line), (std::vector<double>{600, 300, 0, 100}));
  EXPECT_EQ(line.line, 0x0000FF);
  const PrintCall& turned = printer.calls[1];
  EXPECT_EQ(turned.text, "7");
  EXPECT_EQ(turned.font, "Arial");
  EXPECT_EQ(Values(turned), (std::vector<double>{500, 700, 180, 390}));
}

TEST(RecordingPrinterTest, PagesStartWithTheirFirstDrawingSoAClosingNewPageAddsNone) {
  RecordingPrinter printer;
  // With no drawing, no job is opened, so nothing is finished.
  EXPECT_TRUE(printer.EndDoc().ok) << "an empty job sends nothing";
  EXPECT_EQ(printer.jobs, 0);

  for (int page = 1; page <= 3; ++page) {
    printer.Print("x");
    // Each NewPage only ends its page. No drawing follows the last one, so no fourth page starts.
    printer.NewPage();
  }
  EXPECT_EQ(printer.pages, 3);
  const PrintResult result = printer.EndDoc();
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(printer.pages, 3);
  EXPECT_EQ(printer.calls.back().page, 3);
  EXPECT_EQ(printer.jobs, 1);

  // A page break with nothing on the page still gives the blank page.
  printer.NewPage();
  // The NewPage on a fresh job opened it with page 1, so this drawing begins page 2.
  printer.Print("second page");
  EXPECT_EQ(printer.Page(), 2);
  printer.EndDoc();
  EXPECT_EQ(printer.pages, 2);
}

TEST(RecordingPrinterTest, AJobThatCannotStartOrFinishIsReportedAsAFailure) {
  RecordingPrinter printer;
  printer.FailOpen("The printer is out of paper.");
  // The open fails and the error stands, so every later call in this job is skipped without trying
  // to open again.
  printer.Print("lost");
  printer.NewPage();
  printer.Print("lost too");
  PrintResult result = printer.EndDoc();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "The printer is out of paper.");
  EXPECT_TRUE(printer.calls.empty());

  // EndDoc cleared the error, so the next drawing tries to open again.
  printer.FailOpen("");
  printer.FailFinish("The job was refused.");
  printer.Print("sent");
  result = printer.EndDoc();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "The job was refused.");

  printer.FailFinish("");
  printer.Print("again");
  EXPECT_TRUE(printer.EndDoc().ok) << "a failure ends with its job";
}

// Runs a poppler tool on a file and returns its output, or "" when the tool is missing.
QString Poppler(const QString& tool, const QStringList& arguments) {
  // Only the standard output is returned, and the run waits at most 30 seconds.
  if (QStandardPaths::findExecutable(tool).isEmpty()) return {};
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(PdfPrinterTest, APrintoutHasItsPagesAndTextAndNeverReplacesAFile) {
  QTemporaryDir dir;
  const std::string wanted = dir.filePath("cards.pdf").toStdString();
  auto printer = OpenPdfPrinter(wanted);
  EXPECT_EQ(printer->DeviceName(), "PDF");
  for (int page = 1; page <= 3; ++page) {
    printer->SetCurrentX(1440);
    printer->SetCurrentY(1440);
    printer->SetFontSize(14);
    printer->Print("Page " + std::to_string(page));
    printer->RotatedText(2000, 3000, 1800, "Arial", -100, "turned");
    printer->SetFillStyle(PrintFill::kSolid);
    printer->RoundRect(100, 100, 1000, 1500, 60, 60);
    printer->NewPage();
  }
  const PrintResult first = printer->EndDoc();
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.file, wanted);

  // The first file now exists, so the second job takes the same name with ;01 added instead of
  // replacing it.
  printer->Print("second job");
  const PrintResult second = printer->EndDoc();
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.file, dir.filePath("cards;01.pdf").toStdString());

  const QString info = Poppler("pdfinfo", {QString::fromStdString(first.file)});
  // The file-name checks above run even when the tools are missing.
  if (info.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
  const QString text = Poppler("pdftotext", {QString::fromStdString(first.file), "-"});
  EXPECT_TRUE(text.contains("Page 1") && text.contains("Page 3") && text.contains("turned")) << text.toStdString();
  EXPECT_TRUE(Poppler("pdftotext", {QString::fromStdString(second.file), "-"}).contains("second job"));
}

// Whether the PDF file at path has the title; a PDF text string is UTF-16, high byte first, after
// a byte order mark.
bool HasPdfTitle(const QString& path, const QString& title) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The expected entry starts with the title key, an opening bracket and the byte order mark.
  QByteArray entry("/Title (\xfe\xff");
  // Each character adds two bytes, high byte first.
  for (const QChar c : title) entry.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
  return file.readAll().contains(entry.append(')'));
}

// What a print queue lists a job by is the document name the printer device is given; the PDF
// that the device writes for the queue carries it as its title.
TEST(DevicePrinterTest, AJobCarriesItsNameToTheQueueAndTheDocumentTitle) {
  QTemporaryDir dir;
  const QString path = dir.filePath("queued.pdf");
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setOutputFileName(path);
  // The raw pointer lets the test read the device after the printer takes ownership of it.
  QPrinter* const seen = device.get();
  auto printer = OpenDevicePrinter(std::move(device));
  printer->SetJobName("Sabrevin - cards");
  EXPECT_EQ(printer->JobName(), "Sabrevin - cards");
  printer->Print("a card");
  // Once the first drawing is made, the device carries the job name as its document name.
  EXPECT_EQ(seen->docName(), "Sabrevin - cards");
  const PrintResult result = printer->EndDoc();
  ASSERT_TRUE(result.ok) << result.error;

  EXPECT_TRUE(HasPdfTitle(path, "Sabrevin - cards"));

  // Written to a file in place of a printer, the job goes by its name too.
  const QString file = dir.filePath("cards.pdf");
  auto pdf = OpenPdfPrinter(file.toStdString());
  pdf->SetJobName("Trellimar - cards");
  pdf->Print("a card");
  ASSERT_TRUE(pdf->EndDoc().ok);
  EXPECT_TRUE(HasPdfTitle(file, "Trellimar - cards"));
}

TEST(PdfPrinterTest, AFolderThatCannotTakeTheFileIsAFailureAndLeavesNothing) {
  QTemporaryDir dir;
  // A folder of a long name: the notice shows the path cut in its middle, the file name whole.
  const std::string longPath = dir.filePath(QString(123, 'm') + "/cards.pdf").toStdString();
  auto printer = OpenPdfPrinter(longPath);
  printer->Print("lost");
  const PrintResult result = printer->EndDoc();
  EXPECT_FALSE(result.ok);
  const std::string shown = ShownValue(longPath);
  EXPECT_TRUE(shown.size() < longPath.size() && shown.ends_with("m/cards.pdf")) << shown;
  // rfind at position 0 checks only that the error begins with this text.
  EXPECT_EQ(result.error.rfind("The printout " + shown + " could not be created: ", 0), 0u) << result.error;
  EXPECT_TRUE(result.file.empty());

  // An abandoned job leaves no half-written file.
  const QString path = dir.filePath("abandoned.pdf");
  auto abandoned = OpenPdfPrinter(path.toStdString());
  abandoned->Print("never sent");
  // Destroying the printer before EndDoc abandons the job.
  abandoned.reset();
  EXPECT_FALSE(QFile::exists(path));
}

// A disk that fills up during the printout: a write that fails at any point fails the job, whose
// cut file goes, and an earlier file under the wanted name stays as it was.
TEST(PdfPrinterTest, APrintoutThatADiskFullCutsShortIsAFailureAndLeavesNoFile) {
  QTemporaryDir dir;
  const QString earlier = dir.filePath("cards.pdf");
  {
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an earlier printout");
  }
  // Pictures that do not compress: the printout runs to many times the file's write buffer.
  std::vector<QImage> noise;
  quint32 seed = 12345;
  for (int page = 1; page <= 3; ++page) {
    QImage picture(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
      // A linear congruential sequence gives every pixel a new value, so the pictures do not
      // compress.
      for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, seed = seed * 1664525u + 1013904223u);
    }
    noise.push_back(picture);
  }
  const auto print = [&] {
    auto printer = OpenPdfPrinter(earlier.toStdString());
    for (int page = 1; page <= 3; ++page) {
      printer->PaintPicture(noise[static_cast<std::size_t>(page - 1)], 1440, 7200, 2880, 2880);
      for (int line = 0; line < 40; ++line) printer->Print("Page " + std::to_string(page) + " line " + std::to_string(line));
      printer->SetFillStyle(PrintFill::kSolid);
      printer->RoundRect(100, 100, 1000, 1500, 60, 60);
      printer->NewPage();
    }
    return printer->EndDoc();
  };
  const PrintResult whole = print();
  ASSERT_TRUE(whole.ok) << whole.error;
  const qint64 size = QFileInfo(QString::fromStdString(whole.file)).size();
  ASSERT_GT(size, 64 * 1024);
  // The earlier cards.pdf still holds the wanted name, so each run below writes toward
  // cards;01.pdf.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(whole.file)));

  const struct {
    const char* what;
    qint64 room;
  } cases[] = {{"at the start", 0}, {"midway", size / 2}, {"at the end", size - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintResult result;
    {
      // The limit lasts only for this block, so the checks below can read and list files.
      const testing::FailingWrites full(static_cast<rlim_t>(c.room));
      result = print();
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The printout " + ShownValue(dir.filePath("cards;01.pdf").toStdString()) + " could not be written.");
    EXPECT_TRUE(result.file.empty());
    // Hidden files are listed too, so no leftover partial file may remain beside the earlier
    // printout.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).join(" ").toStdString(), "cards.pdf");
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "an earlier printout");
  }
}

}  // namespace
}  // namespace platform
