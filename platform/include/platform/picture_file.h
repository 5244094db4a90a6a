#pragma once

// Pictures read from files the player chose (card pictures, flags), through the file layer's
// reader: a pipe or a device in a picture's place gives no picture at once, never a wait.

#include <QByteArray>
#include <QImage>

#include <string>

namespace platform {

// The picture in the file; a null image when the file cannot be read or holds no picture. The
// format is told by the file's contents, else by its extension; a format given is taken as it is.
QImage ReadPicture(const std::string& path, const QByteArray& format = {});

}  // namespace platform
