/*
 * Helpers for positions, card indices and codes, and the grid's laying out, swapping, run finding,
 * win check and dump. CardAtPos and PosOfCard are kept as inverses of each other. Cards holds each
 * control's place on the table. LayoutCards and SwapPositions change both maps together. Stacks
 * and RunOfPos are derived from the layout, so BuildStacks must run after any change before
 * CheckWin reads them.
 */
#include "trellimar/model/grid.h"

#include <algorithm>

#include "trellimar/model/steps.h"

namespace trellimar {

bool IsPosition(int p) { return p >= 1 && p <= kPositionCount; }
bool IsPlayingCard(int c) { return c >= 0 && c < kCards; }
bool IsBlankCard(int c) { return c >= kFirstBlank && c < kControls; }

// Example: diamonds (suit 2), rank 13 gives 2 x 13 + 13 - 1 = 38.
int CardIndex(int suit, int rank) { return suit * kRanks + rank - 1; }

std::string TwoDigits(int n) {
  std::string s = std::to_string(n);
  // A number already two digits or longer comes back unchanged, so 100 gives "100".
  return s.size() < 2 ? std::string(2 - s.size(), '0') + s : s;
}

std::string ThreeDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 3 ? std::string(3 - s.size(), '0') + s : s;
}

// Example: 38 gives rank 38 % 13 + 1 = 13 and suit letter kSuitLetters[38 / 13] = 'D', so "13DF".
// Blanks 52 to 64 give "".
std::string MakeCardCode(int c) {
  if (!IsPlayingCard(c)) return "";
  return TwoDigits(c % kRanks + 1) + kSuitLetters[c / kRanks] + "F";
}

// A move has no letter. ShiftRight is written 'L' and ShiftLeft 'R', so ShiftRight with first 5
// and last 9 gives "L0509".
std::string UndoEntry::Text() const {
  std::string text;
  if (kind == Kind::ShiftRight) text.push_back('L');
  if (kind == Kind::ShiftLeft) text.push_back('R');
  text += TwoDigits(first);
  text += TwoDigits(last);
  return text;
}

bool Outcome::Has(StepKind kind) const {
  return std::any_of(steps.begin(), steps.end(), [kind](const Step& s) { return s.kind == kind; });
}

std::vector<std::string> Outcome::Messages() const {
  std::vector<std::string> texts;
  for (const Step& s : steps) {
    if (s.kind == StepKind::Message) texts.push_back(s.text);
  }
  return texts;
}

Grid::Grid() {
  // All 65 controls get a code and an entry, so CardOrder starts with 65 items. Only the first 63
  // are ever laid out.
  for (int c = 0; c < kControls; ++c) {
    CardCode[c] = MakeCardCode(c);
    CardOrder.AddItem(ThreeDigits(c));
  }
  CardAtPos.fill(kNoCard);
  PosOfCard.fill(kNoPosition);
}

int Grid::CardAt(int p) const { return IsPosition(p) ? CardAtPos[p] : kNoCard; }

bool Grid::IsBlankAt(int p) const { return IsBlankCard(CardAt(p)); }

std::string Grid::NameAtPos(int p) const {
  const int c = CardAt(p);
  // CardAt already gives kNoCard off the line, so this test only keeps the array index valid.
  // Blanks have "" as their code.
  return c >= 0 && c < kControls ? CardCode[c] : "";
}

int Grid::RankAtPos(int p) const {
  const std::string code = NameAtPos(p);
  // Reads the two rank digits of the code: "13DF" gives 13.
  return code.empty() ? 0 : std::stoi(code.substr(0, 2));
}

std::string Grid::SuitAtPos(int p) const {
  const std::string code = NameAtPos(p);
  return code.empty() ? "" : code.substr(2, 1);
}

