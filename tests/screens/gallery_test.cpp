#include "screens/whattosee/zone_page.h"
#include "support/app_test.h"

namespace guide {
namespace {

class Gallery : public support::AppTest, public testing::WithParamInterface<host::DeviceKind> {};

TEST_P(Gallery, PicturesShareOneHeightAtWhichEveryThumbnailStaysSharp) {
  options.device = GetParam();
  ReachTheMap();
  Play(R"(tap "What To See"
          until "After Dark"
          tap "After Dark"
          wait 3)");
  const auto& pictures = Screen11::Instance->Pictures;
  ASSERT_GT(pictures.size(), 1);
  const float height = pictures.front()->Layout->settings().preferred.y;
  for (const auto& picture : pictures) {
    ASSERT_TRUE(picture->MyTexture);
    EXPECT_FLOAT_EQ(picture->Layout->settings().preferred.y, height);
    EXPECT_LE(height, picture->SharpHeight());
  }
}

INSTANTIATE_TEST_SUITE_P(BothDevices, Gallery,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet),
                         [](const auto& info) {
                           return info.param == host::DeviceKind::kPhone ? "Phone" : "Tablet";
                         });

}  // namespace
}  // namespace guide
