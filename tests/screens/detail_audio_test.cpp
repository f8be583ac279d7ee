/*
 * Tests how an artwork's tracks play on the detail screen: the samples put out, the headphone and
 * ear gate, moving on at a track's end, seeking, the sleep setting and the clearing up of players.
 * The simulated device is the common ground: tests set its headphones, ear and sleep timeout, and
 * read back its audio state and its number of live players. Where the play button is to work at
 * once, a test starts with ReachTheMapWithHeadphones, because the gate would otherwise hide that
 * button.
 */
#include "engine/audio/audio_source.h"
#include "engine/storage/files.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/track_sheet.h"
#include "support/detail_test.h"

namespace guide {
namespace {

using host::DeviceKind;
using testing::EndsWith;

class DetailAudioTest : public support::DetailTest {
 protected:
  static Screen2& sheet() { return *Screen2::Instance; }
  bool playing() { return device().audio().playing; }
  // The end of a track is noticed by the selection changing, since the sheet moves on by itself. A
  // failed ASSERT leaves this helper alone, and the calling test goes on to its own checks.
  void PlayToTheEnd() {
    const int track = sheet().SelectedTrack;
    Play("until PlayButton\ntap PlayButton");
    ASSERT_TRUE(visitor->WaitFor([track] { return sheet().SelectedTrack != track; }, 60));
  }
};

TEST_F(DetailAudioTest, PutsOutTheFilesOwnSamples) {
  ReachTheMapWithHeadphones();
  Open(kValley);
  std::vector<Vec2> heard;
  device().sound_sink = [&](std::span<const Vec2> sound) {
    heard.insert(heard.end(), sound.begin(), sound.end());
  };
  Play("tap PlayButton\nwait 3");
  // The sink appends to `heard`, so it has to be off before iterators into that vector are taken.
  device().sound_sink = nullptr;

  const Path file = host::SampleFolder() / "content" / *Poi(kValley)->FirstTexts().audio;
  // Two seconds of silence, into which the same file is mixed directly as the reference.
  std::vector<Vec2> expected(2 * kOutputRate, Vec2(0));
  Playback{.clip = AudioClip::FromFileBytes(*ReadFile(file)), .playing = true}.MixInto(expected);
  // The recording begins some time before the track does, so both sides are lined up at their
  // first frame louder than 0.1 on the left channel.
  const auto sounds = [](Vec2 frame) { return std::abs(frame.x) > 0.1f; };
  const auto wanted = std::ranges::find_if(expected, sounds);
  const auto got = std::ranges::find_if(heard, sounds);
  // One full second is compared, and std::equal would read past the end if either side had less
  // than that left.
  ASSERT_GT(expected.end() - wanted, kOutputRate);
  ASSERT_GT(heard.end() - got, kOutputRate);
  EXPECT_TRUE(std::equal(wanted, wanted + kOutputRate, got,
                         [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.01f; }));
}

TEST_F(DetailAudioTest, TheListeningGate) {
  // `shown` is the one of four controls that must be visible, and `plays` tells whether sound is
  // running after the change. On the phone, raising it to the ear starts the track and lowering it
  // stops it; plugging in headphones stops it too and leaves the play button. On the tablet the
  // ear makes no difference.
  struct Case {
    bool headphones, ear;
    const char* shown;
    bool plays;
  };
  constexpr const char *kEar = "Hold to your ear", *kHeadphones = "Use headphones";
  // Each case follows on the one before it.
  const std::pair<DeviceKind, std::vector<Case>> devices[] = {
      {DeviceKind::kPhone,
       {{false, false, kEar, false},
        {false, true, kEar, true},
        {false, false, kEar, false},
        {false, true, kEar, true},
        {true, true, "PlayButton", false},
        {true, false, "PlayButton", false}}},
      {DeviceKind::kTablet,
       {{false, false, kHeadphones, false},
        {false, true, kHeadphones, false},
        {true, true, "PlayButton", false},
        {true, false, "PlayButton", false}}}};
  for (const auto& [kind, cases] : devices) {
    options.device = kind;
    Launch();
    ReachTheMap();
    Open(kWelcome);
    for (const Case& step : cases) {
      // The first case's control tells the two devices apart in a failure message, and the pointer
      // difference gives the index of the case.
      SCOPED_TRACE(fmt::format("{}, case {}", cases[0].shown, &step - cases.data()));
      device().headphones = step.headphones;
      device().ear = step.ear;
      Play("wait 1.5");
      EXPECT_EQ(playing(), step.plays);
      for (const std::string_view name : {kEar, kHeadphones, "PlayButton", "PauseButton"}) {
        EXPECT_EQ(Sees(name), name == step.shown) << name;
      }
    }
    // Pulling the headphones out must stop a track that was started by the button.
    Play("tap PlayButton\nexpect audio/playing true\ndevice headphones off\nwait 0.1");
    EXPECT_FALSE(playing());
  }
}

TEST_F(DetailAudioTest, NothingPlaysAtTheEarWhileTheListOrTheTranscriptIsUp) {
  ReachTheMap();
  Open(kWelcome);
  for (const auto& [open, close] : {std::pair("CaretButton", "DownCaretButton"),
                                    std::pair("TextOnlyButton", "CloseButtonClicked")}) {
    // The ear stays on after the first round, so in the second the transcript has to silence a
    // track that is already playing.
    Play(fmt::format("tap {}\ndevice ear on\nwait 1", open));
    EXPECT_FALSE(playing()) << open;
    Play(fmt::format("tap {}\nwait 1", close));
    EXPECT_TRUE(playing()) << close;
  }
}

TEST_F(DetailAudioTest, AFinishedTrackChimesAndMovesOnUntilTheIntroductionIsBack) {
  ReachTheMapWithHeadphones();
  Open(kValley);
  // The artwork has three tracks, so after the third the introduction comes round again as number
  // 1.
  for (const int next : {2, 3, 1}) {
    PlayToTheEnd();
    // The chime sounds through an AudioSource, apart from the track's own player.
    EXPECT_TRUE(FindComponent<AudioSource>()->playing);
    Play(fmt::format("until {}/3\nwait 2", next));
    EXPECT_THAT(device().audio().url, EndsWith(fmt::format("111-{}.mp3", next)));
    EXPECT_FALSE(playing());
    EXPECT_EQ(device().live_player_count(), 1);
  }
}

TEST_F(DetailAudioTest, TheSliderSeeksAndFifteenSecondsMarkATrackAsHeard) {
  ReachTheMapWithHeadphones();
  const PoiPtr poi = VariantOf(kWelcome);
  // Gives the welcome a second track, "Look closer", to move on to, so that the row of the track
  // just left can be checked.
  poi->cards = Poi(kValley)->cards;
  for (const auto& [seconds, heard] : {std::pair(12, false), std::pair(15, true)}) {
    Open(poi);
    // With the second spent opening the list, about 13 and 16 seconds have played, one on each
    // side of the fifteen.
    Play(fmt::format("tap PlayButton\nwait {}\ntap CaretButton\nwait 1", seconds));
    Play("tap \"Look closer\"\nwait 2");
    EXPECT_EQ(sheet().Toggles[0]->HeardImage->active(), heard);
    EXPECT_FALSE(playing());
  }
  Open(poi);
  Play("tap PlayButton\nwait 1\ntap AudioSlider");
  // The tap lands on the middle of the slider, hence half the length.
  EXPECT_NEAR(device().audio().ms, sheet().CurrentTrackPlayer->GetDuration() / 2, 500);
  // A length of 0 must put the slider at 0, although 10 / 0 has no usable value.
  sheet().UpdateAudioSlider(10, 0);
  EXPECT_EQ(sheet().AudioSlider->value(), 0);
}

TEST_F(DetailAudioTest, TheDeviceStaysAwakeOnlyWhileATrackPlays) {
  ReachTheMapWithHeadphones();
  device().sleep_timeout = 45;
  for (const char* end :
       {"tap PauseButton", "device background on\ndevice background off", "tap LeftCaretClicked"}) {
    Open(kWelcome);
    EXPECT_EQ(device().sleep_timeout, 45);
    Play("tap PlayButton");
    // Starts a track that is already playing. If the setting to restore were read again here, it
    // would be kNeverSleep, and 45 would not come back.
    sheet().PlaySelectedTrack();
    EXPECT_EQ(device().sleep_timeout, Device::kNeverSleep);
    Play(end);
    EXPECT_EQ(device().sleep_timeout, 45) << end;
    EXPECT_FALSE(playing()) << end;
  }
  EXPECT_EQ(device().live_player_count(), 0);
}

TEST_F(DetailAudioTest, ALateAnswerLeavesNoSecondPlayer) {
  ReachTheMapWithHeadphones();
  Open(kValley);
  // Without its file the track is streamed, and so arrives after the next one.
  std::filesystem::remove(device().DataFolder() / "content" / *Poi(kValley)->FirstTexts().audio);
  sheet().LoadSelectedTrack(nullptr);
  // The first request must still be out when the track changes, or the late answer would not be
  // tested at all.
  ASSERT_TRUE(sheet().IsClipLoading());
  sheet().OnTrackIndexChanged(1);
  sheet().LoadSelectedTrack(nullptr);
  Play("wait 2");
  EXPECT_EQ(device().live_player_count(), 1);
  EXPECT_THAT(device().audio().url, EndsWith("111-2.mp3"));
}

TEST_F(DetailAudioTest, TheNextArtworkStartsWithItsOwnRowsLowered) {
  ReachTheMapWithHeadphones();
  const PoiPtr many = VariantOf(kValley);
  // Two more copies of a card make five tracks out of three. The artwork is then left with its
  // list used and track 4 chosen, so extra rows or a raised list would show up in the next one.
  many->cards.insert(many->cards.end(), 2, many->cards[0]);
  Open(many);
  Play("tap CaretButton\nwait 1\ntap 4/5\nwait 2\ntap CaretButton\nwait 1\ntap LeftCaretClicked");
  Open(kValley);
  EXPECT_FALSE(Sees("Look closer"));
  Play("until 1/3 0\nuntil TextOnlyButton 0\ntap CaretButton\nwait 1");
  const auto y = [](const char* text) { return drive::FindOnScreen(text).value().position.y; };
  // y grows upwards, so the first row has the largest value, and the rows must be evenly spaced.
  EXPECT_GT(y("1/3"), y("2/3"));
  EXPECT_FLOAT_EQ(y("1/3") - y("2/3"), y("2/3") - y("3/3"));
  EXPECT_EQ(sheet().TG->node().child_count(), 3);
}

}  // namespace
}  // namespace guide
