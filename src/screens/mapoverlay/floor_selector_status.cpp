#include "screens/mapoverlay/floor_selector_status.h"

#include "device/location_services_manager.h"
#include "engine/text/unicode.h"
#include "map/floors/floor_manager.h"
#include "map/labels/user_annotation.h"
#include "model/mobile_map_interface.h"
#include "ui/ui_screen_manager.h"

namespace guide {
namespace {

constexpr Seconds kFade = 0.3f;

int ToByte(float channel) { return static_cast<int>(Clamp01(channel) * 255); }

}  // namespace

void FloorSelectorStatus::OnAwake() {
  CG->alpha = 0;
  Expose("FloorStateOutdoors", [this] { FloorStateOutdoors(); });
  Expose("FloorStateSelector", [this] { FloorStateSelector(); });
  Expose<int>("FloorSelected", [this](int floor) { FloorSelected(floor); });
  Expose<int>("FloorSelectorFloorInFocus", [this](int floor) { FloorSelectorFloorInFocus(floor); });
}

// The floors may have moved on while another tab showed.
void FloorSelectorStatus::OnEnableEvent() {
  if (FloorManager::FloorSelectorEnabled == IsOpenOrOpening()) return;
  FloorManager::FloorSelectorEnabled ? FloorStateSelector() : FadeOut();
}

void FloorSelectorStatus::FloorStateSelector() {
  if (MobileMapInterface::CMS) Manager->Open(kIndex, Fade, kFade);
}

void FloorSelectorStatus::FadeOut() {
  // A closing fade starts from opaque, so it would flash a line that was not showing.
  if (IsOpenOrOpening()) Manager->Close(kIndex, Fade, kFade);
}

void FloorSelectorStatus::FloorSelectorFloorInFocus(int floor) {
  const GuidePtr& guide = MobileMapInterface::CMS;
  if (!guide) return;
  const auto record = std::ranges::find(guide->floors, floor, &QvxFloor::afc);
  focus_ = floor;
  // A floor that the guide does not name must not keep the last one's name, nor show an empty
  // pill.
  Node& pill = *StatusText->node().parent();
  pill.SetActive(record != guide->floors.end());
  if (record == guide->floors.end()) return StatusText->SetText("");

  says_visitor_is_here_ = IsVisitorOn(floor);
  std::string text = fmt::format(R"(<color="black">{}</color>)", ToUpper(record->Name()));
  if (says_visitor_is_here_) {
    text += fmt::format(R"(:<color="#{:02X}{:02X}{:02X}"> YOU ARE HERE</color>)",
                        ToByte(highColor.r), ToByte(highColor.g), ToByte(highColor.b));
  }
  StatusText->SetText(std::move(text));
}

// The visitor may change floors while the floors are spread or flying.
void FloorSelectorStatus::OnUpdate() {
  if (focus_ && IsOpenOrOpening() && IsVisitorOn(*focus_) != says_visitor_is_here_) {
    FloorSelectorFloorInFocus(*focus_);
  }
}

bool FloorSelectorStatus::IsVisitorOn(int floor) const {
  // Without a fix the plugin answers floor 0, where the visitor need not be.
  return floor == GetCurrentFloorAFC() && LocationServicesManager::Instance->isUserOnsite();
}

int FloorSelectorStatus::GetCurrentFloorAFC() const {
  // The marker keeps its floor while the floors are spread, and for a while after a pause.
  if (UserAnnotation::Instance) return UserAnnotation::Instance->Floor;
  return LocationServicesManager::Instance->getCurrentFloor();
}

}  // namespace guide
