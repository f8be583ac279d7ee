#pragma once

#include "engine/render/text3d.h"
#include "map/labels/map_label.h"

namespace guide {

// A label with a title box that opens at the head of its stick.
class BoxLabel : public MapLabel {
 public:
  static constexpr float BOX_CONSTANT_SCALE_FACTOR = 2;
  static constexpr float AUX_CONSTANT_SCALE_FACTOR = 5;
  static constexpr float FONT_CONSTANT_SCALE_FACTOR = 1.5f;
  static constexpr int EXPANDED_BUBBLE_RENDER_QUEUE = 4030;
  static constexpr int UNEXPANDED_BUBBLE_RENDER_QUEUE = 4020;
  // Over its neighbours, which may crowd round it in a full gallery.
  static constexpr int HIGHLIGHTED_BUBBLE_RENDER_QUEUE = 4025;
  static constexpr int LABEL_RENDER_QUEUE = 4030;
  static constexpr int LINE_RENDER_QUEUE = 4029;
  static constexpr int TEXT_RENDER_QUEUE = 4031;
  static constexpr int SUBTEXT_RENDER_QUEUE = 4031;
  static constexpr int AUX_RENDER_QUEUE = 4031;
  static constexpr Vec3 AUX_UNIT_SCALE{1, 1, -1};
  static constexpr Vec3 zeroScale{0};

  // The frame's 16 vertices around an inner rectangle, in the order that the templates use.
  static MeshPtr NineSlice(Vec2 inner_half_size, Vec2 border);

  void RefreshVisibilityOnFloor() override;
  void Animate() override;
  void AnimateIn() override;
  void AnimateOut() override;
  float DistanceToLabel() const override { return DistanceFromCamera(*quad); }
  // The box alone; POI and zone labels have operations of the same names that do more.
  void Expand();
  void Collapse();
  void SetToDefaults();

  Handle<Node> box, quad, aux, textObj, subtitleObj;
  Handle<Text3D> poiTextMesh, subtitleTextMesh;
  Bounds textBounds;
  float destinationBoxScale = 0, currentBoxScaleFactor = 0;
  float destinationAuxAlpha = 0, currentAuxAlpha = 0;
  Color BoxColor = kBlack;
  Color TextColor = kBlack;
  std::string Subtitle;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitializeLayout();
  void ShowBoxParts(bool shown);

  Handle<Drawable> frame_, icon_;
};

// The title box of the whole site, for a camera that is zoomed far out.
class OverviewLabel : public BoxLabel {
 public:
  bool ShouldAnimateIn() const override;
  bool ShouldAnimateOut() const override { return !ShouldAnimateIn(); }
  void AnimateIn() override;
  void OnTap() {}
  const Node* ShownBubble() const override { return isExpanded ? quad.get() : nullptr; }
};

// The title, cut after 28 characters.
std::string ShortTitle(const std::string& title);

}  // namespace guide
