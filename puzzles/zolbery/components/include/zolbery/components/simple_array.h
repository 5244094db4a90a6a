#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "common/program_context.h"
#include "zolbery/components/error_log.h"

namespace zolbery {

// A list of texts, each with a whole-number data value, kept like a list box without a window:
// items go at the end, at a position or at their sorted place; they are found by exact or partial
// text, by data value, by wildcard pattern or by the letters they are made of; they are removed
// singly, by match or as duplicates. An index out of range is shown to the user and logged in
// "ErrorLog.txt"; the operation then does nothing.
//
// Texts compare by their 16-bit character codes, case-sensitively, unless an operation says it
// ignores case. Storage grows in steps of 100 slots and shrinks once more than 100 stand spare.
class clsSimpleArray {
 public:
  explicit clsSimpleArray(common::ProgramContext& ctx) : ctx_(ctx), log_(ctx) {}

  // A negative index, or ListCount(), appends; in a sorted list the item goes before the first
  // greater item, or last.
  void AddItem(const QString& vstrItem, long vlngIndex = -1);
  void Clear();
  // Finds the first item equal to the text, or containing it, case ignored; NewIndex becomes its
  // index, or -1.
  bool FindItem(const QString& vstrItem, bool vblnExactMatch = false);
  bool FindItemData(std::int32_t vlngItemData);

  std::int32_t ItemData(long vlngIndex);
  void SetItemData(long vlngIndex, std::int32_t vNewValue);
  QString list(long vlngIndex);
  // In a sorted list the changed item moves to its sorted place, keeping its data value.
  void SetList(long vlngIndex, const QString& vNewValue);

  long ListCount() const { return LastIndex + 1; }
  long NewIndex() const { return CurrentIndex; }
  bool Sorted() const { return SortedFlag; }
  // Steers where later items go; the items already there keep their order.
  void SetSorted(bool vblnNewValue) { SortedFlag = vblnNewValue; }
  QString Text() const { return CurrentIndex >= 0 ? ItemTexts[static_cast<std::size_t>(CurrentIndex)] : QString(); }

  // Keeps the first of every text (case ignored) with its data value.
  void RemoveDuplicates();
  void RemoveItem(long vlngIndex);
  void RemoveItemsMatching(const QString& vstrItem);
  void RemoveItemDataMatching(std::int32_t vlngItemData);

  // Patterns: "?" one character, "*" any run, "#" one digit, "[abc]" / "[a-z]" one of them, "[!...]"
  // one not of them; case-sensitive, covering the whole item.
  // The first item other than ix that matches, or -1. NewIndex becomes -1.
  long FindStringOld(const QString& vstrItem, long ix);
  // With ix = -1: the first match, or -1 (items before it get data 0). Otherwise every match gets
  // data 1 and every other item 0, and the result is -1.
  long FindString(const QString& vstrItem, long ix);
  // Marks every item of four or more characters that can be spelled from the letters of vstrItem
  // (each as often as it occurs there) with its length, every other item with 0, and returns one
  // of the marked items, drawn at random, or "" when none is.
  QString FindRandom(const QString& vstrItem);
  // The first item made only of letters of vstrItem, each as often as it occurs there, or -1.
  long FindStringAll(const QString& vstrItem);

  // The highest slot of the storage, -1 when it is released.
  long UpperBound() const { return static_cast<long>(ItemTexts.size()) - 1; }

  static bool Like(const QString& text, const QString& pattern);

 private:
  static constexpr long kGrowth = 100;

  void IndexError(const char* function);
  void Resize(long upperBound);
  // Where a new item goes in a sorted list: before the first greater item, else -1 (the end).
  long SortedPosition(const QString& item) const;
  void Insert(const QString& item, std::int32_t value, long position);
  bool ValidIndex(long index) const { return index >= 0 && index <= LastIndex; }

  common::ProgramContext& ctx_;
  ErrorLog log_;
  std::vector<QString> ItemTexts;
  std::vector<std::int32_t> ItemValues;
  long LastIndex = -1;
  long CurrentIndex = -1;
  bool SortedFlag = false;
};

}  // namespace zolbery
