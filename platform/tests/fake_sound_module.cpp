// A sound module that plays nothing and remembers what it was asked to play, for the tests of the
// loader. fake_sound_outputs sets whether the machine "has" an audio output.

#include <string>
#include <vector>

#include "platform/sound_module.h"

namespace {

std::vector<std::string> played;
bool has_output = true;
int player_token = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* suite_sound_open() { return has_output ? &player_token : nullptr; }

__attribute__((visibility("default"))) void suite_sound_play(void* player, const char* path) {
  if (player == &player_token) played.emplace_back(path);
}

__attribute__((visibility("default"))) void suite_sound_close(void*) {}

__attribute__((visibility("default"))) const std::vector<std::string>* fake_sound_played() { return &played; }

__attribute__((visibility("default"))) void fake_sound_reset(bool outputs) {
  played.clear();
  has_output = outputs;
}

}
