#include "platform/picture_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QColor>

#include <filesystem>
#include <string>

#include "platform/core/testing/scratch_files.h"

namespace platform {
namespace {

using PictureFileTest = testing::ScratchFolderTest;

TEST_F(PictureFileTest, ReadsAPictureAndGivesNoneForAPipeAtOnce) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(QColor(255, 0, 0));
  // The extension names another format: the contents tell.
  ASSERT_TRUE(red.save(QString::fromStdString(Path("card.jpg")), "PNG"));
  const QImage read = ReadPicture(Path("card.jpg"));
  EXPECT_EQ(read.size(), red.size());
  EXPECT_EQ(read.pixelColor(1, 1), QColor(255, 0, 0));

  // Opened as a file, a pipe waits for a writer for ever.
  ASSERT_EQ(::mkfifo(Path("pipe.png").c_str(), 0644), 0);
  std::filesystem::create_symlink("pipe.png", Path("link.png"));
  for (const char* name : {"pipe.png", "link.png", "missing.png"}) EXPECT_TRUE(ReadPicture(Path(name)).isNull()) << name;
}

}  // namespace
}  // namespace platform
