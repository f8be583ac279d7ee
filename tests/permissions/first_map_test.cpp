/*
 * Plays the permission steps up to the first map and measures what is on screen there. FirstMap
 * compares the floor in the preview, above the permission sheet, with the floor on the map for
 * visitors who are not followed. Landing looks for gallery labels that collide with controls,
 * markers or each other, before and after a pan. Both run on a phone and a tablet, and both wait
 * for movement to settle before they measure.
 */
#include "engine/render/camera.h"
#include "map/explore_logic.h"
#include "map/floors/floor_manager.h"
#include "map/labels/label_room.h"
#include "map/labels/zone_label.h"
#include "permissions/location_step.h"
#include "screens/nearby/zone_carousel.h"
#include "support/app_test.h"

namespace guide {
namespace {

using host::DeviceKind;

// Script pieces are joined as text, so a piece that others follow must end with a line break.
// These strings must also stay above the tables built from them, since globals in one source file
// are initialised in order.
const std::string kAtVenue = "until AtLocationButton\ntap AtLocationButton\n";
const std::string kAllow = "until AllowLocationButtonClicked\ntap AllowLocationButtonClicked\n";

// One way to reach the map without being followed. An empty message means that no dialog has to be
// closed on the way.
struct Unfollowed {
  std::string name;
  std::string script;
  std::string message = {};
};

const Unfollowed kWays[] = {
    {"NoThanks", "until NoThanksButtonClicked\ntap NoThanksButtonClicked"},
    {"Refused", "device permission will-refuse\n" + kAllow, "in the settings Panel "},
    {"OffSite", "device location 40.7 -74 0\n" + kAllow, "The app could not locate you onsite"},
};

void PrintTo(const Unfollowed& way, std::ostream* out) { *out << way.name; }

// The screen box of the floor shown, walls and all, in pixels.
Box2 FloorOnScreen() {
  // Under perspective, which corner lies outermost depends on the camera, so all eight are
  // projected instead of just the two that define the volume.
  const FloorGroup* floor =
      FloorManager::Instance->GetFloorGroup(FloorManager::Instance->currentFloor);
  if (!floor || !floor->VolumeBounds()) return {};
  const Bounds volume = *floor->VolumeBounds();
  // The box starts inside out, with its minimum at the largest float and its maximum at the
  // lowest, so the first corner sets both.
  Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const float x : {volume.min.x, volume.max.x}) {
    for (const float y : {volume.min.y, volume.max.y}) {
      for (const float z : {volume.min.z, volume.max.z}) {
        const Vec2 at(Camera::Main()->WorldToScreenPoint({x, y, z}));
        box = {glm::min(box.min, at), glm::max(box.max, at)};
      }
    }
  }
  return box;
}

// Where the eight corners of the floor shown, walls and all, fall outside `view`, in pixels.
std::vector<std::string> CornersOutside(Box2 view) {
  const FloorGroup* floor =
      FloorManager::Instance->GetFloorGroup(FloorManager::Instance->currentFloor);
  // A missing floor is reported as an entry, because an empty result would pass as a floor that
  // fits.
  if (!floor || !floor->VolumeBounds()) return {"no floor shown"};
  const Bounds volume = *floor->VolumeBounds();
  // A pixel or two of rounding.
  view.min -= 2.0f;
  view.max += 2.0f;
  std::vector<std::string> outside;
  for (const float x : {volume.min.x, volume.max.x}) {
    for (const float y : {volume.min.y, volume.max.y}) {
      for (const float z : {volume.min.z, volume.max.z}) {
        const Vec3 at = Camera::Main()->WorldToScreenPoint({x, y, z});
        if (!view.Contains(Vec2(at))) outside.push_back(fmt::format("({}, {})", at.x, at.y));
      }
    }
  }
  return outside;
}

struct FirstMap : support::AppTest,
                  testing::WithParamInterface<std::tuple<DeviceKind, Unfollowed>> {};

TEST_P(FirstMap, OfAVisitorWhoIsNotFollowedShowsTheWholeFloorWhereThePanelsLeaveRoom) {
  const auto& [device_kind, way] = GetParam();
  options.device = device_kind;
  Launch();
  Play(kAtVenue + "until NoThanksButtonClicked\nwait 1");
  // The preview leaves room for the sheet.
  const Box2 above_sheet{
      {0, Rect::Of(*PermissionsDisplayLocationScreen::Instance->node().Find("Sheet"))
              .ScreenBox()
              .max.y},
      Screen().size()};
  EXPECT_THAT(CornersOutside(above_sheet), testing::IsEmpty()) << "preview";
  // Measured before the script goes on, since the camera moves once the visitor answers.
  const Vec2 previewed = FloorOnScreen().size();

  Play(way.script);
  if (!way.message.empty()) {
    visitor->Until(way.message);
    Play("until Close\ntap Close");
  }
  Play("until Maps\nwait 2");
  // Asked for only now, when the dialog is closed and the map has had two seconds to settle.
  const Box2 free = PermissionsDisplayLocationScreen::Instance->ViewOverMap();
  EXPECT_THAT(CornersOutside(free), testing::IsEmpty())
      << "map " << free.min.x << " " << free.min.y << " " << free.max.x << " " << free.max.y;
  // The map's panels take less room than the sheet, so the floor is shown no smaller.
  const Vec2 shown = FloorOnScreen().size();
  // It is enough that one dimension holds: 400 x 300 in the preview and 390 x 200 on the map give
  // 0.975 and 0.67, and 0.975 passes.
  EXPECT_GE(std::max(shown.x / previewed.x, shown.y / previewed.y), 0.95f)
      << shown.x << " x " << shown.y << " against " << previewed.x << " x " << previewed.y;
}

// Test names must be unique within a suite, so the device goes in front of the way, as in
// PhoneNoThanks and TabletNoThanks.
std::string NameOf(const testing::TestParamInfo<FirstMap::ParamType>& info) {
  const DeviceKind device_kind = std::get<0>(info.param);
  return (device_kind == DeviceKind::kPhone ? "Phone" : "Tablet") + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryWay, FirstMap,
                         testing::Combine(testing::Values(DeviceKind::kPhone, DeviceKind::kTablet),
                                          testing::ValuesIn(kWays)),
                         NameOf);

// What the galleries' labels overlap that they should not.
std::vector<std::string> LabelsInTheWay() {
  const LabelObstacles& obstacles = ObstaclesOnScreen();
  std::vector<std::string> found;
  for (const LabelObstacles::Gallery& gallery : obstacles.galleries) {
    const std::string& title = gallery.label->title;
    if (gallery.bubble && OverlapsAny(*gallery.bubble, obstacles.controls))
      found.push_back(title + " under a control");
    // Bubble and caption are both optional; the remaining checks concern the caption.
    if (!gallery.caption) continue;
    if (OverlapsAny(*gallery.caption, obstacles.controls))
      found.push_back(title + "'s caption under a control");
    if (OverlapsAny(*gallery.caption, obstacles.markers))
      found.push_back(title + "'s caption over a marker");
    for (const LabelObstacles::Gallery& other : obstacles.galleries) {
      // A caption is not held against its own gallery's bubble.
      if (other.label == gallery.label) continue;
      if ((other.bubble && OverlapsAny(*gallery.caption, {*other.bubble})) ||
          (other.caption && OverlapsAny(*gallery.caption, {*other.caption})))
        found.push_back(title + "'s caption over " + other.label->title);
    }
  }
  return found;
}

struct Landing : support::AppTest, testing::WithParamInterface<std::tuple<DeviceKind, bool>> {};

TEST_P(Landing, OnTheFirstMapNoLabelSitsUnderTheMapsButtonsOrUnderAnotherLabel) {
  const auto& [device_kind, followed] = GetParam();
  options.device = device_kind;
  Launch();
  // A followed visitor has nearby content as well, so the script waits for one such entry before
  // labels are judged.
  Play(kAtVenue + (followed
                       ? kAllow + "until Maps\nuntil NEARBYPOI-111"
                       : "until NoThanksButtonClicked\ntap NoThanksButtonClicked\nuntil Maps"));
  Play("wait 4");
  EXPECT_THAT(LabelsInTheWay(), testing::IsEmpty());
  // Captions find their places again once a pan has come to rest.
  Play("drag 150 300 230 350 1\nwait 2");
  EXPECT_THAT(LabelsInTheWay(), testing::IsEmpty()) << "after a pan";
}

INSTANTIATE_TEST_SUITE_P(
    BothDevices, Landing,
    testing::Combine(testing::Values(DeviceKind::kPhone, DeviceKind::kTablet), testing::Bool()),
    [](const auto& info) {
      // Both operands would otherwise be plain character pointers, which cannot be added; in
      // NameOf the second one is already a std::string.
      return std::string(std::get<0>(info.param) == DeviceKind::kPhone ? "Phone" : "Tablet") +
             (std::get<1>(info.param) ? "Followed" : "NotFollowed");
    });

}  // namespace
}  // namespace guide
