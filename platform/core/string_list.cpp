/*
 * Keeps strings in a vector. The one-argument AddItem appends, or inserts at the sorted place when
 * sorted_ is set, while the indexed AddItem clamps its index into range. Out-of-range indexes make
 * RemoveItem return false and List an empty string.
 */
#include "platform/core/string_list.h"

#include <algorithm>

namespace platform {

int StringList::AddItem(std::string item) {
  if (!sorted_) {
    items_.push_back(std::move(item));
    return ListCount() - 1;
  }
  // upper_bound puts a duplicate after its equals, so adding "b" to {a, b, c} returns index 2.
  const auto at = std::upper_bound(items_.begin(), items_.end(), item);
  const auto index = at - items_.begin();
  items_.insert(at, std::move(item));
  return static_cast<int>(index);
}

void StringList::AddItem(std::string item, int index) {
  index = std::clamp(index, 0, ListCount());
  items_.insert(items_.begin() + index, std::move(item));
}

bool StringList::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return false;
  items_.erase(items_.begin() + index);
  return true;
}

const std::string& StringList::List(int index) const {
  static const std::string empty;
  if (index < 0 || index >= ListCount()) return empty;
  return items_[static_cast<std::size_t>(index)];
}

int StringList::Find(std::string_view text) const {
  const auto at = std::find(items_.begin(), items_.end(), text);
  return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

}  // namespace platform
