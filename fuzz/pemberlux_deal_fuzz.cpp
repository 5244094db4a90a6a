// The deal files of pemberlux ("tempgame.txt" and the saved games, which hold a deal in the same form).

#include <set>

#include "fuzz_support.h"
#include "pemberlux/model/deal_file.h"
#include "numberdeck/table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reader takes the full path WriteScratch returns, under the file name the program uses.
  const std::string path = fuzz::WriteScratch(pemberlux::kDealOrderFile, fuzz::Bytes(data, size));
  const pemberlux::DealFileRead read = pemberlux::ReadDealFile(path);
  if (!read.ok) {
    // A failed read leaves no partial order behind, and it gives a message.
    FUZZ_CHECK(read.order.empty());
    FUZZ_CHECK(!read.message.empty());
    return 0;
  }
  FUZZ_CHECK(read.order.size() == static_cast<std::size_t>(numberdeck::kCards));
  std::set<int> cards;
  for (const std::string& item : read.order) {
    const int card = numberdeck::CardOfItem(item);
    FUZZ_CHECK(card >= 0 && card < numberdeck::kCards);
    // An item is accepted only in the spelling TwoDigits gives back for its card.
    FUZZ_CHECK(item == numberdeck::TwoDigits(card));
    cards.insert(card);
  }
  // kCards items, all in range and none repeated, make the order a permutation of every card.
  FUZZ_CHECK(cards.size() == read.order.size());

  platform::StringList order;
  // SaveCardOrder takes a StringList, so the items are copied into one in their read order.
  for (const std::string& item : read.order) order.AddItem(item);
  FUZZ_CHECK(pemberlux::SaveCardOrder(path, order).ok);
  const pemberlux::DealFileRead again = pemberlux::ReadDealFile(path);
  FUZZ_CHECK(again.ok);
  FUZZ_CHECK(again.order == read.order);
  return 0;
}
