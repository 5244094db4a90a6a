#pragma once

#include "common/col_pik.h"
#include "platform/core/property_bag.h"

namespace zolbery {

// The colour picker of the puzzles: the common picker in a wider layout, on a background of its
// own (saved with the host, light red by default) and without a colour until the host sets one.
class ColPik : public common::ColPik {
 public:
  static constexpr platform::Color kDefaultBackColor = 0xC0C0FF;

  explicit ColPik(QWidget* parent = nullptr);

  platform::Color BackColor() const { return Background(); }
  void SetBackColor(platform::Color New_BackColor);

  // Repaints the control from its kept surface.
  void Refresh() { update(); }

  // Persisted properties: "Enabled" (default true) and "BackColor" (default kDefaultBackColor).
  void ReadProperties(const platform::PropertyBag& bag);
  void WriteProperties(platform::PropertyBag& bag) const;
};

}  // namespace zolbery
