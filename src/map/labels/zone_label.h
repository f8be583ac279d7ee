#pragma once

#include "map/labels/box_label.h"

namespace guide {

class POILabel;

// A gallery's bubble. A tap opens the zone: its artworks fly out and everything else shrinks away.
class ZoneLabel : public BoxLabel {
 public:
  static constexpr int NO_ID = -1;
  static constexpr float BUBBLE_CONSTANT_SCALE_FACTOR = 36;
  static constexpr float TAP_ROTATION_SPEED = 4;

  static inline Handle<ZoneLabel> ActivatedZone;
  static inline Event<>& OnZoneActivated = SceneStatic<Event<>>();
  static inline Event<>& OnZoneDeactivated = SceneStatic<Event<>>();

  static void DeactivateAllZones();

  bool ShouldAnimateIn() const override { return VisibleOnCurrentFloor(); }
  bool ShouldAnimateOut() const override { return HasLeftTheFloor(); }
  void RefreshVisibilityOnFloor() override;
  void Animate() override;
  void AnimateIn() override { SetTarget(destinationBubbleScale, 1); }
  void AnimateOut() override;
  const Node* ShownBubble() const override {
    return destinationBubbleScale > 0 ? zoneBubble.get() : nullptr;
  }

  void onTap();
  void ZoneWasActivated();
  void ZoneWasDeactivated();
  void Activate();
  void Deactivate();
  void ActivateZone() { Activate(); }
  bool IsActivated() const { return activated; }
  void Expand();
  void Collapse();
  void CollapseChildrenPois();
  void FlagForTour() { isOnTour = true; }
  void UnFlagForTour();

  int Id = NO_ID;
  float currentBubbleScale = 0, destinationBubbleScale = 0;
  Handle<Node> zoneBubble;
  bool IsInMyList = false;
  bool activated = false;
  bool isOnTour = false;
  // Seconds since the bubble began to turn; a new label has nothing to turn back from.
  Seconds rotationTimer = 1;
  TexturePtr defaultTexture;

  std::vector<Handle<POILabel>> PoiLabels() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Material& BubbleMaterial() const { return zoneBubble->Require<Drawable>().material(); }
  void BeginTurn();
  // Where a part, turned to the camera, would cover the screen at its full size.
  Box2 FullSizeOnScreen(const Node& part, Bounds local, float size) const;
  // Keeps the label from under the map's buttons, and its caption from under the markers: the
  // caption moves round its bubble to where there is room.
  void MakeRoom();
  // The caption's text: the whole name, then shorter and shorter ends of words.
  std::vector<std::string> CaptionNames() const;

  Handle<Node> caption_;
  float caption_scale_ = 0;
  bool under_control_ = false;
  bool caption_hidden_ = false;
  // CaptionNames with the size of each.
  std::vector<std::pair<std::string, Bounds>> caption_names_;
};

}  // namespace guide
