// The sound module: the only part of the suite that links the audio library.

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <list>
#include <memory>
#include <type_traits>

#include "platform/sound_module.h"

namespace {

class Player {
 public:
  void Play(const char* path) {
    // An output may go away while the program runs; without one nothing plays.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    // Finished effects are dropped here rather than from their own signal, which would delete an
    // object inside its own handler.
    effects_.remove_if([](const std::unique_ptr<QSoundEffect>& e) {
      return !e->isPlaying() && e->status() != QSoundEffect::Loading;
    });
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromUtf8(path)));
    effect->play();
    effects_.push_back(std::move(effect));
  }

 private:
  std::list<std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void* suite_sound_open() {
  if (QMediaDevices::audioOutputs().isEmpty()) return nullptr;
  return new Player;
}

__attribute__((visibility("default"))) void suite_sound_play(void* player, const char* path) {
  if (player && path) static_cast<Player*>(player)->Play(path);
}

__attribute__((visibility("default"))) void suite_sound_close(void* player) { delete static_cast<Player*>(player); }

}

static_assert(std::is_same_v<decltype(&suite_sound_open), SuiteSoundOpen>);
static_assert(std::is_same_v<decltype(&suite_sound_play), SuiteSoundPlay>);
static_assert(std::is_same_v<decltype(&suite_sound_close), SuiteSoundClose>);
