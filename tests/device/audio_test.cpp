/*
 * Plays sounds on the simulated device and checks what comes out, and when the phone may play at
 * the ear. The fixture's sink records samples, so the tests can judge playback by level as well as
 * by the player's own state. The system manager is fed proximity, ear and headphone changes, with
 * time stepped between them.
 */
#include "app/chime.h"
#include "device/audio_manager.h"
#include "device/native_audio.h"
#include "device/system_manager.h"
#include "support/device_test.h"
#include "support/test_files.h"

namespace guide {
namespace {

class AudioTest : public support::DeviceTest {
 protected:
  AudioTest() {
    device.sound_sink = [this](std::span<const Vec2> frames) {
      // Keeps one channel only, so there is one value for each frame of sound.
      for (const Vec2 frame : frames) heard.push_back(frame.y);
    };
  }

  SystemManager& system = AddService<SystemManager>();
  std::vector<float> heard;
};

TEST_F(AudioTest, APlayerPlaysPausesSeeksAndCompletes) {
  support::WriteFiles(device.DataFolder(), {{"ramp.wav", support::RampWav(4)}});
  const MediaPlayerPtr player = NativeAudio::NativeAudioPlugin::StreamAudio(
      "file://" + (device.DataFolder() / "ramp.wav").string());
  ASSERT_TRUE(player->IsReadyToPlay());
  EXPECT_EQ(player->GetDuration(), 4000);

  player->Play();
  // The ramp climbs from 0 to 1 over its 4 seconds, so its level gives the position: 2 seconds in,
  // it is 0.5.
  Run(2);
  EXPECT_NEAR(heard.back(), 0.5, 0.001);
  EXPECT_TRUE(std::ranges::is_sorted(heard));
  player->Pause();
  Run(1);
  // The sink is still fed during a pause, with silence.
  EXPECT_EQ(heard.back(), 0);
  EXPECT_NEAR(player->GetPlaybackTime(), 2000, 1);
  EXPECT_TRUE(player->IsPaused() && player->Started() && !player->HasCompleted());

  // Seeking works while paused. From 500 ms, half a second of play reaches 1 second, a level of
  // 0.25; the 3.1 seconds after that pass the end at 4.
  player->SetPlaybackTime(500);
  player->UnPause();
  Run(0.5f);
  EXPECT_NEAR(heard.back(), 0.25, 0.001);
  Run(3.1f);
  EXPECT_TRUE(player->HasCompleted() && !player->IsPlaying());
  player->Destroy();
  EXPECT_EQ(device.live_player_count(), 0);
}

TEST_F(AudioTest, TheChimeSoundsAtTheEarUnlessThereAreHeadphones) {
  auto& audio = AddService<AudioManager>();
  for (const bool headphones : {false, true}) {
    device.headphones = headphones;
    heard.clear();
    const AudioSource& source = audio.PlayClip(MakeChime(), 1);
    EXPECT_EQ(device.earpiece, !headphones);
    Run(2);
    EXPECT_GT(std::ranges::max(heard), 0.1f);
    EXPECT_FALSE(source.playing);
  }
}

TEST_F(AudioTest, APhoneMayPlayAtTheEarAndForOneSecondAfter) {
  Run(0.1f);
  system.OnProximityChange(Proximity::kNear);
  Run(0.1f);
  EXPECT_FALSE(system.IsListeningAvailable()) << "covered, but not upright";

  // The second round shows that lifting the phone again restarts the second of grace. After the
  // last round 0.9 seconds have passed, and the 0.2 below take it over the limit.
  for (int raised = 0; raised < 2; ++raised) {
    device.ear = true;
    Run(0.1f);
    device.ear = false;
    Run(0.9f);
    EXPECT_TRUE(system.IsListeningAvailable());
  }
  Run(0.2f);
  EXPECT_FALSE(system.IsListeningAvailable());
}

TEST(Tablet, NeedsHeadphonesEvenAtTheEar) {
  Scene scene({.screen = {1600, 2560, 320}});
  host::SimulatedDevice device;
  device.ear = true;
  device.Attach();
  const auto& system = CreateNode("System").Add<SystemManager>();
  scene.Step(support::kFrame);
  EXPECT_FALSE(system.IsListeningAvailable());
  device.headphones = true;
  // No step is run after the headphones change, so the answer is worked out when asked.
  EXPECT_TRUE(system.IsListeningAvailable());
}

}  // namespace
}  // namespace guide
