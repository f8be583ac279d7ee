#include "map/labels/zone_label.h"

#include "engine/render/camera.h"
#include "engine/render/text3d.h"
#include "engine/scene/resources.h"
#include "engine/text/strings.h"
#include "engine/text/unicode.h"
#include "map/explore_logic.h"
#include "map/labels/label_room.h"
#include "map/labels/label_templates.h"
#include "map/labels/poi_label.h"
#include "map/poi_manager.h"
#include "screens/nearby/zone_carousel.h"
#include "ui/kit/theme.h"

namespace guide {
namespace {

// The plus on the bubble becomes a cross.
constexpr float kOpenTurn = 135;
// In the caption's units, from the bubble's middle to its edge.
constexpr float kBubbleReach = 14;
// Captions look for their places in every sixth frame, ten times a second, all in the same frame
// so that the galleries' boxes on screen are measured once for all of them.
constexpr int64_t kFramesPerPlacing = 6;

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

Box2 ZoneLabel::FullSizeOnScreen(const Node& part, Bounds local, float size) const {
  const Vec3 right = mainCam->right() * size, up = mainCam->up() * size;
  Box2 box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const float x : {local.min.x, local.max.x}) {
    for (const float y : {local.min.y, local.max.y}) {
      const Vec2 at = WorldToScreenThisFrame(part.position() + right * x + up * y);
      box = {glm::min(box.min, at), glm::max(box.max, at)};
    }
  }
  return box;
}

void ZoneLabel::MakeRoom() {
  if (destinationBubbleScale <= 0 || activated || !Camera::Main()) return;
  const float size = destinationBubbleScale * currentScreenSpaceScaleFactor.x;
  // The bubble faces the camera, so its middle and its size say where it stands on screen.
  const ScreenPoint middle = OnScreenThisFrame(zoneBubble->position());
  const Vec2 reach(BUBBLE_CONSTANT_SCALE_FACTOR * size / 2 * middle.pixels_per_unit);
  under_control_ = OverlapsAny({middle.at - reach, middle.at + reach}, ControlsOnScreen());
  // Captions find their places once the visitor's fingers leave the map alone: while they move
  // it, every label would measure itself against every other in every frame.
  if (!HandsOffTheMap() || Time::Frame() % kFramesPerPlacing != 0) return StayAwake();
  const LabelObstacles& obstacles = ObstaclesOnScreen();
  Text3D& caption = *caption_->GetInChildren<Text3D>();
  Node& text = caption.node();
  // Of the other galleries' labels it keeps clear of every bubble, and of the captions of those
  // before it, which have the first choice. It stays on the screen, where it can be read whole.
  const int mine = obstacles.PlaceOf(*this).value_or(static_cast<int>(obstacles.galleries.size()));
  const auto in_the_way = [mine](int owner) {
    if (owner == ScreenBoxes::kEveryone) return true;
    if (owner == LabelObstacles::BubbleOwner(owner / 2)) return owner / 2 != mine;
    return owner / 2 < mine;
  };
  const Box2 screen{Vec2(0), Screen().size()};
  const auto clear = [&](const Bounds& extent, Vec3 place) {
    const Box2 box = FullSizeOnScreen(*caption_, {extent.min + place, extent.max + place}, size);
    return screen.Contains(box.min) && screen.Contains(box.max) &&
           !obstacles.boxes.AnyOverlapping(box, in_the_way);
  };

  // Measured once: shaping every name in every frame would cost more than all the rest.
  if (caption_names_.empty()) {
    for (std::string& name : CaptionNames()) {
      const Bounds extent = caption.BoundsWith(name);
      caption_names_.emplace_back(std::move(name), extent);
    }
  }
  const std::string& whole = caption_names_.front().first;
  const Vec3 current = text.local_position();
  if (!caption_hidden_ && caption.text() == whole &&
      clear(caption_names_.front().second, current)) {
    return;
  }
  // The whole name below the bubble first, then above it, then beside it; then ever shorter.
  std::optional<std::pair<std::string, Vec3>> found;
  for (const auto& [name, extent] : caption_names_) {
    const float aside = kBubbleReach + extent.size().x / 2;
    for (const Vec3 place : {Vec3(0, -kZoneCaptionDrop, 0), Vec3(0, kZoneCaptionDrop, 0),
                             Vec3(aside, 0, 0), Vec3(-aside, 0, 0)}) {
      if (clear(extent, place)) {
        found.emplace(name, place);
        break;
      }
    }
    if (found) break;
  }
  // With no room anywhere the caption gives way; the bubble still names the gallery when tapped.
  const bool hidden = !found;
  const auto [name, place] = found.value_or(std::pair(whole, Vec3(0, -kZoneCaptionDrop, 0)));
  if (hidden == caption_hidden_ && place == current && name == caption.text()) return;
  caption_hidden_ = hidden;
  text.SetLocalPosition(place);
  if (name != caption.text()) caption.SetText(name);
  // The galleries after this one keep clear of its caption, and may now have room or lack it.
  ForEachLabel(ExploreLogic::Instance->zoneList, [](ZoneLabel& zone) { zone.SetIdle(false); });
}

std::vector<std::string> ZoneLabel::CaptionNames() const {
  // Fewer letters would no longer tell one gallery from another.
  constexpr size_t kFewestLetters = 5;
  std::vector<std::string> names{ShortTitle(title)};
  const std::vector<std::string> words = Split(title, ' ');
  for (size_t count = words.size() - 1; count >= 1; --count) {
    std::string shorter = words[0];
    for (size_t word = 1; word < count; ++word) shorter += " " + words[word];
    if (CharacterCount(shorter) < kFewestLetters) break;
    shorter += "...";
    if (shorter.size() < names.back().size()) names.push_back(std::move(shorter));
  }
  return names;
}

void ZoneLabel::Animate() {
  BoxLabel::Animate();
  MakeRoom();
  Approach(currentBubbleScale, under_control_ ? 0 : destinationBubbleScale);
  // The caption makes way for the artworks.
  Approach(caption_scale_,
           activated || under_control_ || caption_hidden_ ? 0 : destinationBubbleScale);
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
