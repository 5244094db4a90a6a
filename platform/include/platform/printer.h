#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"

class QPrinter;

namespace platform {

// The units of the positions and sizes given to a printer.
enum class PrintScale { kTwips, kPixels };

// Whether closed shapes (boxes, rounded rectangles, circles) are filled with FillColor.
enum class PrintFill { kSolid, kTransparent };

// How a print job ended.
struct PrintResult {
  bool ok = false;
  // What went wrong, for the user; empty when ok.
  std::string error;
  // The PDF file that holds the job when no printer is installed; empty on a printer.
  std::string file;
};

// The printer of a program: one print job at a time, drawn page by page with a current position,
// font, colours, fill and line width, in twips at the printer's own resolution or in its pixels.
// Positions are measured from the top-left corner of the printable page. The job starts with the
// first drawing; NewPage ends a page and the next drawing starts the following one, so a NewPage
// just before EndDoc adds no blank page. A job that fails stops drawing and EndDoc reports it.
class Printer {
 public:
  virtual ~Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The printer's name, or "PDF" for a file.
  const std::string& DeviceName() const { return device_name_; }
  // The name the next job goes by in the print queue and in the title of the document sent or
  // written (the program and what it prints).
  const std::string& JobName() const { return job_name_; }
  void SetJobName(std::string name) { job_name_ = std::move(name); }
  // Twips per printer pixel, across and down (1440 / dots per inch).
  double TwipsPerPixelX() const { return 1440.0 / dpi_x_; }
  double TwipsPerPixelY() const { return 1440.0 / dpi_y_; }

  PrintScale Scale() const { return scale_; }
  // Positions are kept on paper, so a change of scale moves nothing.
  void SetScale(PrintScale scale) { scale_ = scale; }
  // The position of the next Print, in the current scale.
  double CurrentX() const { return FromPixelsX(current_.x()); }
  double CurrentY() const { return FromPixelsY(current_.y()); }
  void SetCurrentX(double x) { current_.setX(ToPixelsX(x)); }
  void SetCurrentY(double y) { current_.setY(ToPixelsY(y)); }

  const std::string& FontName() const { return font_name_; }
  void SetFontName(const std::string& name) { font_name_ = name; }
  // In points.
  double FontSize() const { return font_size_; }
  void SetFontSize(double points) { font_size_ = points; }
  bool FontBold() const { return font_bold_; }
  void SetFontBold(bool on) { font_bold_ = on; }
  bool FontItalic() const { return font_italic_; }
  void SetFontItalic(bool on) { font_italic_ = on; }

  // The colour of text and lines.
  Color ForeColor() const { return fore_color_; }
  void SetForeColor(Color colour) { fore_color_ = colour; }
  Color FillColor() const { return fill_color_; }
  void SetFillColor(Color colour) { fill_color_ = colour; }
  PrintFill FillStyle() const { return fill_style_; }
  void SetFillStyle(PrintFill style) { fill_style_ = style; }
  // The width of lines and outlines in printer pixels, at least 1.
  int DrawWidth() const { return draw_width_; }
  void SetDrawWidth(int pixels) { draw_width_ = pixels < 1 ? 1 : pixels; }

  // Prints text in the current font and ForeColor with the top-left corner of its line at the
  // current position, then moves the position to the start of the next line.
  void Print(const std::string& text);
  // A line from (x1, y1) to (x2, y2) in colour (ForeColor when none); the current position moves
  // to its end.
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> colour = {});
  // A box with opposite corners (x1, y1) and (x2, y2): outlined in colour (ForeColor when none) and
  // filled as FillStyle says.
  void Box(double x1, double y1, double x2, double y2, std::optional<Color> colour = {});
  // A box filled and outlined in colour (ForeColor when none).
  void FilledBox(double x1, double y1, double x2, double y2, std::optional<Color> colour = {});
  // A circle about (x, y), outlined in colour (ForeColor when none) and filled as FillStyle says.
  void Circle(double x, double y, double radius, std::optional<Color> colour = {});
  // The whole picture stretched into the rectangle.
  void PaintPicture(const QImage& picture, double x, double y, double width, double height);

  // The device calls, always in printer pixels whatever the scale. A rounded rectangle from
  // (left, top) to (right, bottom) with corner ellipses of the given size, outlined in ForeColor
  // and filled as FillStyle says.
  void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
  // text in ForeColor, in fontName with a character height of heightPixels, turned by escapement
  // tenths of a degree counter-clockwise about its reference point (the top-left corner of the
  // text before turning) at (x, y). 1800 turns it upside down, to the left of and above (x, y).
  void RotatedText(int x, int y, int escapement, const std::string& fontName, int heightPixels,
                   const std::string& text);

  // Ends the current page; the next drawing starts a new one.
  void NewPage();
  // Sends the job. The printer can then start another.
  PrintResult EndDoc();

  // The page being drawn on, 0 before the job starts.
  int Page() const { return page_; }

 protected:
  // The state of the drawing tools for one shape, in printer pixels.
  struct Ink {
    Color line = 0;
    std::optional<Color> fill;
    int width = 1;
  };
  // The font of one text, with its height in printer pixels.
  struct PrintFont {
    std::string name;
    double pixelHeight = 0;
    bool bold = false;
    bool italic = false;
  };

  Printer(std::string deviceName, double dpiX, double dpiY);

