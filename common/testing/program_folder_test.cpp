/*
 * Gives each test a fresh temporary folder filled with the data files from DataDirs() and makes it
 * the working directory. It also builds a ProgramContext with a fixed random seed and clock,
 * scripted dialogs and a recording sound player. The fixture keeps raw pointers to the dialogs and
 * sounds while the context owns them. TearDown checks that every scripted answer was used,
 * restores the old working directory, and destroys the context before the folder it points into.
 * ReadFile and WriteFile work on names resolved through PathOf.
 */
#include "common/testing/program_folder_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace common::testing {

// Copies every file, hidden ones included, of each '|'-separated folder into dir, skipping empty
// segments. QFile::copy does not replace an existing file, so when two folders hold the same name
// the first folder's copy stays. Each copy is then made owner-writable so tests can rewrite files
// that came from read-only sources.
void CopyDataFiles(const std::string& folders, const QString& dir) {
  for (const QString& folder : QString::fromStdString(folders).split('|', Qt::SkipEmptyParts)) {
    const QDir source(folder);
    for (const QFileInfo& f : source.entryInfoList(QDir::Files | QDir::Hidden)) {
      QFile::copy(f.absoluteFilePath(), dir + "/" + f.fileName());
      QFile::setPermissions(dir + "/" + f.fileName(),
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }
  }
}

void ProgramFolderTest::SetUp() {
  dir = std::make_unique<QTemporaryDir>();
  ASSERT_TRUE(dir->isValid());
  CopyDataFiles(DataDirs(), dir->path());
  // Saved before the change so TearDown can put the process back where it was.
  previous_dir_ = QDir::currentPath();
  QDir::setCurrent(dir->path());

  ctx = std::make_unique<ProgramContext>();
  ctx->AppPath = dir->path().toStdString() + "/";
  ctx->random.Seed(12345);
  // The fixed seed and constant clock make anything drawn from ctx->random repeat from run to run.
  ctx->random.SetClock([] { return 43200.0; });
  auto scripted = std::make_unique<ScriptedDialogs>();
  dialogs = scripted.get();
  // Any question asked while ctx->updateLock holds a window's drawing now fails the test.
  dialogs->drawingLock = &ctx->updateLock;
  ctx->dialogs = std::move(scripted);
  auto recorder = std::make_unique<platform::RecordingSoundPlayer>();
  sounds = recorder.get();
  ctx->sound = std::move(recorder);
}

void ProgramFolderTest::TearDown() {
  // Skipped once the test has failed, so answers left by a test that stopped early do not add a
  // second failure.
  if (dialogs && !::testing::Test::HasFailure()) {
    EXPECT_EQ(dialogs->Pending(), 0u) << "scripted answers left unused";
  }
  QDir::setCurrent(previous_dir_);
  // The context goes first, while the folder that AppPath names still exists.
  ctx.reset();
  dir.reset();
}

std::string ProgramFolderTest::ReadFile(const std::string& name) const {
  QFile f(QString::fromStdString(PathOf(name)));
  // A missing or unreadable file reads as "", the same as an empty file.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

void ProgramFolderTest::WriteFile(const std::string& name, const std::string& bytes) const {
  QFile f(QString::fromStdString(PathOf(name)));
  // ASSERT_TRUE in a void helper returns only from WriteFile; the test goes on with the failure
  // recorded.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

}  // namespace common::testing
