/*
 * Runs a print job for the drawing calls: each one first calls Ready, which opens the job on the
 * first drawing and starts a page on the first drawing after NewPage, then converts its
 * coordinates to device pixels and passes them, with an Ink, to a virtual Draw method. EndDoc
 * reports the outcome and resets page_, page_ended_, error_ and current_ for the next job.
 * RecordingPrinter stores each device call with its page and ink, and can be made to fail opening
 * or finishing.
 */
#include "platform/printer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace platform {

// A resolution of zero or less falls back to 600 dots per inch, so the conversions always work
// from a positive resolution.
Printer::Printer(std::string deviceName, double dpiX, double dpiY)
    : device_name_(std::move(deviceName)), dpi_x_(dpiX > 0 ? dpiX : 600), dpi_y_(dpiY > 0 ? dpiY : 600) {}

// While an error from this job stands, every drawing is skipped until EndDoc clears it. page_ 0
// means no job is open. A page ended by NewPage is replaced only here, so a NewPage that no
// drawing follows adds no page.
bool Printer::Ready() {
  if (!error_.empty()) return false;
  if (page_ == 0) {
    if (!OpenJob(error_)) {
      // OpenJob may fail without a message; the fallback keeps error_ non-empty, which is what
      // marks the failure for later calls and for EndDoc.
      if (error_.empty()) error_ = "The print job could not be started.";
      return false;
    }
    page_ = 1;
    page_ended_ = false;
  } else if (page_ended_) {
    StartPage();
    ++page_;
    page_ended_ = false;
  }
  return true;
}

// A fill is set only under a solid fill style; otherwise it stays empty and the shape is
// transparent.
Printer::Ink Printer::ShapeInk(std::optional<Color> colour) const {
  Ink ink;
  ink.line = colour.value_or(fore_color_);
  if (fill_style_ == PrintFill::kSolid) ink.fill = fill_color_;
  ink.width = draw_width_;
  return ink;
}

// Example: 12 points at 600 dpi give 12 * 600 / 72 = 100 pixels.
Printer::PrintFont Printer::CurrentFont() const {
  // Points to pixels at the printer's resolution.
  return PrintFont{font_name_, font_size_ * dpi_y_ / 72.0, font_bold_, font_italic_};
}

// Corners may come in any order. At 600 dpi, Box(1440, 2880, 2880, 1440) normalizes to x 600, y
// 600, width 600, height 600.
QRectF Printer::PixelRect(double x1, double y1, double x2, double y2) const {
  return QRectF(QPointF(ToPixelsX(x1), ToPixelsY(y1)), QPointF(ToPixelsX(x2), ToPixelsY(y2))).normalized();
}

void Printer::Print(const std::string& text) {
  if (!Ready()) return;
  const PrintFont font = CurrentFont();
  DrawText(current_, 0, font, fore_color_, text);
  // current_ is kept in pixels; the next Print starts at the left edge, one line lower.
  current_ = QPointF(0, current_.y() + LineHeight(font));
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<Color> colour) {
  if (!Ready()) return;
  const QPointF to(ToPixelsX(x2), ToPixelsY(y2));
  DrawLine(QPointF(ToPixelsX(x1), ToPixelsY(y1)), to, ShapeInk(colour));
  current_ = to;
}

void Printer::Box(double x1, double y1, double x2, double y2, std::optional<Color> colour) {
  if (!Ready()) return;
  DrawRect(PixelRect(x1, y1, x2, y2), ShapeInk(colour));
}

void Printer::FilledBox(double x1, double y1, double x2, double y2, std::optional<Color> colour) {
  if (!Ready()) return;
  Ink ink = ShapeInk(colour);
  // The fill copies the outline here, whatever the fill style.
  ink.fill = ink.line;
  DrawRect(PixelRect(x1, y1, x2, y2), ink);
}

void Printer::Circle(double x, double y, double radius, std::optional<Color> colour) {
  if (!Ready()) return;
  DrawEllipse(QPointF(ToPixelsX(x), ToPixelsY(y)), ToPixelsX(radius), ShapeInk(colour));
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
  // A null picture returns before Ready, so it neither opens a job nor starts a page.
  if (picture.isNull() || !Ready()) return;
  DrawPicture(picture, PixelRect(x, y, x + width, y + height));
}