  // The back end: the job is opened before the first drawing (false and an error when it cannot
  // be), every page after the first is started before its first drawing, and an opened job is
  // finished once; a job that failed leaves nothing behind. Everything arrives in printer pixels.
  virtual bool OpenJob(std::string& error) = 0;
  virtual void StartPage() = 0;
  virtual void DrawLine(QPointF from, QPointF to, const Ink& ink) = 0;
  virtual void DrawRect(const QRectF& rect, const Ink& ink) = 0;
  virtual void DrawRoundRect(const QRectF& rect, QSizeF ellipse, const Ink& ink) = 0;
  virtual void DrawEllipse(QPointF centre, double radius, const Ink& ink) = 0;
  virtual void DrawPicture(const QImage& picture, const QRectF& target) = 0;
  virtual void DrawText(QPointF at, double degrees, const PrintFont& font, Color colour, const std::string& text) = 0;
  // The height of a line of text in the font, in printer pixels.
  virtual double LineHeight(const PrintFont& font) = 0;
  virtual PrintResult FinishJob() = 0;

 private:
  // Opens the job or starts the next page as needed; false once the job has failed.
  bool Ready();
  Ink ShapeInk(std::optional<Color> colour) const;
  PrintFont CurrentFont() const;
  double ToPixelsX(double v) const { return scale_ == PrintScale::kTwips ? v / TwipsPerPixelX() : v; }
  double ToPixelsY(double v) const { return scale_ == PrintScale::kTwips ? v / TwipsPerPixelY() : v; }
  double FromPixelsX(double v) const { return scale_ == PrintScale::kTwips ? v * TwipsPerPixelX() : v; }
  double FromPixelsY(double v) const { return scale_ == PrintScale::kTwips ? v * TwipsPerPixelY() : v; }
  QRectF PixelRect(double x1, double y1, double x2, double y2) const;

  std::string device_name_;
  std::string job_name_;
  double dpi_x_;
  double dpi_y_;

  PrintScale scale_ = PrintScale::kTwips;
  QPointF current_;
  std::string font_name_ = "Arial";
  double font_size_ = 8.25;
  bool font_bold_ = false;
  bool font_italic_ = false;
  Color fore_color_ = 0;
  Color fill_color_ = 0;
  PrintFill fill_style_ = PrintFill::kTransparent;
  int draw_width_ = 1;

  int page_ = 0;
  bool page_ended_ = false;
  std::string error_;
};

// One drawing call as the recording printer saw it, in printer pixels.
struct PrintCall {
  int page = 0;
  // "Line", "Rect", "RoundRect", "Ellipse", "Picture", "Text".
  std::string op;
  // Line: x1 y1 x2 y2; Rect, RoundRect: left top width height (RoundRect then the ellipse's width
  // and height); Ellipse: x y radius; Picture: left top width height, then the picture's width and
  // height; Text: x y degrees pixelHeight.
  std::vector<double> values;
  std::string text;  // Text: the text
  std::string font;  // Text: the font name, with " bold" or " italic" added
  Color line = 0;    // the line or text colour
  std::optional<Color> fill;
  int width = 1;
};

// A printer that records what it is asked to draw instead of printing, for tests. Each text line is
// as high as its font's pixel height.
class RecordingPrinter final : public Printer {
 public:
  explicit RecordingPrinter(double dpi = 600, std::string deviceName = "Recorder");

  // Makes the next job fail to open, or to finish, with this error.
  void FailOpen(std::string error) { fail_open_ = std::move(error); }
  void FailFinish(std::string error) { fail_finish_ = std::move(error); }

  std::vector<PrintCall> calls;
  // The pages of the last job.
  int pages = 0;
  int jobs = 0;
  bool open = false;

 protected:
  bool OpenJob(std::string& error) override;
  void StartPage() override { ++pages; }
  void DrawLine(QPointF from, QPointF to, const Ink& ink) override;
  void DrawRect(const QRectF& rect, const Ink& ink) override;
  void DrawRoundRect(const QRectF& rect, QSizeF ellipse, const Ink& ink) override;
  void DrawEllipse(QPointF centre, double radius, const Ink& ink) override;
  void DrawPicture(const QImage& picture, const QRectF& target) override;
  void DrawText(QPointF at, double degrees, const PrintFont& font, Color colour, const std::string& text) override;
  double LineHeight(const PrintFont& font) override { return font.pixelHeight; }
  PrintResult FinishJob() override;

 private:
  void Add(std::string op, std::vector<double> values, const Ink& ink);

  std::string fail_open_;
  std::string fail_finish_;
};

// The names of the installed printers, in the order the print system gives them.
std::vector<std::string> InstalledPrinters();
// The default printer's name, or "" when none is installed.
std::string DefaultPrinterName();

// A printer on a print device of the platform (a print queue, or a file the device writes).
std::unique_ptr<Printer> OpenDevicePrinter(std::unique_ptr<QPrinter> device);

// The program's printer: the printer named printerName, or the default printer when printerName is
// "" or not installed. With no printer installed, a PDF file: pdfPath when no file of that name
// exists, else its first free numbered variant ("cards;01.pdf"), created so that it never replaces
// another file; PrintResult::file names it.
std::unique_ptr<Printer> OpenPrinter(const std::string& pdfPath, const std::string& printerName = {});
// The PDF file alone, as above, also where a printer is installed.
std::unique_ptr<Printer> OpenPdfPrinter(const std::string& pdfPath);

}  // namespace platform
