#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibrary>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "platform/sound.h"

namespace platform {
namespace {

// The recording module beside the tests; the player under test loads the same file, so both see one
// copy of its state.
class SoundModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fake_.load()) << fake_.errorString().toStdString();
    played_ = reinterpret_cast<PlayedFn>(fake_.resolve("fake_sound_played"));
    reset_ = reinterpret_cast<ResetFn>(fake_.resolve("fake_sound_reset"));
    ASSERT_TRUE(played_ && reset_);
    reset_(true);
  }

  const std::vector<std::string>& Played() const { return *played_(); }
  void SetOutputs(bool on) { reset_(on); }
  // Runs the posted work of one event loop turn, as the program's loop would.
  static void Turn() { QCoreApplication::processEvents(); }

  using PlayedFn = const std::vector<std::string>* (*)();
  using ResetFn = void (*)(bool);
  QLibrary fake_{QStringLiteral(FAKE_SOUND_MODULE)};
  PlayedFn played_ = nullptr;
  ResetFn reset_ = nullptr;
};

TEST_F(SoundModuleTest, TheFirstSoundLoadsTheModuleOnTheNextTurnAndEachPathPlaysWhole) {
  auto player = MakeSoundPlayer(FAKE_SOUND_MODULE);
  const std::string odd = "/a folder/it's; rm -rf x \"y\".wav";
  player->Play("/p/_deal.wav");
  player->Play(odd);
  EXPECT_TRUE(Played().empty()) << "loaded inside the command that asked for the sound";
  Turn();
  EXPECT_EQ(Played(), (std::vector<std::string>{"/p/_deal.wav", odd}));
  player->Play("/p/_error.wav");
  EXPECT_EQ(Played().back(), "/p/_error.wav") << "once loaded, a sound plays at once";
}

TEST_F(SoundModuleTest, WithoutAnAudioOutputNothingPlaysUntilOneAppears) {
  SetOutputs(false);
  auto player = MakeSoundPlayer(FAKE_SOUND_MODULE);
  player->Play("/p/a.wav");
  Turn();
  player->Play("/p/b.wav");
  EXPECT_TRUE(Played().empty());
  SetOutputs(true);
  player->Play("/p/c.wav");
  EXPECT_EQ(Played(), std::vector<std::string>{"/p/c.wav"});
}

TEST_F(SoundModuleTest, AMissingModuleStaysSilentAndLeavesOtherPlayersPlaying) {
  auto missing = MakeSoundPlayer("/nonexistent/suite_sound.so");
  missing->Play("/p/a.wav");
  Turn();
  missing->Play("/p/b.wav");
  auto working = MakeSoundPlayer(FAKE_SOUND_MODULE);
  working->Play("/p/c.wav");
  Turn();
  EXPECT_EQ(Played(), std::vector<std::string>{"/p/c.wav"});
}

TEST_F(SoundModuleTest, APlayerGoneBeforeItsLoadPlaysNothing) {
  auto early = MakeSoundPlayer(FAKE_SOUND_MODULE);
  early->Play("/p/a.wav");
  early.reset();
  Turn();
  EXPECT_TRUE(Played().empty());
}

TEST(SoundPlayerTest, TheProgramsPlayerIsNotLoadedAtStart) {
  auto player = MakeSoundPlayer();
  // The audio library stays out of the process until a sound is asked for.
  EXPECT_EQ(dlopen("libQt6Multimedia.so.6", RTLD_NOW | RTLD_NOLOAD), nullptr);
}

}  // namespace
}  // namespace platform
