/*
 * Tests an artwork's enlarged picture: its fitted size, pinching and panning, the picture and info
 * sheet pairs of two tabs, and the small tiles. Gestures and taps are scripted through Play, and
 * the results are read from the shared screen instances. RangeDuring samples a value after each
 * frame, because the stretch beyond a limit is gone again by the time Play returns.
 */
#include "screens/detail/poi_picture.h"
#include "screens/directory/directory_art_screens.h"
#include "screens/whattosee/what_to_see_art_screens.h"
#include "support/detail_test.h"

namespace guide {
namespace {

class CloseUpTest : public support::DetailTest {
 protected:
  // The zoom belongs to a shared screen, so the reference still serves after the picture is closed
  // and opened again.
  UIImageZoom& OpenCloseUp() {
    ReachTheMap();
    Open(kValley);
    Play("tap ImageClicked\nwait 1");
    return *Screen3::Instance->ImageZoom;
  }
  // The least and the most that `value` is during a gesture and the return after it.
  std::pair<float, float> RangeDuring(std::string gesture, std::function<float()> value) {
    // Starting from the value at rest keeps it in the range even when the value moves one way
    // only.
    std::pair range{value(), value()};
    visitor->after_frame = [&] {
      range = {std::min(range.first, value()), std::max(range.second, value())};
      return true;
    };
    Play(gesture + "\nwait 0.35");
    // The hook refers to `range` and `value`, which end with this call, so it must not stay
    // behind.
    visitor->after_frame = nullptr;
    return range;
  }
};

TEST(CloseUpSizeTest, TakesTheFullWidthOrTheFixedHeight) {
  // Aspect 2 takes the full width, 600 / 2 = 300 high. Aspect 0.5 would need a height of 1200, so
  // the height is held at 520 and the width becomes 520 * 0.5 = 260.
  EXPECT_EQ(CloseUpScreen::FittedSize(2, {600, 800}), Vec2(600, 300));
  EXPECT_EQ(CloseUpScreen::FittedSize(0.5f, {600, 800}), Vec2(260, 520));
}

TEST_F(CloseUpTest, APinchResistsBeyondTheLimitsAndSpringsBack) {
  const UIImageZoom& zoom = OpenCloseUp();
  const auto scale = [&] { return zoom.MyRT->node().local_scale().x; };
  Play("pinch 187 300 1.5 0.5\nwait 0.35");
  EXPECT_NEAR(scale(), 1.5f, 0.01f);

  // From 1.5 a fourfold pinch would reach 6. The picture gets a little past its limit of 2 and
  // then settles on exactly 2.
  const float most = RangeDuring("pinch 150 250 4 1", scale).second;
  EXPECT_THAT(most, testing::AllOf(testing::Gt(2.3f), testing::Lt(3)));
  EXPECT_EQ(scale(), 2);

  // From 2 a pinch by 0.1 would reach 0.2, but resistance keeps the scale above 0.5 before it
  // returns to 1.
  const float least = RangeDuring("pinch 250 350 0.1 1", scale).first;
  EXPECT_THAT(least, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.8f)));
  EXPECT_EQ(scale(), 1);
  EXPECT_EQ(zoom.MyRT->anchored_position(), Vec2(0));
}

TEST_F(CloseUpTest, APanFollowsTheFingerAsFarAsTheBandAndSpringsBack) {
  const UIImageZoom& zoom = OpenCloseUp();
  const auto x = [&] { return zoom.MyRT->anchored_position().x; };
  // The finger travels 340 but the picture gives way by 100 at most. At scale 1 there is nothing
  // to pan to, so it goes back to 0.
  const float pulled = RangeDuring("drag 20 100 360 100 1", x).second;
  EXPECT_THAT(pulled, testing::AllOf(testing::Gt(80), testing::Le(100)));
  EXPECT_EQ(x(), 0);

  Play("pinch 187 303 3 0.5\nwait 0.5\ndrag 100 300 160 300 0.5\nwait 0.5");
  EXPECT_NEAR(x(), 60, 2);
  Play("drag 20 300 360 300 1\nwait 0.5");
  // At scale 2 the picture overhangs by (2 - 1) * width / 2 on each side, and that is as far as it
  // stays panned.
  EXPECT_FLOAT_EQ(x(), zoom.MyRT->width() / 2);

  Play("tap ExitButton\nwait 1\ntap ImageClicked\nwait 1");
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(zoom.CurrentScale, 1);
}

