#pragma once

// Whole-file reads and writes that never hang on a pipe and never leave a file half written (short
// of a kill during a write in place, below).
//
// A reader opens regular files only: a pipe, a device or a folder where a file belongs is refused
// at once, never waited on. Where locks are mandatory (SMB), a read that another program's lock of
// the file refuses waits for that program's change to end, as long as a change would wait for it
// (FileLock::kWait), and then reads the file as the change left it; only a lock kept longer fails
// the read, which then tells that the file is held (FileReadResult::held), so that a caller never
// takes a file in use for a missing or damaged one. A file that the user may not open is refused
// at once.
//
// Every write goes one way. It reaches the file that the path names, through any symbolic links
// (the link's target is written and the link stays), and only when that is a regular file or
// nothing yet: a link to a device, a pipe or a folder is refused. The new contents go to a
// temporary beside that file, which is renamed over it, so a failed write leaves the old file
// whole; a temporary that an earlier, killed write left beside the file is cleared first. In a
// folder that takes no new files, an existing file that the user may write is written in place
// instead, after room for its new length is reserved, so that a full disk leaves it untouched, on
// file systems that cannot reserve room too; a program killed during that write can leave it
// half written.
//
// Every write holds the file's lock (FileLock, file_lock.h) while it runs, and a change that reads
// the file before it writes holds it from its read on (ReadHeldFile), so that no program's change
// undoes another's. Where the lock holds the file, a write in place goes through its descriptor.

#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/file_lock.h"
#include "platform/core/file_result.h"

namespace platform {

FileReadResult ReadWholeFile(const std::string& path);

// At most maxBytes from the start of the file; what follows is not read.
FileReadResult ReadFileStart(const std::string& path, std::size_t maxBytes);

// The file whose lock is held, at most maxBytes from its start, for a change that reads it before
// it writes: through the lock's own descriptor where it has one, since where locks are mandatory
// (SMB) no other may read the file; else by the file's name.
FileReadResult ReadHeldFile(const FileLock& lock, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The lines of text, one after another, each a view into text (which must outlive it); a reader
// walks a file of any number of lines without holding them. A line may end in CR LF or LF alone
// (the line end is not part of the line). A final line without a line end counts; text ending in
// a line end gives no empty last line.
class Lines {
 public:
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = const std::string_view&;

    iterator() = default;
    reference operator*() const { return line_; }
    pointer operator->() const { return &line_; }
    iterator& operator++() {
      Take(next_);
      return *this;
    }
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

    // The text from this line on.
    std::string_view Rest() const { return std::string_view(at_, static_cast<std::size_t>(end_ - at_)); }

   private:
    friend class Lines;
    iterator(const char* at, const char* end) : end_(end) { Take(at); }
    void Take(const char* at);

    const char* at_ = nullptr;
    const char* end_ = nullptr;
    const char* next_ = nullptr;
    std::string_view line_;
  };

  explicit Lines(std::string_view text) : text_(text) {}
  explicit Lines(const char* text) : text_(text) {}
  // The lines would outlive a string that dies at the end of the statement.
  explicit Lines(std::string&&) = delete;
  iterator begin() const { return iterator(text_.data(), text_.data() + text_.size()); }
  iterator end() const { return iterator(text_.data() + text_.size(), text_.data() + text_.size()); }
  bool empty() const { return text_.empty(); }
  // The first line; "" when there is none.
  std::string_view front() const { return empty() ? std::string_view() : *begin(); }
  // How many lines there are, counted without holding them.
  std::size_t size() const;

 private:
  std::string_view text_;
};

// The first maxLines lines of text as strings (see Lines), for text of a known, small size.
std::vector<std::string> SplitLines(std::string_view text,
                                    std::size_t maxLines = std::numeric_limits<std::size_t>::max());

// Writes bytes to a temporary file beside path, flushes and closes it, and renames it over path,
// so that a failed write leaves the old file whole. The old file's permissions are kept. An
// existing file that the user may not write is refused (EACCES), as a direct write would be.
FileWriteResult ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Writes bytes to the scratch file (replacing it), then renames the scratch file over path. A
// failure leaves path whole; a path that the user may not write is refused (EACCES). When path is a
// link into another folder, a temporary beside its target serves instead of the scratch file, and
// a scratch file left from an earlier write is removed.
FileWriteResult WriteThroughScratch(const std::string& scratch, const std::string& path, std::string_view bytes);

// Creates path, which must not exist yet, and writes bytes to it. An existing file is never
// touched; a failed write removes the half-written new file.
FileWriteResult CreateNewFile(const std::string& path, std::string_view bytes);

// Adds to the end of a file over a run of writes of any length, the one write path above serving:
// the run writes to a copy of the file beside it, and Finish puts the copy in the file's place, so
// until then the file stays as it was, and a run left unfinished leaves it so. Where the folder
// takes no new files, the run writes at the end of the file itself, each write after its room is
// reserved past its end (where the file system can, without a change of its length, so that a run
// killed before a write leaves no zeros in the file); a write that fails is taken back, and a run
// abandoned unfinished is cut back to where it began. A run killed there keeps what it wrote
// before the kill at the end of the file, and a write that the kill stops can leave its last
// bytes missing. Either way the old contents stay whole. The run holds the file's lock from Start
// to its end, so the contents it gives are the file's until then.
class AppendRun {
 public:
  AppendRun() = default;
  // Abandons a run that did not finish.
  ~AppendRun();
  AppendRun(const AppendRun&) = delete;
  AppendRun& operator=(const AppendRun&) = delete;

  // Starts a run on the file that path reaches (a missing file starts empty) and gives its contents
  // as they stand. Refused for a file that cannot be read or written, or is no regular file.
  FileWriteResult Start(const std::string& path, std::string* contents);
  // Appends bytes whole, or not at all.
  FileWriteResult Append(std::string_view bytes);
  // Puts the file with everything appended in place; on failure the file keeps its old contents.
  FileWriteResult Finish();
  // Drops what the run appended; the file is as it was.
  void Abandon();

 private:
  FileWriteResult Begin(std::string* contents);

  FileLock lock_;
  std::string target_;
  std::string temp_;
  int fd_ = -1;
  // Whether fd_ is the run's own to close, or the lock's.
  bool ownsFd_ = true;
  bool inPlace_ = false;
  // The length of the file where the run began, and up to the end of its last whole write.
  long long begun_ = 0;
  long long length_ = 0;
};

// A run of one write: bytes added to the end of the file (a missing one is created).
FileWriteResult AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace platform
