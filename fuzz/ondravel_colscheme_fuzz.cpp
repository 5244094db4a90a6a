// Ondravel's "colscheme.txt".

#include "fuzz_support.h"
#include "ondravel/model/option_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  // The reader is given only the folder and opens the file by its fixed name.
  fuzz::WriteScratch("colscheme.txt", bytes);
  const ondravel::SchemeSetting read = ondravel::ReadSchemeName(fuzz::ScratchFolder());
  FUZZ_CHECK(read.notice.empty());
  // Whatever the bytes, the name is never empty and stays on one line, so it can be written back
  // as a single line.
  FUZZ_CHECK(!read.name.empty());
  FUZZ_CHECK(read.name.find('\n') == std::string::npos);

  // An empty result means the write succeeded, and a second read must give the same name.
  FUZZ_CHECK(ondravel::WriteSchemeName(fuzz::ScratchFolder(), read.name).empty());
  const ondravel::SchemeSetting again = ondravel::ReadSchemeName(fuzz::ScratchFolder());
  FUZZ_CHECK(again.name == read.name);
  return 0;
}
