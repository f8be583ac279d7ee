#include "map/explore_logic.h"
#include "map/labels/zone_label.h"
#include "model/mobile_map_interface.h"
#include "screens/directory/poi_page.h"
#include "screens/whattosee/zone_page.h"
#include "support/app_test.h"

namespace guide {
namespace {

class Gallery : public support::AppTest, public testing::WithParamInterface<host::DeviceKind> {};

// After Dark's works all have pictures; one of the Tapestry Room's has none.
TEST_P(Gallery, PicturesShareOneHeightAtWhichEveryThumbnailStaysSharp) {
  options.device = GetParam();
  ReachTheMap();
  Play(R"(tap "What To See"
          until "After Dark"
          tap "After Dark"
          wait 3)");
  for (const std::string_view title : {"After Dark", "Tapestry Room"}) {
    SCOPED_TRACE(title);
    const auto& zones = ExploreLogic::Instance->zoneList;
    const auto label =
        std::ranges::find(zones, title, [](const auto& zone) { return zone->title; });
    ASSERT_NE(label, zones.end());
    Screen11::Instance->SetZone(MobileMapInterface::Instance->GetZoneById((*label)->Id));
    Play("wait 3");
    const auto& pictures = Screen11::Instance->Pictures;
    ASSERT_GT(pictures.size(), 1);
    float height = 0;
    for (const auto& picture : pictures) {
      if (picture->MyTexture) height = picture->Layout->settings().preferred.y;
    }
    // The tiles share one width, and their captions and hearts stand in one line.
    const auto& first = pictures.front()->node().parent()->Require<GalleryTile>();
    for (const auto& picture : pictures) {
      const auto& tile = picture->node().parent()->Require<GalleryTile>();
      EXPECT_FLOAT_EQ(Rect::Of(tile.node()).width(), Rect::Of(first.node()).width());
      EXPECT_FLOAT_EQ(tile.caption->rect().ScreenBox().max.y,
                      first.caption->rect().ScreenBox().max.y);
      EXPECT_FLOAT_EQ(tile.heart->rect().ScreenBox().center().y,
                      first.heart->rect().ScreenBox().center().y);
    }
    // A work without a picture keeps its place at the same height, leaving no band above the rest.
    for (const auto& picture : pictures) {
      EXPECT_FLOAT_EQ(picture->Layout->settings().preferred.y, height);
      if (picture->MyTexture) {
        EXPECT_LE(height, picture->SharpHeight());
      } else {
        EXPECT_TRUE(picture->PointOfInterest->images.empty());
      }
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
