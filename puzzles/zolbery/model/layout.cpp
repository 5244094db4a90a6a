/*
 * Computes the twip position of every cell for the board's pile count and keeps them in per-pile,
 * per-level tables. Hit tests and solution-step arrows are answered from those tables. LayoutPiles
 * has to run after every pile count change; until it does, every lookup still answers for the
 * previous layout.
 */
#include "zolbery/model/layout.h"

#include "platform/core/units.h"

namespace zolbery {

namespace {

int Round(double v) { return static_cast<int>(platform::RoundEven(v)); }

}  // namespace

int BoardLayout::PictureHeightFor(int piles) {
  switch (piles) {
    case 3: return 3700;
    case 4: return 4900;
    case 5: return 6500;
    default: return 7510;
  }
}

void BoardLayout::LayoutPiles(const PileBoard& board) {
  piles_ = board.PileCount();
  maxNumber_ = board.MaxNumber();
  pictureHeight_ = PictureHeightFor(piles_);
  // The piles are centred as if they stood 1.08 cells apart; they stand 1.1 apart, so the board
  // sits a little right of the middle.
  baseX_ = Round((kPictureWidth - kDiscWidth * piles_ * 1.08) / 2);
  // baseY_ is the bottom edge of level 1. With 3 piles (MaxNumber 8, height 3700), (3700 - 2560) /
  // 2 + 2560 - 160 = 2970, so the stack spans 410..2970, half a cell above the picture's centre.
  baseY_ = Round((pictureHeight_ - kDiscHeight * maxNumber_) / 2.0 + kDiscHeight * maxNumber_ -
                 kDiscHeight / 2.0);
  // The whole tables are cleared, so cells of a larger earlier layout hold 0.
  for (auto& pile : discLeft_) pile.fill(0);
  for (auto& pile : discTop_) pile.fill(0);
  for (int p = 1; p <= piles_; ++p) {
    for (int l = 1; l <= maxNumber_; ++l) {
      // With 3 piles, baseX_ = Round((6000 - 2284.2) / 2) = 1858, and pile 3 starts at 1858 + 2 x
      // 775.5 = 3409.
      discLeft_[p][l] = Round(baseX_ + (p - 1) * kDiscWidth * 1.1);
      discTop_[p][l] = baseY_ - l * kDiscHeight;
    }
  }
}

int BoardLayout::DiscLeft(int pile, int level) const {
  return pile >= 1 && pile <= piles_ && level >= 1 && level <= maxNumber_ ? discLeft_[pile][level] : 0;
}

int BoardLayout::DiscTop(int pile, int level) const {
  return pile >= 1 && pile <= piles_ && level >= 1 && level <= maxNumber_ ? discTop_[pile][level] : 0;
}

int BoardLayout::CellAt(TwipsPoint point) const {
  for (int p = 1; p <= piles_; ++p) {
    // Every level of a pile shares one left edge, so level 1 decides the column.
    const int left = discLeft_[p][1];
    if (point.x < left || point.x >= left + kDiscWidth) continue;
    for (int l = 1; l <= maxNumber_; ++l) {
      const int top = discTop_[p][l];
      // Same numbering as PileBoard::DiscIndex, so the hit cell and the board cell agree.
      if (point.y >= top && point.y < top + kDiscHeight) return (p - 1) * maxNumber_ + l;
    }
  }
  return 0;
}

Arrow BoardLayout::StepArrow(const PileBoard& board, int from, int to, int count) const {
  const int hb = board.PileHeight(from);
  const int ha = board.PileHeight(to);
  Arrow arrow;
  arrow.from.x = Round(DiscLeft(from, 1) + kDiscWidth / 2.0);
  arrow.to.x = Round(DiscLeft(to, 1) + kDiscWidth / 2.0);
  // Adding count cells less half a cell to the top of the top number reaches the middle of the
  // block's lowest cell, e.g. hb 8 and count 3 give the middle of level 6.
  arrow.from.y = Round(DiscTop(from, hb) + kDiscHeight * count - kDiscHeight / 2.0);
  // The heights are read from the board as it stands, so the arrow is built before its move is
  // made; half a cell above the top of the target's top number is the middle of its first free
  // cell.
  arrow.to.y = ha == 0 ? Round(DiscTop(to, 1) + kDiscHeight / 2.0) : Round(DiscTop(to, ha) - kDiscHeight / 2.0);
  return arrow;
}

}  // namespace zolbery
