#include "map/explore_logic.h"
#include "map/labels/zone_label.h"
#include "model/mobile_map_interface.h"
#include "screens/directory/poi_page.h"
#include "screens/whattosee/zone_page.h"
#include "support/app_test.h"
#include "support/odd_pictures.h"

namespace guide {
namespace {

class Gallery : public support::AppTest, public testing::WithParamInterface<host::DeviceKind> {};

// After Dark's works all have pictures; one of the Tapestry Room's has none; the Forecourt is
// given a museum's mix of landscapes, portraits, a square, a tall vase and a panorama.
TEST_P(Gallery, EachPictureFitsItsOwnTileOnOneTopLineAndStaysSharp) {
  options.device = GetParam();
  ReachTheMap();
  const GuideIndex& index = *MobileMapInterface::Instance;
  auto& mixed = index.GetZoneById(51)->pointsOfInterest;
  mixed.clear();
  for (const int id : {111, 231, 113, 211, 232, 152, 241, 233, 251, 112}) {
    mixed.push_back(index.GetPointOfInterestById(id));
  }
  const auto panorama = std::make_shared<QvxPointOfInterest>(*mixed.front());
  panorama->id = 9001;
  panorama->images = support::VeryWidePicture();
  mixed.insert(mixed.begin() + 3, panorama);
  Play(R"(tap "What To See"
          until "After Dark"
          tap "After Dark"
          wait 3)");
  for (const std::string_view title : {"After Dark", "Tapestry Room", "Forecourt"}) {
    SCOPED_TRACE(title);
    const auto& zones = ExploreLogic::Instance->zoneList;
    const auto label =
        std::ranges::find(zones, title, [](const auto& zone) { return zone->title; });
    ASSERT_NE(label, zones.end());
    Screen11::Instance->SetZone(MobileMapInterface::Instance->GetZoneById((*label)->Id));
    Play("wait 3");
    const auto& pictures = Screen11::Instance->Pictures;
    ASSERT_GT(pictures.size(), 1);
    float tallest = 0;
    for (const auto& picture : pictures) {
      if (picture->MyTexture) tallest = std::max(tallest, picture->MyImage->rect().height());
    }
    // Each tile is as wide as its own picture, with its caption and heart under it, and their
    // captions and hearts stand in one line; the next tile shows at the edge.
    const auto& first = pictures.front()->node().parent()->Require<GalleryTile>();
    EXPECT_LT(pictures.at(1)->MyImage->rect().ScreenBox().min.x, Screen().width) << "the second";
    for (const auto& picture : pictures) {
      const auto& tile = picture->node().parent()->Require<GalleryTile>();
      const Box2 box = Rect::Of(tile.node()).ScreenBox();
      EXPECT_NEAR(Rect::Of(tile.node()).width(),
                  std::max(picture->MyImage->rect().width(), GalleryPage::kNarrowestCaption), 0.5f);
      EXPECT_GE(tile.heart->rect().ScreenBox().min.x, box.min.x);
      EXPECT_LE(tile.heart->rect().ScreenBox().max.x, box.max.x);
      EXPECT_FLOAT_EQ(tile.caption->rect().ScreenBox().max.y,
                      first.caption->rect().ScreenBox().max.y);
      EXPECT_FLOAT_EQ(tile.heart->rect().ScreenBox().center().y,
                      first.heart->rect().ScreenBox().center().y);
    }
    // Each picture keeps its shape and is as large as its tile allows, up to the height at which
    // it stays sharp, whatever the others' shapes; their tops stand in one line. A work without a
    // picture keeps its place at the tallest one's height, leaving no band above the rest.
    const float top = pictures.front()->MyImage->rect().ScreenBox().max.y;
    for (const auto& picture : pictures) {
      const Box2 box = picture->MyImage->rect().ScreenBox();
      EXPECT_NEAR(box.max.y, top, 0.5f);
      if (!picture->MyTexture) {
        EXPECT_TRUE(picture->PointOfInterest->images.empty());
        EXPECT_NEAR(picture->MyImage->rect().height(), tallest, 0.5f);
        continue;
      }
      const float aspect = picture->MyTexture->aspect();
      const Vec2 most = picture->OriginalPreferred;
      const Vec2 shaped =
          aspect > most.x / most.y ? Vec2(most.x, most.x / aspect) : Vec2(most.y * aspect, most.y);
      const float height = std::min(shaped.y, picture->SharpHeight());
      SCOPED_TRACE(picture->PointOfInterest->id);
      EXPECT_NEAR(picture->MyImage->rect().height(), height, 0.5f);
      EXPECT_NEAR(picture->MyImage->rect().width(), height * aspect,
                  0.5f + 0.01f * height * aspect);
    }
  }
}

// The one picture of a Directory page takes the same share of the screen on every device, and is
// read whole, since a thumbnail would be blurred at that size.
TEST_P(Gallery, ADirectoryPageShowsItsPictureLargeAndSharp) {
  options.device = GetParam();
  ReachTheMap();
  Play(R"(tap Directory
          until Landscapes
          tap Landscapes
          until "The Valley from Quenby Hill"
          tap "The Valley from Quenby Hill"
          wait 3)");
  const auto& picture = *Screen11D::Instance->Pictures.at(0);
  ASSERT_TRUE(picture.MyTexture);
  EXPECT_GT(picture.MyImage->rect().width(), 0.75f * (CanvasWidth() - 2 * kMargin));
  EXPECT_LE(picture.MyImage->rect().height(), picture.SharpHeight());
}

INSTANTIATE_TEST_SUITE_P(BothDevices, Gallery,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet),
                         [](const auto& info) {
                           return info.param == host::DeviceKind::kPhone ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace guide
