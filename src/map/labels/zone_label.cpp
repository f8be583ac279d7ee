#include "map/labels/zone_label.h"

#include "engine/scene/resources.h"
#include "map/explore_logic.h"
#include "map/labels/poi_label.h"
#include "map/poi_manager.h"
#include "screens/nearby/zone_carousel.h"
#include "ui/kit/theme.h"

namespace guide {
namespace {

// The plus on the bubble becomes a cross.
constexpr float kOpenTurn = 135;

}  // namespace

void ZoneLabel::Awake() {
  BoxLabel::Awake();
  zoneBubble = node().Find("zone_bubble");
  caption_ = node().Find("zone_caption");
}

void ZoneLabel::Start() {
  TextColor = kBlack;
  BoxLabel::Start();
  defaultTexture = Resources::Load<Texture>("Materials/ic_map_dot_zone");
  zoneBubble->SetLocalPosition(lineAnchor);
  zoneBubble->SetActive(true);
  line->SetActive(true);
  isHeightAnimationAllowed = true;
  currentHeight = 0;
  BubbleMaterial().render_queue = UNEXPANDED_BUBBLE_RENDER_QUEUE;
  BubbleMaterial().SetColor("_Color", Theme::Get().color());
  SetToDefaults();
  caption_->GetInChildren<Text3D>()->SetText(ShortTitle(title));
  caption_->SetActive(true);
}

void ZoneLabel::OnEnable() {
  OnZoneActivated.Add(this, &ZoneLabel::ZoneWasActivated);
  OnZoneDeactivated.Add(this, &ZoneLabel::ZoneWasDeactivated);
  // The open zone may have been closed while this label was put away and not listening.
  if (defaultTexture && !ActivatedZone && !ExploreLogic::TourModeEnabled) ZoneWasDeactivated();
}

void ZoneLabel::OnDisable() {
  OnZoneActivated.RemoveAll(this);
  OnZoneDeactivated.RemoveAll(this);
}

void ZoneLabel::DeactivateAllZones() {
  OnZoneDeactivated();
  ActivatedZone = nullptr;
}

void ZoneLabel::onTap() {
  if (activated) return DeactivateAllZones();
  ActivatedZone = this;
  OnZoneActivated();
}

void ZoneLabel::ZoneWasActivated() { ActivatedZone == this ? Activate() : AnimateOut(); }

void ZoneLabel::ZoneWasDeactivated() {
  if (!VisibleOnCurrentFloor()) return;
  AnimateIn();
  Collapse();
  Deactivate();
}

std::vector<Handle<POILabel>> ZoneLabel::PoiLabels() const {
  const auto entry = POILabel::ZoneToPoisMapping.find(Id);
  if (entry == POILabel::ZoneToPoisMapping.end()) return {};
  return entry->second;
}

void ZoneLabel::Activate() {
  if (activated) return;
  ForEachLabel(PoiLabels(), [this](POILabel& poi) {
    if (poi.IsInMyList) return;
    poi.node().SetPosition(node().position());
    poi.Show();
  });
  if (UINearbyArtworkScreen::Instance) UINearbyArtworkScreen::Instance->ViewZone(*this);
  BeginTurn();
  activated = true;
  if (POI_Manager::Instance) POI_Manager::Instance->DisableAutoExpand();
}

void ZoneLabel::Deactivate() {
  if (std::exchange(activated, false)) BeginTurn();
  ForEachLabel(PoiLabels(), [](POILabel& poi) {
    if (!poi.IsInMyList) poi.Hide();
  });
  if (UINearbyArtworkScreen::Instance) UINearbyArtworkScreen::Instance->Close(false);
  if (defaultTexture) BubbleMaterial().SetTexture("_MainTex", defaultTexture);
}

void ZoneLabel::BeginTurn() {
  rotationTimer = 0;
  SetIdle(false);
}

void ZoneLabel::AnimateOut() {
  BoxLabel::AnimateOut();
  SetTarget(destinationBubbleScale, 0);
  activated = false;
}

void ZoneLabel::Animate() {
  BoxLabel::Animate();
  Approach(currentBubbleScale, destinationBubbleScale);
  // The caption makes way for the artworks.
  Approach(caption_scale_, activated ? 0 : destinationBubbleScale);
  rotationTimer += Time::Delta();
  if (rotationTimer * TAP_ROTATION_SPEED < 1) StayAwake();
  const float turned = Clamp01(rotationTimer * TAP_ROTATION_SPEED) * kOpenTurn;
  PoseBubble(*zoneBubble, BUBBLE_CONSTANT_SCALE_FACTOR * currentBubbleScale,
             activated ? turned : kOpenTurn - turned);
  PoseBubble(*caption_, caption_scale_);
}

void ZoneLabel::RefreshVisibilityOnFloor() {
  BoxLabel::RefreshVisibilityOnFloor();
  if (ExploreLogic::TourModeEnabled && !isOnTour) AnimateOut();
}

void ZoneLabel::Expand() {
  if (isExpanded || !activated) return;
  BoxLabel::Expand();
  BubbleMaterial().render_queue = EXPANDED_BUBBLE_RENDER_QUEUE;
  SetStickTarget(kAlignedToCamera);
}

void ZoneLabel::Collapse() {
  BoxLabel::Collapse();
  BubbleMaterial().render_queue = UNEXPANDED_BUBBLE_RENDER_QUEUE;
  SetTarget(destinationBubbleScale, 1);
  SetStickTarget(0);
}

void ZoneLabel::CollapseChildrenPois() {
  ForEachLabel(PoiLabels(), [](POILabel& poi) {
    if (poi.isSelected) poi.SetSelected(false);
  });
}

void ZoneLabel::UnFlagForTour() {
  isOnTour = false;
  if (ActivatedZone == this) ActivatedZone = nullptr;
}

}  // namespace guide
