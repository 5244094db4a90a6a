#include "platform/sound.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QObject>
#include <QTimer>

#include <sys/stat.h>

#include "platform/sound_module.h"

namespace platform {

namespace {

class ModuleSoundPlayer final : public SoundPlayer {
 public:
  explicit ModuleSoundPlayer(const std::string& modulePath) : module_(QString::fromStdString(modulePath)) {}

  ~ModuleSoundPlayer() override {
    // The module stays loaded: its effects may still be finishing in the audio library's threads.
    if (close_ && player_) close_(player_);
  }

  void Play(const std::string& path) override {
    switch (state_) {
      case State::kMissing: return;
      case State::kLoaded: PlayNow(path); return;
      case State::kLoading: pending_.push_back(path); return;
      case State::kNotLoaded:
        // Loading the audio library takes longer than a frame, so it never runs inside the
        // command that asked for the sound, nor before the first window shows.
        pending_.push_back(path);
        state_ = State::kLoading;
        QTimer::singleShot(0, &context_, [this] { Load(); });
        return;
    }
  }

 private:
  enum class State { kNotLoaded, kLoading, kLoaded, kMissing };

  void Load() {
    if (module_.load()) {
      open_ = reinterpret_cast<SuiteSoundOpen>(module_.resolve(kSoundOpenSymbol));
      play_ = reinterpret_cast<SuiteSoundPlay>(module_.resolve(kSoundPlaySymbol));
      close_ = reinterpret_cast<SuiteSoundClose>(module_.resolve(kSoundCloseSymbol));
    }
    state_ = open_ && play_ && close_ ? State::kLoaded : State::kMissing;
    std::vector<std::string> pending;
    pending.swap(pending_);
    for (const std::string& path : pending) Play(path);
  }

  void PlayNow(const std::string& path) {
    // The audio library reads the file in a thread of its own, which a pipe or a device in the
    // sound file's place would hold for ever: such a sound is not played.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return;
    // An audio output may appear while the program runs.
    if (!player_) player_ = open_();
    if (player_) play_(player_, path.c_str());
  }

  QLibrary module_;
  State state_ = State::kNotLoaded;
  std::vector<std::string> pending_;
  SuiteSoundOpen open_ = nullptr;
  SuiteSoundPlay play_ = nullptr;
  SuiteSoundClose close_ = nullptr;
  void* player_ = nullptr;
  // Ends a load still waiting in the event loop when the player goes first.
  QObject context_;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer(const std::string& modulePath) {
  return std::make_unique<ModuleSoundPlayer>(modulePath);
}

std::unique_ptr<SoundPlayer> MakeSoundPlayer() {
  return MakeSoundPlayer((QCoreApplication::applicationDirPath() + QLatin1Char('/') + kSoundModuleFile).toStdString());
}

}  // namespace platform