TEST_F(CloseUpTest, TheTabsPairsShowWhatThereIsAndAlwaysStartLowered) {
  ReachTheMap();
  // The ledger has no picture, and without a date this variant also has no DATE row to show.
  const PoiPtr bare = VariantOf(kLedger);
  bare->date.reset();
  const std::tuple<const char*, ArtDetailScreen*, InfoSheet*> pairs[] = {
      {"What To See", WhatToSeeArtDetailScreen::Instance, WhatToSeeArtInfoScreen::Instance},
      {"Directory", DirectoryArtDetailScreen::Instance, DirectoryArtInfoScreen::Instance}};
  for (const auto& [tab, close_up, sheet] : pairs) {
    Play(fmt::format("tap \"{}\"\nwait 1", tab));
    for (const PoiPtr& poi : {Poi(kValley), bare}) {
      SCOPED_TRACE(fmt::format("{}, {}", tab, poi->id));
      sheet->SetCurrentPOI(poi);
      // Its answer comes too late.
      close_up->SetFirstImage(*Poi(kPortrait));
      // This later request has to win. If the portrait's late answer were taken, `bare` would show
      // a picture in place of its note.
      close_up->SetFirstImage(*poi);
      close_up->Manager->Open(close_up->ScreenIndex);
      UIScreenManager::GetScreenManager("TabBarPanel")->ToBack();
      Play("wait 1\ngone BackToImageButton 0\ngone Maps 0");
      EXPECT_EQ(Sees("No picture available"), poi == bare);
      EXPECT_EQ(close_up->CloseUp->enabled(), poi != bare);
      EXPECT_FALSE(close_up->ImageLoading);

      Play("tap ReadMoreButton\nwait 1");
      EXPECT_EQ(Sees("DATE"), poi != bare);
      EXPECT_FALSE(close_up->ExitButton->active());
      Play("tap BackToImageButton\nwait 1");
      EXPECT_TRUE(close_up->ExitButton->active());
      // Leaves while the sheet is raised, so the next round proves that a newly opened pair starts
      // lowered.
      Play("tap ReadMoreButton\nwait 1\ntap ExitButton\nwait 1\nuntil Maps 0");
    }
  }
}

TEST_F(CloseUpTest, ATileTakesItsThumbnailsShapeWithinItsSize) {
  ReachTheMap();
  const auto size_for = [&](int id) {
    const View picture = PoiPicture(View(CreateNode("Tile")).AsRow(), {120, 120});
    auto& tile = picture.Get<UITourPOIPicture>();
    tile.SetToPOI(Poi(id));
    Play("wait 1");
    EXPECT_FALSE(tile.Loader);
    const Vec2 size = tile.Layout->settings().preferred;
    // The shape comes from the loaded texture, and is square when there is none.
    EXPECT_FLOAT_EQ(size.x / size.y, tile.MyTexture ? tile.MyTexture->aspect() : 1);
    return size;
  };
  // A wide picture keeps the width of 120 and loses height, a tall one the reverse, and the ledger
  // without a picture fills the square.
  EXPECT_THAT(size_for(kValley).y, testing::Lt(120));
  EXPECT_THAT(size_for(kPortrait).x, testing::Lt(120));
  EXPECT_EQ(size_for(kLedger), Vec2(120));
}

}  // namespace
}  // namespace guide
