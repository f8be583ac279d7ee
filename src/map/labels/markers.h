#pragma once

#include <span>

#include "map/labels/map_label.h"

namespace guide {

// A plain bubble with a tap action, which shrinks away while a zone is open.
class BubbleMarker : public MapLabel {
 public:
  bool ShouldAnimateIn() const override { return VisibleOnCurrentFloor(); }
  bool ShouldAnimateOut() const override { return HasLeftTheFloor(); }
  float DistanceToLabel() const override { return DistanceFromCamera(*bubble); }
  void Animate() override;
  void AnimateIn() override;
  void AnimateOut() override;
  const Node* ShownBubble() const override {
    return destinationBubbleScale > 0 ? bubble.get() : nullptr;
  }

  void Show();
  void Hide();
  void OnTap() { onTappedPoi(); }
  void ZoneWasActivated() { AnimateOut(); }
  void ZoneWasDeactivated();

  float BUBBLE_CONSTANT_SCALE_FACTOR;
  Handle<Node> bubble;
  float currentBubbleScale = 0, destinationBubbleScale = 0;
  bool isHidden = false;
  Event<> onTappedPoi;

 protected:
  BubbleMarker(std::string_view bubble_name, float size)
      : BUBBLE_CONSTANT_SCALE_FACTOR(size), bubble_name_(bubble_name) {}

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  Drawable& BubbleRenderer() const { return bubble->Require<Drawable>(); }

 private:
  std::string_view bubble_name_;
};

// A restroom, a lift, a cafe.
class AdminLabel : public BubbleMarker {
 public:
  struct Icon {
    std::string_view type;
    std::string_view resource;
    // What the resource shows, by its name in the icon font.
    std::string_view glyph;
  };
  static const std::span<const Icon> adminIcons;
  static constexpr int kNoShaft = -1;

  AdminLabel() : BubbleMarker("admin_bubble", 22) {}

  std::string type;
  // Amenities with the same number stand in one lift shaft or stairwell.
  int verticalShaft = kNoShaft;

 protected:
  void Start() override;
};

// A marker that screens place by an identifier of their own.
class GenericPOI : public BubbleMarker {
 public:
  static constexpr float kDefaultSize = 34;

  GenericPOI() : BubbleMarker("generic_bubble", kDefaultSize) {}

  // Below 0, no number is shown.
  int render_number = -1;
  MaterialPtr CustomMaterial;
  TexturePtr texture;

 protected:
  void Start() override;
};

// The end of a route, or a place where it changes floor.
class NavigationPOI : public BubbleMarker {
 public:
  NavigationPOI() : BubbleMarker("navigation_bubble", 30) {}

  void Animate() override;

  Vec3 direction = kUp;
  Handle<Node> icon;
  TexturePtr texture, texture_icon;

 protected:
  void Start() override;
};

}  // namespace guide
