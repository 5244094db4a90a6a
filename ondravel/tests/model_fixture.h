#pragma once

// A game of known countries with empty hands, on which a test lays out exactly the position it
// needs: Give() puts a guest into a hand card, Put() seats one on the board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ondravel/model/game.h"

namespace ondravel::testing {

// Country codes of the fixture and their tables.
inline constexpr int kA = 1;  // tables 15 and 41
inline constexpr int kB = 4;  // tables 17 and 19
inline constexpr int kC = 5;  // tables 21 and 23

inline std::vector<std::string> TwelveFlags() {
  return {"a.gif", "b.gif", "c.gif", "d.gif", "e.gif", "f.gif",
          "g.gif", "h.gif", "i.gif", "j.gif", "k.gif", "l.gif"};
}

class ModelTest : public ::testing::Test {
 public:
  void SetUp() override {
    game.Clock = [] { return 3723.0; };
    platform::Random random(1, [] { return 0.0; });
    game.NewGame(random);
    // Name each country after its letter in the fixture, whatever the shuffle gave it.
    const char* names[] = {"", "A", "n2", "n3", "B", "C", "n6", "n7", "n8", "n9", "n10", "n11", "n12"};
    for (int n = 1; n <= kCountries; ++n) game.CountryFiles[n] = std::string(names[n]) + ".gif";
    // Hand cards the test does not give stay out of play for the whole game.
    game.HandVisible = {};
    game.Withdrawn.fill(true);
    game.EventLog.clear();
  }

  void Give(int k, int nation, int gender) {
    game.HandSlots[k] = {nation, gender};
    game.HandVisible[k] = true;
    game.Withdrawn[k] = false;
  }

  void Put(int cell, int nation, int gender) {
    game.board.Cells[cell].Nation = nation;
    game.board.Cells[cell].Gender = gender;
    if (game.board.Cells[cell].Kind == Chair) game.board.UpdateTablesAfterSeat(cell);
  }

  // Past the first turn, with player 1 to move.
  void LaterTurn() { game.TurnNumber = 3; }

  GameState game{TwelveFlags()};
};

}  // namespace ondravel::testing
