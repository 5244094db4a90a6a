// The printer on Qt's print support: the default or a chosen printer, else a PDF file.

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <memory>

#include "platform/core/file_names.h"
#include "platform/core/shown_value.h"
#include "platform/printer.h"
#include "platform/qt_color.h"

namespace platform {

namespace {

// The resolution of a PDF printout: a fine printer's.
constexpr int kPdfDpi = 600;

QPen InkPen(Color colour, int width) {
  return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QFont ToQFont(const std::string& name, double pixelHeight, bool bold, bool italic) {
  QFont font(QString::fromStdString(name));
  font.setPixelSize(std::max(1, qRound(pixelHeight)));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

class PainterPrinter : public Printer {
 protected:
  using Printer::Printer;

  void StartPage() override { Device()->newPage(); }

  void DrawLine(QPointF from, QPointF to, const Ink& ink) override {
    Use(ink);
    painter_.drawLine(from, to);
  }
  void DrawRect(const QRectF& rect, const Ink& ink) override {
    Use(ink);
    painter_.drawRect(rect);
  }
  void DrawRoundRect(const QRectF& rect, QSizeF ellipse, const Ink& ink) override {
    Use(ink);
    painter_.drawRoundedRect(rect, ellipse.width() / 2, ellipse.height() / 2);
  }
  void DrawEllipse(QPointF centre, double radius, const Ink& ink) override {
    Use(ink);
    painter_.drawEllipse(centre, radius, radius);
  }
  void DrawPicture(const QImage& picture, const QRectF& target) override {
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(target, picture);
  }
  void DrawText(QPointF at, double degrees, const PrintFont& font, Color colour, const std::string& text) override {
    const QFont qfont = ToQFont(font.name, font.pixelHeight, font.bold, font.italic);
    painter_.save();
    painter_.setFont(qfont);
    painter_.setPen(ToQColor(colour));
    painter_.translate(at);
    // Counter-clockwise on paper, whose y axis points down.
    painter_.rotate(-degrees);
    painter_.drawText(QPointF(0, QFontMetricsF(qfont, Device()).ascent()), QString::fromStdString(text));
    painter_.restore();
  }
  double LineHeight(const PrintFont& font) override {
    return QFontMetricsF(ToQFont(font.name, font.pixelHeight, font.bold, font.italic), Device()).height();
  }

  virtual QPagedPaintDevice* Device() = 0;

  QPainter painter_;

 private:
  void Use(const Ink& ink) {
    painter_.setPen(InkPen(ink.line, ink.width));
    painter_.setBrush(ink.fill ? QBrush(ToQColor(*ink.fill)) : QBrush(Qt::NoBrush));
  }
};

class DevicePrinter final : public PainterPrinter {
 public:
  explicit DevicePrinter(std::unique_ptr<QPrinter> printer)
      : PainterPrinter(printer->printerName().toStdString(), printer->resolution(), printer->resolution()),
        printer_(std::move(printer)) {}

  // A job left without EndDoc is not sent.
  ~DevicePrinter() override {
    if (!painter_.isActive()) return;
    printer_->abort();
    painter_.end();
  }

 protected:
  QPagedPaintDevice* Device() override { return printer_.get(); }

  bool OpenJob(std::string& error) override {
    // Without it the queue lists the job nameless and the document sent has an empty title.
    printer_->setDocName(QString::fromStdString(JobName()));
    if (painter_.begin(printer_.get())) return true;
    error = "The printer " + DeviceName() + " could not start the print job.";
    return false;
  }

  PrintResult FinishJob() override {
    PrintResult result;
    result.ok = painter_.end() && printer_->printerState() != QPrinter::Error;
    if (!result.ok) result.error = "The printer " + DeviceName() + " could not print the job.";
    return result;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

// The file of a PDF printout, which notes any write that did not go through whole: the PDF writer
// does not look at what its writes return, and the file's error is cleared by the next write.
class PrintoutFile final : public QFile {
 public:
  // Whether a write since the file was opened failed.
  bool WriteFailed() const { return writeFailed_; }

  bool open(OpenMode mode) override {
    writeFailed_ = false;
    return QFile::open(mode);
  }

 protected:
  qint64 writeData(const char* data, qint64 length) override {
    const qint64 written = QFile::writeData(data, length);
    if (written != length) writeFailed_ = true;
    return written;
  }

 private:
  bool writeFailed_ = false;
};

class PdfPrinter final : public PainterPrinter {
 public:
  explicit PdfPrinter(std::string path) : PainterPrinter("PDF", kPdfDpi, kPdfDpi), wanted_(std::move(path)) {}

  // A job left without EndDoc leaves no file.
  ~PdfPrinter() override {
    if (!file_.isOpen()) return;
    painter_.end();
    Discard();
  }

 protected:
  QPagedPaintDevice* Device() override { return writer_.get(); }

  bool OpenJob(std::string& error) override {
    if (!CreateFile(error)) return false;
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setResolution(kPdfDpi);
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // The printout stands for the job: it goes by the job's name, or by its file's without one.
    writer_->setTitle(JobName().empty() ? QFileInfo(file_).fileName() : QString::fromStdString(JobName()));
    if (painter_.begin(writer_.get())) return true;
    error = "The printout " + ShownValue(file_.fileName().toStdString()) + " could not be started.";
    Discard();
    return false;
  }

  PrintResult FinishJob() override {
    PrintResult result;
    result.file = file_.fileName().toStdString();
    const bool painted = painter_.end();
    writer_.reset();
    result.ok = painted && file_.error() == QFileDevice::NoError && file_.flush() && !file_.WriteFailed();
    file_.close();
    if (!result.ok) {
      result.error = "The printout " + ShownValue(result.file) + " could not be written.";
      result.file.clear();
      file_.remove();
    }
    return result;
  }

 private:
  // Creates the file under the wanted name or its first free numbered variant, never over
  // another file, also when one appears between the search and the creation.
  bool CreateFile(std::string& error) {
    std::optional<std::string> name = wanted_;
    for (int tries = 0; name && tries < 100; ++tries) {
      file_.setFileName(QString::fromStdString(*name));
      if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
      if (!QFileInfo::exists(file_.fileName()) && !QFileInfo(file_.fileName()).isSymLink()) {
        error = "The printout " + ShownValue(*name) + " could not be created: " + file_.errorString().toStdString();
        return false;
      }
      name = NextFreeFileName(*name);
    }
    error = "No free file name was found for the printout " + ShownValue(wanted_) + ".";
    return false;
  }

  void Discard() {
    writer_.reset();
    file_.close();
    file_.remove();
  }

  std::string wanted_;
  PrintoutFile file_;
  std::unique_ptr<QPdfWriter> writer_;
};

}  // namespace

std::vector<std::string> InstalledPrinters() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

std::string DefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::unique_ptr<Printer> OpenPdfPrinter(const std::string& pdfPath) { return std::make_unique<PdfPrinter>(pdfPath); }

std::unique_ptr<Printer> OpenDevicePrinter(std::unique_ptr<QPrinter> device) {
  return std::make_unique<DevicePrinter>(std::move(device));
}

std::unique_ptr<Printer> OpenPrinter(const std::string& pdfPath, const std::string& printerName) {
  QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printerName));
  if (printerName.empty() || info.isNull()) info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return OpenPdfPrinter(pdfPath);
  return OpenDevicePrinter(std::make_unique<QPrinter>(info, QPrinter::HighResolution));
}

}  // namespace platform
