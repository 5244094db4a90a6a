// Ondravel's "cardsperplayer.txt".

#include "fuzz_support.h"
#include "ondravel/model/game.h"
#include "ondravel/model/option_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes the folder, not a path, and finds the file there by its fixed name.
  fuzz::WriteScratch("cardsperplayer.txt", fuzz::Bytes(data, size));
  const ondravel::CardsSetting read = ondravel::ReadCardsPerPlayer(fuzz::ScratchFolder());
  // Any bytes at all must read without a notice and give a count within the allowed range.
  FUZZ_CHECK(read.notice.empty());
  FUZZ_CHECK(read.cardsPerPlayer >= ondravel::kMinCardsPerPlayer && read.cardsPerPlayer <= ondravel::kMaxCardsPerPlayer);

  // An empty string from the writer means success, and the count written must read back unchanged.
  FUZZ_CHECK(ondravel::WriteCardsPerPlayer(fuzz::ScratchFolder(), read.cardsPerPlayer).empty());
  FUZZ_CHECK(ondravel::ReadCardsPerPlayer(fuzz::ScratchFolder()).cardsPerPlayer == read.cardsPerPlayer);
  return 0;
}
