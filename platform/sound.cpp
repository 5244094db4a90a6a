#include "platform/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <list>

namespace platform {

namespace {

class QtSoundPlayer final : public SoundPlayer {
 public:
  void Play(const std::string& path) override {
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    // Finished effects are dropped here rather than from their own signal, which would delete an
    // object inside its own handler.
    effects_.remove_if([](const std::unique_ptr<QSoundEffect>& e) {
      return !e->isPlaying() && e->status() != QSoundEffect::Loading;
    });
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    effect->play();
    effects_.push_back(std::move(effect));
  }

 private:
  std::list<std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer() { return std::make_unique<QtSoundPlayer>(); }

}  // namespace platform
