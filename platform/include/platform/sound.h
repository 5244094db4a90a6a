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
// machine has none or the file cannot be played.
std::unique_ptr<SoundPlayer> MakeSoundPlayer();

// Remembers what would have played.
class RecordingSoundPlayer final : public SoundPlayer {
 public:
  void Play(const std::string& path) override { played.push_back(path); }
  std::vector<std::string> played;
};

}  // namespace platform