// Places positions row by row. Example: p = 10 gives row 1 and column 0, so the card sits at left
// OriginLeft and top OriginTop + 1440 + 72 = 1572 with the default sizes. CardOrder entries past
// the 63rd are not placed, and their Cards entries keep their old values.
void Grid::LayoutCards() {
  for (int p = 1; p <= kPositionCount; ++p) {
    const int r0 = (p - 1) / kColumns;
    const int c0 = (p - 1) - kColumns * r0;
    PosLeft[p] = OriginLeft + c0 * (CardWidth + kCardGap);
    PosTop[p] = OriginTop + r0 * (CardHeight + kCardGap);
    const int c = std::stoi(CardOrder.List(p - 1));
    Cards[c] = {PosLeft[p], PosTop[p], true};
    CardAtPos[p] = c;
    PosOfCard[c] = p;
  }
  BuildStacks();
}

// Keeps the two maps inverse and moves both controls. It does not rebuild the runs, so the caller
// must call BuildStacks afterwards.
void Grid::SwapPositions(int a, int b) {
  const int ca = CardAtPos[a];
  const int cb = CardAtPos[b];
  Cards[ca].Left = PosLeft[b];
  Cards[ca].Top = PosTop[b];
  Cards[cb].Left = PosLeft[a];
  Cards[cb].Top = PosTop[a];
  CardAtPos[a] = cb;
  CardAtPos[b] = ca;
  PosOfCard[ca] = b;
  PosOfCard[cb] = a;
  Spacer.Visible = false;
}

// The card's place comes from PosOfCard, which a drag leaves unchanged.
void Grid::SnapBack(int c) {
  const int p = PosOfCard[c];
  Cards[c].Left = PosLeft[p];
  Cards[c].Top = PosTop[p];
  Spacer.Visible = false;
}

// Scans greedily: a run goes on while the suit matches and the rank rises by one. For blanks the
// rank and suit are 0 and "" with a step of 0, so only blanks continue them. Example: 12H, 13H,
// 01H at positions 4 to 6 form one run.
void Grid::BuildStacks() {
  // Runs are numbered without a limit: greedy play easily passes a dozen runs in a layout.
  Stacks.clear();
  int i = 1;
  // Position 63 never starts a run.
  while (i < kPositionCount) {
    int r = RankAtPos(i);
    const std::string su = SuitAtPos(i);
    // Blanks only continue with blanks.
    const int d = IsBlankAt(i) ? 0 : 1;
    std::vector<int> run{i};
    int j = i + 1;
    for (; j <= kPositionCount; ++j) {
      // A King is followed by the Ace of its suit.
      if (r == kRanks) r = 0;
      const int r2 = RankAtPos(j);
      if (SuitAtPos(j) != su || r2 != r + d) break;
      run.push_back(j);
      r = r2;
    }
    if (run.size() > 1) Stacks.push_back(std::move(run));
    // The first position that did not fit starts the next scan, so runs never overlap.
    i = j;
  }
  RunOfPos.fill(0);
  for (std::size_t k = 0; k < Stacks.size(); ++k) {
    // Runs are numbered from 1 in line order, and positions in no run keep 0.
    for (int p : Stacks[k]) RunOfPos[p] = static_cast<int>(k) + 1;
  }
}

int Grid::CheckWin() const {
  int runs = 0;
  int total = 0;
  for (const auto& run : Stacks) {
    // Runs of blanks do not count toward the win.
    if (IsBlankAt(run.front())) continue;
    ++runs;
    total += static_cast<int>(run.size());
  }
  // A run holds each rank of its suit at most once, so four runs of 52 cards are the four suits.
  return runs == 4 && total == kCards ? kWon : kNotWon;
}

std::string Grid::Dump() const {
  std::string out;
  for (int p = 1; p <= kPositionCount; ++p) {
    const std::string code = NameAtPos(p);
    out += code.empty() ? "...." : code;
    out += p % kColumns == 0 ? '\n' : ' ';
  }
  return out;
}

// The range is clamped to the line, so 0 to 70 places positions 1 to 63. Each step carries the
// position's place, not the place Cards holds now.
void Grid::PlacePositions(int from, int to, Outcome& out) const {
  for (int p = std::max(1, from); p <= std::min(kPositionCount, to); ++p) {
    Step s = steps::OfCard(StepKind::PlaceCard, CardAtPos[p]);
    s.left = PosLeft[p];
    s.top = PosTop[p];
    out.steps.push_back(s);
  }
}

}  // namespace trellimar
