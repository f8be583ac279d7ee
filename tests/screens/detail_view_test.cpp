/*
 * Tests what the detail screens show when artworks follow one another, are opened again, have
 * broken or missing media, or have no audio. An artwork comes from the guide through Poi or is
 * altered through VariantOf, then Open shows it and Play taps through its screens. The screen
 * instances stay the same from one artwork to the next, so several tests open a second one to
 * catch what the first left behind.
 */
#include "core/messenger.h"
#include "core/ui_test_bed.h"
#include "engine/storage/files.h"
#include "map/labels/poi_label.h"
#include "map/poi_manager.h"
#include "mylist/my_list_manager.h"
#include "screens/detail/info_sheet.h"
#include "screens/detail/poi_detail_screen.h"
#include "screens/detail/text_detail_screen.h"
#include "screens/detail/transcripts_screen.h"
#include "support/detail_test.h"

namespace guide {
namespace {

class DetailViewTest : public support::DetailTest {
 protected:
  static MobilePager& pager() { return *Screen1::Instance->ImagePager; }
  // Searches from the screen manager's node down, not from Screen1 alone, so an indicator
  // elsewhere beneath it counts too.
  bool Spinning() { return Screen1::Instance->Manager->node().GetInChildren<LoadingIndicator>(); }
  // Leaves the file in place with content that does not decode, which is a different case from a
  // missing file. It has to happen before the artwork is opened.
  void Corrupt(const std::string& path) {
    WriteFileAtomically(device().DataFolder() / "content" / path, "rubbish");
  }
};

TEST_F(DetailViewTest, EachArtworkHasOnlyItsOwnPicturesAndDots) {
  ReachTheMap();
  // The valley comes first and last, so the pager has to drop pictures and dots and then build
  // them up again.
  for (const int id : {kValley, kLedger, kPortrait, kValley}) {
    Open(id);
    EXPECT_EQ(pager().GetPageCount(), std::ssize(Poi(id)->images));
    EXPECT_EQ(pager().Pagination->child_count(), std::ssize(Poi(id)->images));
    EXPECT_FALSE(Spinning());
  }
  Play("drag 300 200 50 200 0.2\nwait 1");
  EXPECT_EQ(pager().CurrentPage(), 1);
  pager().Pagination->child(0).Require<Control>().on_click();
  Play("wait 1");
  EXPECT_EQ(pager().CurrentPage(), 0);
}

TEST_F(DetailViewTest, ReopeningBringsBackThePicturesAndTheTrack) {
  ReachTheMapWithHeadphones();
  // The first time it is left while its pictures are still arriving.
  OpenPoiDetail(Poi(kValley));
  ASSERT_TRUE(visitor->WaitFor([] { return Screen1::Instance->LoadingImagesPending > 0; }));
  Screen1::Instance->LeftCaretClicked_Fake();
  Open(kValley);
  EXPECT_TRUE(Sees("ImageClicked"));
  // Comparing this texture after the second opening shows that the picture was kept and not loaded
  // anew.
  const TexturePtr kept = Screen1::Instance->Images.at(0);

  // This time the detail is closed by a message and not by its own back button.
  Messenger<bool>::Broadcast(MessengerMessageType::ShowOnMapTriggered, true);
  Play("gone LeftCaretClicked 1");
  Open(kValley);
  Play("until ImageClicked 0\ntap PlayButton\nexpect audio/playing true 1");
  EXPECT_EQ(Screen1::Instance->Images.at(0), kept);
  EXPECT_FALSE(Spinning());
}

TEST_F(DetailViewTest, ButtonsActOnTheNewArtworkBeforeItHasLoaded) {
  ReachTheMapWithHeadphones();
  Open(kValley);
  OpenPoiDetail(Poi(kPortrait));
  // After a tenth of a second the old artwork's play button and picture must be gone, while the
  // favourite button already acts on the new one.
  Play("wait 0.1\ngone PlayButton 0\ngone ImageClicked 0\ntap FavouriteButton");
  EXPECT_THAT(MyListManager::Instance->EntryList.EntryList,
              testing::ElementsAre(testing::Field(&MyListEntry::ID, kPortrait)));
  // The artwork's bubble on the map carries the mark for as long as it is listed.
  const POILabel& bubble = *POI_Manager::Instance->GetPOILabel(Poi(kPortrait));
  EXPECT_TRUE(bubble.IsInMyList);
  EXPECT_FALSE(POI_Manager::Instance->GetPOILabel(Poi(kValley))->IsInMyList);
  Play("until \"In My List\" 1\ntap FavouriteButton\nuntil \"Add to List\" 1");
  EXPECT_FALSE(bubble.IsInMyList);
}

TEST_F(DetailViewTest, BrokenMediaLeaveTheRestWorking) {
  ReachTheMapWithHeadphones();
  const PoiPtr poi = VariantOf(kValley);
  // An empty card becomes track 4/4, with neither audio nor pictures.
  poi->cards.push_back(std::make_shared<QvxCard>());
  Corrupt(poi->images[1].image);
  Corrupt(*poi->FirstTexts().audio);
  Open(poi);
  // A count of 1 also shows that the broken file is not tried over and over.
  EXPECT_EQ(log.Count("Failed to load texture::" + poi->images[1].image), 1);
  EXPECT_EQ(log.Count("Cannot load audio::" + *poi->FirstTexts().audio), 1);
  EXPECT_FALSE(Spinning());
  Play("gone PlayButton 0\nuntil ImageClicked 0\ntap CaretButton\nwait 1\ntap 4/4\nwait 2");
  EXPECT_FALSE(Spinning());
  // Track 2 has sound files of its own, so it must still become playable after the broken ones.
  Play("gone PlayButton 0\ntap CaretButton\nwait 1\ntap 2/4\nuntil PlayButton 3");
}

// An empty value is there all the same; only one that the guide leaves out is missing.
TEST_F(DetailViewTest, AnEmptyValueIsNotAMissingOne) {
  ReachTheMapWithHeadphones();
  struct Case {
    // The control that tells which screen came up: TextOnlyButton when the guide gives an audio
    // value, even an empty one, and NextTrackButtonClicked when it gives none.
    std::optional<std::string> audio, date, reference;
    const char* view;
  };
  const Case cases[] = {{"", "", std::nullopt, "TextOnlyButton"},
                        {std::nullopt, std::nullopt, "", "NextTrackButtonClicked"},
                        {"", std::nullopt, "", "TextOnlyButton"},
                        {std::nullopt, "1790", std::nullopt, "NextTrackButtonClicked"}};
  for (const Case& step : cases) {
    SCOPED_TRACE(fmt::format("case {}", &step - cases));
    const PoiPtr poi = VariantOf(kValley);
    // Adds 0 to 3, so each case has an id of its own and is not taken for a reopening of the one
    // before.
    poi->id += &step - cases;
    poi->lat_objects[0].audio = step.audio;
    poi->date = step.date;
    poi->images[0].lat_objects[0].reference = step.reference;
    Open(poi);
    Play(fmt::format("until {} 0", step.view));
    EXPECT_FALSE(Spinning());
    // An empty audio name is still tried and fails once in the log, so no play button appears.
    if (step.audio) {
      EXPECT_EQ(log.Count("Cannot load audio::"), 1);
      Play("gone PlayButton 0");
    }
    Play("tap ImageClicked\nwait 1\ntap ReadMoreButton\nwait 1");
    EXPECT_EQ(Sees("DATE"), step.date.has_value());
    EXPECT_EQ(Screen4::Instance->DateContentLabel_t->text(), step.date.value_or(""));
    EXPECT_EQ(Sees("COPYRIGHT"), step.reference.has_value());
    Play("tap ExitButton\nwait 1\ntap LeftCaretClicked\nwait 1");
    // The count of failed audio in the next case has to start from nothing.
    log.lines.clear();
  }
}

TEST_F(DetailViewTest, TranscriptsStartAfreshForEachArtwork) {
  ReachTheMap();
  // The second round finds no Previous button at first, although the first round ended on the
  // second page.
  for (int round = 0; round < 2; ++round) {
    Open(kValley);
    Play("tap TextOnlyButton\nwait 1\ngone Previous 0\ntap Next\nwait 1\nuntil Previous 0");
    // Turning the page has moved the track as well, so the sheet stands at 2/3 after closing.
    Play("tap CloseButtonClicked\nuntil 2/3 1");
  }
  Open(kPortrait);
  Play("tap TextOnlyButton\nwait 1\ngone Next 0\ngone Previous 0");
  // No scroll offset may remain from the artwork before.
  EXPECT_EQ(Screen5::Instance->PagersContainer->offset_min().y, 0);
}

TEST_F(DetailViewTest, AnArtworkWithoutAudioOpensAsTextPagesAndStaysAcrossTabs) {
  ReachTheMap();
  Open(kValley);
  const PoiPtr poi = VariantOf(kCairn);
  poi->images.clear();
  // The ampersand of the apostrophe's entity is escaped too, so the text must be decoded twice
  // before it reads A's.
  poi->lat_objects[0].text = "<p>A&amp;#8217;s</p>";
  poi->cards = Poi(kValley)->cards;
  Open(poi);
  Play("until \"A's\" 0\ngone ImageClicked 0\ngone Previous 0\ntap Next\nwait 1");
  // Going to another tab and back must keep the second page open.
  Play("tap More\nwait 1\ntap Maps\nwait 1\nuntil \"Follow the hills\" 0\ngone CaretButton 0");
  const Screen12& screen = *Screen12::Instance;
  // The pager takes the height of the page on show plus 20, not that of the first page.
  EXPECT_NEAR(screen.TextPager->rect().height(), Rect::Of(screen.Pages[1]->node()).height() + 20,
              1);
  EXPECT_EQ(device().live_player_count(), 0);

  Open(kPortrait);
  Play("until 1/1 0\ngone \"Follow the hills\" 0");
}

TEST_F(DetailViewTest, TheTestBedOpensArtworksWithoutAMap) {
  // The scene is chosen before Launch, which starts it.
  options.scene = SceneKind::kTestBed;
  Launch();
  Play("until Maps");
  for (int i = 0; i < 5; ++i) Play("key P\nwait 1\nuntil FavouriteButton 0\ntap LeftCaretClicked");
  // After five openings the list must still hold exactly one introduction.
  EXPECT_EQ(std::ranges::count_if(FindComponent<MobileUITestBed>()->PointsOfInterest,
                                  &QvxPointOfInterest::IsIntroduction),
            1);
}

}  // namespace
}  // namespace guide
