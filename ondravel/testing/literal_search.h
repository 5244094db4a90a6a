#pragma once

// The automatic player's search done the plain way: every card on every board cell, every pair
// around every listed single move, a whole regeneration of both players' moves for every
// candidate of the look-ahead, move strings in string lists. The game's own search must list and
// choose exactly the same moves; tests and the benchmark compare the two.
//
// Also the fixed positions that tests and the benchmark share.

#include <string>
#include <vector>

#include "ondravel/model/game.h"

namespace ondravel::literal {

// The move strings of the player's move list.
std::vector<std::string> GenerateMoves(GameState& game, int player);
// The move the automatic player would carry out (look-ahead and fifth lounge place included),
// "" when there is none.
std::string ChooseAutoMove(GameState& game, int player);
// Legality tests made since the last reset.
long long LegalityTests();
void ResetLegalityTests();

// Positions.
// A new game of two automatic players with the given seed and hand size.
GameState NewSelfPlayGame(unsigned seed, int cardsPerPlayer = 5);
// The game after `turns` whole turns of self-play (fewer when it ends earlier).
GameState MidGame(unsigned seed, int turns, int cardsPerPlayer = 5);
// Every table holds one guest of its own country, and the player to move holds ten cards, four
// of them the UNO cards: the largest search of the game.
GameState WorstCase(unsigned seed);

}  // namespace ondravel::literal
