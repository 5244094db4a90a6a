#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An ordered list of strings with the order rules of a hidden list box. A sorted list places an
// added item after every item that compares less or equal; inserting at an explicit position puts
// the item there without re-sorting, in a sorted list too.
class StringList {
 public:
  explicit StringList(bool sorted = false) : sorted_(sorted) {}

  bool Sorted() const { return sorted_; }

  // Returns the index the item went to.
  int AddItem(std::string item);
  // index is clamped to 0..ListCount().
  void AddItem(std::string item, int index);
  // Out-of-range indices are ignored and return false.
  bool RemoveItem(int index);
  // The item at index, or "" when out of range.
  const std::string& List(int index) const;
  int ListCount() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  // First index whose item equals text exactly, or -1.
  int Find(std::string_view text) const;

  const std::vector<std::string>& Items() const { return items_; }

  bool operator==(const StringList&) const = default;

 private:
  bool sorted_;
  std::vector<std::string> items_;
};

}  // namespace platform
