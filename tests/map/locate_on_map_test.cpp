#include "map/labels/user_annotation.h"
#include "model/mobile_map_interface.h"
#include "screens/directory/poi_page.h"
#include "screens/nearby/nearby_strip.h"
#include "screens/nearby/zone_carousel.h"
#include "screens/whattosee/zone_page.h"
#include "support/map_test.h"
#include "wayfinding/wayfinding_logic.h"

namespace guide {
namespace {

// Where the map stands when Locate On Map is pressed.
enum class View { kGrounds, kSpread, kFloor0, kFloor1, kFloor2, kFollowed, kOnARoute };

constexpr std::pair<View, std::string_view> kViewNames[] = {
    {View::kGrounds, "FromTheGrounds"}, {View::kSpread, "FromTheSpreadFloors"},
    {View::kFloor0, "FromFloor0"},      {View::kFloor1, "FromFloor1"},
    {View::kFloor2, "FromFloor2"},      {View::kFollowed, "Followed"},
    {View::kOnARoute, "OnARoute"},
};

// A gallery on each floor, the special exhibition, both gardens, and a work outdoors and indoors.
// A gallery is asked for from its page in What To See, a work from its page in the Directory.
struct Place {
  std::string_view title;
  bool gallery = true;
};

constexpr Place kPlaces[] = {
    {"Library"},
    {"Saloon"},
    {"Modern Room"},
    {"After Dark"},
    {"Forecourt"},
    {"Water Garden"},
    {"The Lily Pond", false},
    {"Golden Evening on the Lake", false},
};

// The visitor stands in the Entrance Hall, where the nearby strip is up.
struct LocateOnMap : support::MapTest,
                     testing::WithParamInterface<std::tuple<View, host::DeviceKind>> {
  void SetUp() override {
    options.device = std::get<1>(GetParam());
    ReachTheMap();
    device().permission = host::Permission::kGranted;
    Play("wait 6");
  }

  static bool Landed() {
    return !camera().isAnimatingTransition && !camera().isAnimating &&
           !UserAnnotation::Instance->followMeAnimating;
  }
  static bool Following() { return camera().isFollowMeModeActive && Landed(); }

  void Follow() {
    if (!camera().isFollowMeModeActive) Play("until FollowMeUIButton\ntap FollowMeUIButton");
    ASSERT_TRUE(visitor->WaitFor(Following));
  }

  void Reach(View view) {
    ZoneLabel::DeactivateAllZones();
    ASSERT_TRUE(visitor->WaitFor(Landed));
    switch (view) {
      case View::kGrounds:
        return ShowFloor(kNoFloor);
      case View::kSpread:
        if (!FloorManager::FloorSelectorEnabled) floors().ToggleFloorSelector();
        ASSERT_TRUE(visitor->WaitFor(
            [] { return FloorManager::FloorSelectorIsReadyAndEnabled() && Landed(); }));
        return;
      case View::kFloor0:
      case View::kFloor1:
      case View::kFloor2:
        return ShowFloor(static_cast<int>(view) - static_cast<int>(View::kFloor0));
      case View::kOnARoute:
        if (!WayfindingLogic::Instance->IsInNavigationMode()) {
          const auto pois = MobileMapInterface::Instance->GetAllPOIs();
          WayfindingLogic::Instance->NavigateToPoint(
              *std::ranges::find(pois, 1, &QvxPointOfInterest::FloorNumber));
          // As the button that asks for the route does.
          camera().enableFollowMeMode();
          ASSERT_TRUE(visitor->WaitFor(Following));
        }
        [[fallthrough]];
      case View::kFollowed:
        return Follow();
    }
  }

  // Presses Locate On Map on the place's page, as the visitor would.
  static void Ask(const Place& place) {
    const MobileMapInterface& index = *MobileMapInterface::Instance;
    if (place.gallery) {
      const auto zones = index.GetAllZones();
      Screen11::Instance->SetZone(*std::ranges::find(zones, place.title, &QvxZone::FirstTitle));
      Screen11::Instance->showOnMapAction();
    } else {
      const auto pois = index.GetAllPOIs();
      Screen11D::Instance->SetPointOfInterest(
          *std::ranges::find(pois, place.title, &QvxPointOfInterest::FirstTitle));
      Screen11D::Instance->showOnMapAction();
    }
  }

  // The place's label, and whether the map now shows it as asked: a gallery open with its sheet
  // over the nearby strip, or a work's gallery open at the work's card, the place above the cards,
  // on the place's own floor, not followed.
  void ExpectShown(const Place& place) {
    const auto titled = [&](const auto& list) {
      return *std::ranges::find(list, place.title, [](const auto& label) { return label->title; });
    };
    const Handle<POILabel> work = place.gallery ? nullptr : titled(labels().poiList);
    const Handle<MapLabel> label =
        place.gallery ? Handle<MapLabel>(titled(labels().zoneList)) : Handle<MapLabel>(work);
    const Handle<ZoneLabel> gallery = place.gallery ? titled(labels().zoneList) : work->Zone;
    const auto shown = [&] {
      const UINearbyArtworkScreen& sheet = *UINearbyArtworkScreen::Instance;
      const bool open = ZoneLabel::ActivatedZone.get() == gallery.get() && gallery->activated &&
                        sheet.bEnabled &&
                        (!work || sheet.GetHighlightedPointOfInterest() == work->PointOfInterest);
      return open && Landed() && floors().currentFloor == label->Floor;
    };
    ASSERT_TRUE(visitor->WaitFor(shown));
    Play("wait 1");
    EXPECT_TRUE(shown());
    EXPECT_FALSE(camera().isFollowMeModeActive);
    const Box2 free = UINearbyArtworkScreen::Instance->FreeView();
    EXPECT_TRUE(free.Contains(Camera::Main()->WorldToScreenPoint(label->node().position())));
    EXPECT_TRUE(Sees(place.gallery ? "Swipe to view works in this gallery" : place.title));
    EXPECT_FALSE(UIArtworkNearbyScreen::Instance->IsOpenOrOpening());
  }
};

TEST_P(LocateOnMap, LandsOnThePlaceUnlessFollowMeIsPressedOnTheWay) {
  const View view = std::get<0>(GetParam());
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(place.title);
    Reach(view);
    Ask(place);
    ExpectShown(place);

    // Pressed during the flight, follow-me wins whole.
    Reach(view);
    Ask(place);
    // While the camera is on its way, which for a work on the floor in view is a fifth of a
    // second.
    ASSERT_TRUE(visitor->WaitFor([this] {
      return (camera().isAnimating || camera().isAnimatingTransition) && Sees("FollowMeUIButton");
    }));
    Play("tap FollowMeUIButton");
    ASSERT_TRUE(visitor->WaitFor(Following));
    Play("wait 3");
    EXPECT_TRUE(Following());
    EXPECT_EQ(floors().currentFloor, 0);
    EXPECT_EQ(ZoneLabel::ActivatedZone, nullptr);
    EXPECT_FALSE(UINearbyArtworkScreen::Instance->bEnabled);
  }
}

std::string CaseName(const testing::TestParamInfo<LocateOnMap::ParamType>& info) {
  const auto [view, device] = info.param;
  const auto named = std::ranges::find(kViewNames, view, &std::pair<View, std::string_view>::first);
  return fmt::format("{}{}", named->second,
                     device == host::DeviceKind::kPhone ? "OnPhone" : "OnTablet");
}

INSTANTIATE_TEST_SUITE_P(
    Views, LocateOnMap,
    testing::Combine(testing::Values(View::kGrounds, View::kSpread, View::kFloor0, View::kFloor1,
                                     View::kFloor2, View::kFollowed, View::kOnARoute),
                     testing::Values(host::DeviceKind::kPhone, host::DeviceKind::kTablet)),
    CaseName);

}  // namespace
}  // namespace guide
