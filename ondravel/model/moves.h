#pragma once

// One move of the automatic player and its fixed-width text, the move string:
//   columns 1-2 score ("00"), 3 kind (S single, D double, X UNO exchange, B lounge),
//   4-5 hand card, 6 "@", 7-9 cell ("000"), and for a double "," card "@" cell in 10-16.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ondravel {

struct GuestMove {
  int score = 0;
  char kind = 'S';
  int k1 = 0;
  int c1 = 0;
  // Second guest of a double move.
  int k2 = -1;
  int c2 = 0;

  bool IsDouble() const { return kind == 'D'; }
  std::string Text() const;
  // A move string back into its fields; unset for a text that is not one.
  static std::optional<GuestMove> Parse(std::string_view text);

  bool operator==(const GuestMove&) const = default;
};

using MovesList = std::vector<GuestMove>;

}  // namespace ondravel