void Printer::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
  if (!Ready()) return;
  // Unlike the other shapes, these coordinates are already pixels and are not converted; negative
  // corner sizes become 0.
  const QRectF rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
  DrawRoundRect(rect, QSizeF(std::max(ellipseWidth, 0), std::max(ellipseHeight, 0)), ShapeInk({}));
}

void Printer::RotatedText(int x, int y, int escapement, const std::string& fontName, int heightPixels,
                          const std::string& text) {
  if (!Ready()) return;
  // escapement is in tenths of a degree and the height's sign is dropped, so 1800 and -390 give
  // 180 degrees and 390 pixels. The font comes from these arguments alone, not from the printer's
  // font settings.
  DrawText(QPointF(x, y), escapement / 10.0, PrintFont{fontName, static_cast<double>(std::abs(heightPixels))},
           fore_color_, text);
}

void Printer::NewPage() {
  // A page break before anything was drawn still gives a blank first page, as on paper.
  if (page_ == 0 && !Ready()) return;
  page_ended_ = true;
}

PrintResult Printer::EndDoc() {
  PrintResult result;
  if (!error_.empty()) {
    result.error = error_;
  } else if (page_ == 0) {
    result.ok = true;  // nothing was drawn, so nothing is sent
  } else {
    result = FinishJob();
  }
  // Every outcome resets the job, a failure included, so the next drawing opens a new job.
  page_ = 0;
  page_ended_ = false;
  error_.clear();
  current_ = QPointF();
  return result;
}

// --- The recording printer ---

RecordingPrinter::RecordingPrinter(double dpi, std::string deviceName) : Printer(std::move(deviceName), dpi, dpi) {}

bool RecordingPrinter::OpenJob(std::string& error) {
  if (!fail_open_.empty()) {
    error = fail_open_;
    return false;
  }
  open = true;
  pages = 1;
  return true;
}

void RecordingPrinter::Add(std::string op, std::vector<double> values, const Ink& ink) {
  PrintCall call;
  call.page = Page();
  call.op = std::move(op);
  call.values = std::move(values);
  call.line = ink.line;
  call.fill = ink.fill;
  call.width = ink.width;
  calls.push_back(std::move(call));
}

void RecordingPrinter::DrawLine(QPointF from, QPointF to, const Ink& ink) {
  Add("Line", {from.x(), from.y(), to.x(), to.y()}, ink);
}

void RecordingPrinter::DrawRect(const QRectF& rect, const Ink& ink) {
  Add("Rect", {rect.x(), rect.y(), rect.width(), rect.height()}, ink);
}

void RecordingPrinter::DrawRoundRect(const QRectF& rect, QSizeF ellipse, const Ink& ink) {
  Add("RoundRect", {rect.x(), rect.y(), rect.width(), rect.height(), ellipse.width(), ellipse.height()}, ink);
}

void RecordingPrinter::DrawEllipse(QPointF centre, double radius, const Ink& ink) {
  Add("Ellipse", {centre.x(), centre.y(), radius}, ink);
}

void RecordingPrinter::DrawPicture(const QImage& picture, const QRectF& target) {
  Add("Picture",
      {target.x(), target.y(), target.width(), target.height(), static_cast<double>(picture.width()),
       static_cast<double>(picture.height())},
      Ink{});
}

void RecordingPrinter::DrawText(QPointF at, double degrees, const PrintFont& font, Color colour,
                                const std::string& text) {
  // Text gets no fill and a width of 1; the font's pixel height is the last value.
  Add("Text", {at.x(), at.y(), degrees, font.pixelHeight}, Ink{colour, {}, 1});
  calls.back().text = text;
  calls.back().font = font.name + (font.bold ? " bold" : "") + (font.italic ? " italic" : "");
}

PrintResult RecordingPrinter::FinishJob() {
  open = false;
  ++jobs;
  PrintResult result;
  // The job fails exactly when fail_finish_ holds a message.
  result.ok = fail_finish_.empty();
  result.error = fail_finish_;
  return result;
}

}  // namespace platform
