#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Plays a sound file by its path, without waiting for it to end.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void Play(const std::string& path) = 0;
};

// The player of a program: plays through the first audio output; plays nothing, silently, when the
// machine has none, the sound module is missing or the file cannot be played. The sound module of
// the program folder is loaded on the first sound, from the event loop, so that starting a program
// loads no audio library.
std::unique_ptr<SoundPlayer> MakeSoundPlayer();
// The same with the sound module at modulePath.
std::unique_ptr<SoundPlayer> MakeSoundPlayer(const std::string& modulePath);

// Remembers what would have played.
class RecordingSoundPlayer final : public SoundPlayer {
 public:
  void Play(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

}  // namespace platform
