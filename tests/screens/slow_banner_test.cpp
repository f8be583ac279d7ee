#include "content/content_controller.h"
#include "engine/widgets/inspect.h"
#include "support/app_test.h"
#include "ui/slow_speed_warning.h"

namespace guide {
namespace {

class SlowBanner : public support::AppTest, public testing::WithParamInterface<host::DeviceKind> {
 protected:
  void TearDown() override {
    ContentController::slow_connection = false;
    AppTest::TearDown();
  }
};

// While the download is slow the banner shows over every tab but the map; it takes room of its
// own, so the first row under the title (the toggle, the first heading, the date) is neither
// hidden nor out of reach.
TEST_P(SlowBanner, CoversNothingOnAnyTab) {
  options.device = GetParam();
  ReachTheMap();
  ContentController::slow_connection = true;
  const UISlowSpeedWarning& warning = *UISlowSpeedWarning::Instance;
  const std::string own = warning.bannerText->text();
  for (const char* tab : {"What To See", "Directory", "Events"}) {
    Play(fmt::format("tap \"{}\"\nwait 1.5", tab));
    ASSERT_TRUE(warning.isOpen) << tab;
    const Box2 banner = Rect::Of(*warning.fullBanner).ScreenBox();
    std::vector<Sighting> seen = TextsOnScreen();
    std::ranges::copy(ControlsOnScreen(), std::back_inserter(seen));
    size_t below = 0;
    for (const Sighting& sighting : seen) {
      if (sighting.name == own) continue;
      EXPECT_FALSE(banner.Contains(sighting.position)) << tab << ": " << sighting.name;
      below += sighting.position.y < banner.min.y;
    }
    EXPECT_GT(below, 2u) << tab;
  }
  Play("tap Map\nwait 1.5");
  EXPECT_FALSE(warning.isOpen);
}

INSTANTIATE_TEST_SUITE_P(Devices, SlowBanner,
                         testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet));

}  // namespace
}  // namespace guide
