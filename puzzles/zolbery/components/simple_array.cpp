/*
 * Keeps a list box's items without a window. ItemTexts and ItemValues are parallel vectors;
 * LastIndex is the last used slot and CurrentIndex the item last added or found. Insert grows the
 * storage in steps of kGrowth and shifts later items up, and RemoveItem shifts them down and
 * shrinks the storage when much of it stands spare. Searches scan from the front, Like matches
 * patterns by recursion over string views, and several searches write marks into the data values.
 */
#include "zolbery/components/simple_array.h"

#include <new>

namespace zolbery {

namespace {

// The module name and message given to the error log for every index error.
const char* const kModule = "clsSimpleArray";
const char* const kIndexError = "The selected index number exceeds the number of elements dimensioned in the array!";

// Whether c is one of a bracket list's characters or ranges ("a-z"); a leading "!" negates it.
bool InCharacterList(QStringView list, QChar c) {
  // Example: list "a-cx" matches 'b' through its range. A "-" with no character after it is
  // literal, so "a-" matches 'a' or '-'. Comparison is by character code.
  bool negate = false;
  if (!list.isEmpty() && list.front() == QLatin1Char('!')) {
    negate = true;
    list = list.mid(1);
  }
  bool found = false;
  for (qsizetype i = 0; i < list.size() && !found; ++i) {
    if (i + 2 < list.size() && list[i + 1] == QLatin1Char('-')) {
      found = c >= list[i] && c <= list[i + 2];
      i += 2;
    } else {
      found = c == list[i];
    }
  }
  // A negated list flips the result.
  return found != negate;
}

// Each loop consumes one pattern element and one character. A run of "*" collapses to one and then
// tries every remaining suffix, including the empty one. Example: "abc" against "a*c" fails on
// "bc" and succeeds on "c".
bool LikeFrom(QStringView text, QStringView pattern) {
  while (!pattern.isEmpty()) {
    const QChar p = pattern.front();
    if (p == QLatin1Char('*')) {
      while (!pattern.isEmpty() && pattern.front() == QLatin1Char('*')) pattern = pattern.mid(1);
      if (pattern.isEmpty()) return true;
      for (qsizetype k = 0; k <= text.size(); ++k) {
        if (LikeFrom(text.mid(k), pattern)) return true;
      }
      return false;
    }
    // Every element other than "*" needs a character.
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    qsizetype used = 1;
    bool ok = false;
    if (p == QLatin1Char('?')) {
      ok = true;
    } else if (p == QLatin1Char('#')) {
      ok = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    } else if (p == QLatin1Char('[')) {
      // A "]" right after "[" or "[!" belongs to the list.
      const qsizetype from = pattern.size() > 1 && pattern[1] == QLatin1Char('!') ? 3 : 2;
      // Example: in "[]a]" the search starts at index 2, finds "]" at 3 and takes the list "]a".
      // In "[!]]" the list is "!]".
      const qsizetype close = pattern.indexOf(QLatin1Char(']'), from);
      // An unclosed "[" fails the whole match; it is never read as a literal.
      if (close < 0) return false;
      ok = InCharacterList(pattern.mid(1, close - 1), c);
      used = close + 1;
    } else {
      ok = p == c;
    }
    if (!ok) return false;
    text = text.mid(1);
    pattern = pattern.mid(used);
  }
  // A match must cover the whole item, so a leftover character fails.
  return text.isEmpty();
}

}  // namespace

bool clsSimpleArray::Like(const QString& text, const QString& pattern) { return LikeFrom(text, pattern); }

void clsSimpleArray::IndexError(const char* function) {
  log_.LogError(true, {QStringLiteral("0"), kIndexError, kModule, function});
}

// An upperBound of -1 releases all storage. shrink_to_fit is only a request to the library.
void clsSimpleArray::Resize(long upperBound) {
  ItemTexts.resize(static_cast<std::size_t>(upperBound + 1));
  ItemValues.resize(static_cast<std::size_t>(upperBound + 1));
  ItemTexts.shrink_to_fit();
  ItemValues.shrink_to_fit();
}

long clsSimpleArray::SortedPosition(const QString& item) const {
  for (long i = 0; i <= LastIndex; ++i) {
    // Strict "<" places an equal text after the items equal to it. Example: in ["b","d"], "c"
    // gives 1, "b" gives 1 and "e" gives -1 (the end). Uppercase sorts before lowercase.
    if (item < ItemTexts[static_cast<std::size_t>(i)]) return i;
  }
  return -1;
}

void clsSimpleArray::Insert(const QString& item, std::int32_t value, long position) {
  try {
    // Example: an empty list has UpperBound -1, so the first insert resizes to 101 slots. When
    // allocation fails, the error is logged and nothing is inserted.
    if (LastIndex + 1 > UpperBound()) Resize(LastIndex + 1 + kGrowth);
  } catch (const std::bad_alloc&) {
    log_.LogError(true, {QStringLiteral("7"), QStringLiteral("Out of memory"), kModule, QStringLiteral("AddItem")});
    return;
  }
  ++LastIndex;
  CurrentIndex = position >= 0 ? position : LastIndex;
  // Copies from the top down, so each slot is read before it is overwritten.
  for (long j = LastIndex; j > CurrentIndex; --j) {
    ItemTexts[static_cast<std::size_t>(j)] = ItemTexts[static_cast<std::size_t>(j - 1)];
    ItemValues[static_cast<std::size_t>(j)] = ItemValues[static_cast<std::size_t>(j - 1)];
  }
  ItemTexts[static_cast<std::size_t>(CurrentIndex)] = item;
  ItemValues[static_cast<std::size_t>(CurrentIndex)] = value;
}

void clsSimpleArray::AddItem(const QString& vstrItem, long vlngIndex) {
  // Any negative index, or one equal to ListCount, appends. Only an index beyond that is an error.
  if (vlngIndex > LastIndex + 1) {
    IndexError("AddItem");
    return;
  }
  if (vlngIndex == LastIndex + 1) vlngIndex = -1;
  // A position given for a sorted list would break its order; the item takes its sorted place.
  Insert(vstrItem, 0, SortedFlag ? SortedPosition(vstrItem) : vlngIndex);
}

void clsSimpleArray::Clear() {
  // Storage is released entirely, so UpperBound becomes -1.
  Resize(-1);
  LastIndex = -1;
  CurrentIndex = -1;
}

void clsSimpleArray::RemoveItem(long vlngIndex) {
  if (!ValidIndex(vlngIndex)) {
    IndexError("RemoveItem");
    return;
  }
  for (long i = vlngIndex; i < LastIndex; ++i) {
    ItemTexts[static_cast<std::size_t>(i)] = ItemTexts[static_cast<std::size_t>(i + 1)];
    ItemValues[static_cast<std::size_t>(i)] = ItemValues[static_cast<std::size_t>(i + 1)];
  }
  ItemTexts[static_cast<std::size_t>(LastIndex)].clear();
  ItemValues[static_cast<std::size_t>(LastIndex)] = 0;
  --LastIndex;
  // CurrentIndex moves to the last item, not to the removed position.
  CurrentIndex = LastIndex;
  // Example: with 202 slots, removals down to LastIndex 100 leave 101 spare, which trims the
  // storage to 101 slots.
  if (LastIndex < 0) Resize(-1);
  else if (UpperBound() > LastIndex + kGrowth) Resize(LastIndex);
}

std::int32_t clsSimpleArray::ItemData(long vlngIndex) {
  if (!ValidIndex(vlngIndex)) {
    IndexError("Get ItemData");
    return 0;
  }
  return ItemValues[static_cast<std::size_t>(vlngIndex)];
}

void clsSimpleArray::SetItemData(long vlngIndex, std::int32_t vNewValue) {
  if (!ValidIndex(vlngIndex)) {
    IndexError("Let ItemData");
    return;
  }
  ItemValues[static_cast<std::size_t>(vlngIndex)] = vNewValue;
}

QString clsSimpleArray::list(long vlngIndex) {
  if (!ValidIndex(vlngIndex)) {
    IndexError("Get AddItem");
    return {};
  }
  return ItemTexts[static_cast<std::size_t>(vlngIndex)];
}

void clsSimpleArray::SetList(long vlngIndex, const QString& vNewValue) {
  if (!ValidIndex(vlngIndex)) {
    IndexError("Let AddItem");
    return;
  }
  if (!SortedFlag) {
    ItemTexts[static_cast<std::size_t>(vlngIndex)] = vNewValue;
    return;
  }
  const std::int32_t value = ItemValues[static_cast<std::size_t>(vlngIndex)];
  // The data value is saved first, because RemoveItem clears it. The item ends at its sorted
  // place, which becomes CurrentIndex.
  RemoveItem(vlngIndex);
  Insert(vNewValue, value, SortedPosition(vNewValue));
}

bool clsSimpleArray::FindItem(const QString& vstrItem, bool vblnExactMatch) {
  CurrentIndex = -1;
  const QString wanted = vstrItem.toUpper();
  for (long i = 0; i <= LastIndex; ++i) {
    const QString item = ItemTexts[static_cast<std::size_t>(i)].toUpper();
    // Both sides are uppercased to ignore case. An empty search text is contained in every item,
    // so a partial search finds the first item.
    if (vblnExactMatch ? item == wanted : item.contains(wanted)) {
      CurrentIndex = i;
      return true;
    }
  }
  return false;
}

bool clsSimpleArray::FindItemData(std::int32_t vlngItemData) {
  CurrentIndex = -1;
  for (long i = 0; i <= LastIndex; ++i) {
    if (ItemValues[static_cast<std::size_t>(i)] == vlngItemData) {
      CurrentIndex = i;
      return true;
    }
  }
  return false;
}

void clsSimpleArray::RemoveDuplicates() {
  // Every later copy of item i is removed. No earlier copy can remain, because earlier passes
  // removed them, and i stays valid because only later items shift.
  for (long i = 0; i <= LastIndex; ++i) {
    const QString item = ItemTexts[static_cast<std::size_t>(i)].toUpper();
    for (long j = 0; j <= LastIndex;) {
      if (j != i && ItemTexts[static_cast<std::size_t>(j)].toUpper() == item) {
        RemoveItem(j);
      } else {
        ++j;
      }
    }
  }
}

void clsSimpleArray::RemoveItemsMatching(const QString& vstrItem) {
  const QString wanted = vstrItem.toUpper();
  // After a removal the next item moves into slot i, so i advances only when nothing was removed.
  for (long i = 0; i <= LastIndex;) {
    if (ItemTexts[static_cast<std::size_t>(i)].toUpper() == wanted) RemoveItem(i);
    else ++i;
  }
}

void clsSimpleArray::RemoveItemDataMatching(std::int32_t vlngItemData) {
  for (long i = 0; i <= LastIndex;) {
    if (ItemValues[static_cast<std::size_t>(i)] == vlngItemData) RemoveItem(i);
    else ++i;
  }
}

long clsSimpleArray::FindStringOld(const QString& vstrItem, long ix) {
  CurrentIndex = -1;
  for (long i = 0; i <= LastIndex; ++i) {
    // An ix of -1, or out of range, excludes no item. Unlike FindString, this leaves the data
    // values alone.
    if (i != ix && Like(ItemTexts[static_cast<std::size_t>(i)], vstrItem)) return i;
  }
  return -1;
}

long clsSimpleArray::FindString(const QString& vstrItem, long ix) {
  for (long i = 0; i <= LastIndex; ++i) {
    const bool match = Like(ItemTexts[static_cast<std::size_t>(i)], vstrItem);
    // With ix at -1, items after the first match keep their old data values. CurrentIndex never
    // changes here.
    if (match && ix == -1) return i;
    ItemValues[static_cast<std::size_t>(i)] = match ? 1 : 0;
  }
  return -1;
}

QString clsSimpleArray::FindRandom(const QString& vstrItem) {
  std::vector<long> marked;
  for (long i = 0; i <= LastIndex; ++i) {
    const QString& item = ItemTexts[static_cast<std::size_t>(i)];
    // Each letter of the item uses up one occurrence in a copy of the letters. Example: with
    // "letters", "settle" uses s, e, t, t, l, e and gets data 6.
    QString pool = vstrItem;
    bool spelled = true;
    for (const QChar c : item) {
      const qsizetype at = pool.indexOf(c);
      if (at < 0) {
        spelled = false;
        break;
      }
      pool.remove(at, 1);
    }
    // Four or more UTF-16 code units; matching is case-sensitive.
    const bool counts = spelled && item.size() > 3;
    ItemValues[static_cast<std::size_t>(i)] = counts ? static_cast<std::int32_t>(item.size()) : 0;
    if (counts) marked.push_back(i);
  }
  if (marked.empty()) return {};
  // The generator is reseeded before one of the marked indexes is drawn.
  ctx_.random.Randomize();
  const long pick = marked[static_cast<std::size_t>(ctx_.random.Below(static_cast<int>(marked.size())))];
  return ItemTexts[static_cast<std::size_t>(pick)];
}

long clsSimpleArray::FindStringAll(const QString& vstrItem) {
  for (long i = 0; i <= LastIndex; ++i) {
    QString rest = ItemTexts[static_cast<std::size_t>(i)];
    // The direction is reversed from FindRandom: each letter of vstrItem strikes one occurrence
    // from the item. Example: with "tale", "late" empties and matches, while "tall" leaves "l". An
    // empty item always matches.
    for (const QChar c : vstrItem) {
      const qsizetype at = rest.indexOf(c);
      if (at >= 0) rest.remove(at, 1);
    }
    if (rest.isEmpty()) return i;
  }
  return -1;
}

}  // namespace zolbery
