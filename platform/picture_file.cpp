/*
 * Reads the whole file through the file layer, then decodes its bytes from memory as a picture.
 */
#include "platform/picture_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include "platform/core/file_io.h"

namespace platform {

QImage ReadPicture(const std::string& path, const QByteArray& format) {
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) return {};
  QByteArray bytes = QByteArray::fromStdString(file.text);
  QBuffer buffer(&bytes);
  const bool told = !format.isEmpty();
  // Without a given format, the lowercased extension is only a hint ("Flag.PNG" gives "png"), and
  // the contents decide first.
  QImageReader reader(&buffer, told ? format : QFileInfo(QString::fromStdString(path)).suffix().toLower().toLatin1());
  reader.setDecideFormatFromContent(!told);
  return reader.read();
}

}  // namespace platform
