/*
 * Holds the state an artwork's bubble carries between folded and open, and the calls that zones,
 * tours and the visitor's list use to change it. Targets such as destinationBubbleScale are set at
 * once and reached over later frames, so a label can be on its way to a state it already reports.
 */
#pragma once

#include <map>

#include "engine/tween/tween.h"
#include "map/labels/box_label.h"
#include "model/guide_records.h"

namespace guide {

class ExploreLogic;
class POI_Manager;
class ZoneLabel;

// An artwork's bubble. It rests folded into its zone's label and flies out when the zone opens.
class POILabel : public BoxLabel {
 public:
  static constexpr float BUBBLE_CONSTANT_SCALE_FACTOR = 25;
  // Keyed by the zone's Id; ZoneLabel looks up here which labels to open and fold.
  static inline auto& ZoneToPoisMapping =
      SceneStatic<std::map<int, std::vector<Handle<POILabel>>>>();

  // Opening is left to explicit calls, such as a zone's Activate or a floor refresh.
  bool ShouldAnimateIn() const override { return false; }
  bool ShouldAnimateOut() const override { return HasLeftTheFloor(); }
  void RefreshVisibilityOnFloor() override;
  void Animate() override;
  void AnimateIn() override;
  void AnimateOut() override;
  // The scale cannot tell, as a folded bubble's target is 0.5 and not 0; a folding bubble counts
  // until its parts are switched off.
  const Node* ShownBubble() const override {
    return poiBubble->active_self() ? poiBubble.get() : nullptr;
  }

  void Expand();
  void Collapse();
  void SetSelected(bool selected);
  void SetHighlight(bool on);
  void SetMyListIcon(bool on);
  // Whether the building may hide the bubble and its stick.
  void UseDepthBuffer(bool use);
  void Show();
  // Folds on whatever floor the label is, while Show heeds the floor.
  void Hide() { AnimateOut(); }
  void CollapseTemporarily();
  void onTapBubble();

  void FlagForTour() { isOnTour = true; }
  void UnflagForTour() { isOnTour = false; }
  bool IsPartOfCurrentTour() const { return isOnTour; }
  bool IsAnimating() const { return isAnimating; }

  void SetPoiNearby();
  void SetPoiAway();
  void SetVisited();
  void SetUnvisited();
  void UpdateIconTransition(float t);

  int ZoneId = -1;
  Handle<ZoneLabel> Zone;
  Handle<POI_Manager> PoiManager;
  bool TemporarilyDisabled = false;
  float currentBubbleScale = 0, destinationBubbleScale = 0;
  Vec3 destinationPosition{0};
  bool shouldUseDepthBuffer = true;
  Vec3 originalPosition{0};
  MaterialPtr StandardMaterial, MyListMaterial;
  // While set, the label stays out when its zone opens or closes.
  bool IsInMyList = false;
  Handle<Node> poiBubble;
  bool isAnimating = false;
  bool isOnTour = false, isVisited = false;
  Handle<ExploreLogic> exploreLogic;
  PoiPtr PointOfInterest;
  Color HighlightColor = kBlack;
  Tween AnimateInTweener, AnimateOutTweener;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Material& BubbleMaterial() const { return poiBubble->Require<Drawable>().material(); }
  int FoldedQueue() const {
    return highlighted_ ? HIGHLIGHTED_BUBBLE_RENDER_QUEUE : UNEXPANDED_BUBBLE_RENDER_QUEUE;
  }
  Vec3 RestPosition() const;
  Tween FlyTo(Vec3 position);
  void SetPartsActive(bool active);
  void FadeIcon(float from, float to);

  bool highlighted_ = false;
};

}  // namespace guide
