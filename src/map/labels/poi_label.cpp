/*
 * Folds, opens, selects and marks an artwork's bubble. Show and Hide lead to AnimateIn and
 * AnimateOut, which share FlyTo to move the node, while Animate eases the bubble's scale towards
 * its target. Selection, highlight and the visitor's list all write to the one bubble material, so
 * each of them has to respect what the others have set there. Awake must have found the bubble
 * before any of this runs.
 */
#include "map/labels/poi_label.h"

#include "map/explore_logic.h"
#include "map/labels/zone_label.h"
#include "map/map_configurations.h"
#include "map/poi_manager.h"
#include "mylist/my_list_manager.h"
#include "screens/detail/open_poi.h"
#include "screens/nearby/zone_carousel.h"

namespace guide {
namespace {

constexpr Seconds kFlightTime = 1;
constexpr Seconds kHighlightTime = 0.5f;
constexpr Seconds kIconTime = 0.25f;
// A share of full size: a folding bubble heads from 25 towards 12.5 while it flies home.
constexpr float kFoldedScale = 0.5f;

}  // namespace

void POILabel::Awake() {
  BoxLabel::Awake();
  // Found on creation, as a zone can open before a new label's first frame.
  exploreLogic = ExploreLogic::Instance;
  poiBubble = node().Find("poi_bubble");
  StandardMaterial = poiBubble->Require<Drawable>().shared_material();
}

void POILabel::Start() {
  TextColor = kBlack;
  BoxLabel::Start();
  originalPosition = RestPosition();
  node().SetPosition(originalPosition);
  // The bubble may already be on show if its zone opened before this first frame, so the box
  // follows it.
  box->SetActive(poiBubble->active_self());
  isHeightAnimationAllowed = true;
  // A folded label has nothing to animate, so its stick starts where it would end up.
  currentHeight = 0;
  if (MyListManager::Instance && MyListManager::Instance->EntryListContainsPOI(PointOfInterest)) {
    SetMyListIcon(true);
  }
}

// Without a zone the label rests at its own plotted waypoint, and without that it stays where it
// stands.
Vec3 POILabel::RestPosition() const {
  if (Zone) return Zone->node().position();
  return waypoint && exploreLogic ? exploreLogic->plotGPSPoint(*waypoint) : node().position();
}

void POILabel::RefreshVisibilityOnFloor() {
  BoxLabel::RefreshVisibilityOnFloor();
  // These labels open whether or not their zone is open. The others fold, unless theirs is the
  // open zone or tour mode is on, when they are left as they are.
  if ((isOnTour && VisibleOnCurrentFloor()) || IsInMyList) return Show();
  if (!ExploreLogic::TourModeEnabled && (!Zone || Zone.get() != ZoneLabel::ActivatedZone.get()))
    AnimateOut();
}

void POILabel::Animate() {
  BoxLabel::Animate();
  Approach(currentBubbleScale, destinationBubbleScale);
  PoseBubble(*poiBubble, BUBBLE_CONSTANT_SCALE_FACTOR * currentBubbleScale);
}

void POILabel::Show() {
  if (VisibleOnCurrentFloor()) AnimateIn();
}

// Needs a waypoint, as value() throws without one.
void POILabel::AnimateIn() {
  SetPartsActive(true);
  SetToDefaults();
  SetTarget(destinationBubbleScale, 1);
  AnimateInTweener = FlyTo(exploreLogic->plotGPSPoint(waypoint.value()) +
                           kUp * MapConfigurations::getLabelHeightOffset())
                         .OnComplete([this] { isAnimating = false; });
}

void POILabel::AnimateOut() {
  isSelected = isExpanded = false;
  if (PoiManager) PoiManager->SetPoiAsUnselected(this);
  originalPosition = RestPosition();
  // Every floor refresh comes here for nearly every label; one that is folded only keeps up.
  if (!poiBubble->active_self()) return node().SetPosition(originalPosition);

  BubbleMaterial().SetFloat("_ZTest", kDepthLessOrEqual);
  BoxLabel::AnimateOut();
  SetTarget(destinationBubbleScale, kFoldedScale);
  AnimateOutTweener = FlyTo(originalPosition).OnComplete([this] {
    SetPartsActive(false);
    isAnimating = false;
  });
}

// Both flights move the same node, so the older one ends first. A fold left running would pull
// against the opening and then switch off the parts of a label just opened.
Tween POILabel::FlyTo(Vec3 position) {
  AnimateInTweener.Kill();
  AnimateOutTweener.Kill();
  destinationPosition = position;
  isAnimating = true;
  return MoveTo(node(), position, kFlightTime);
}

void POILabel::SetPartsActive(bool active) {
  for (const Handle<Node>& part : {box, poiBubble, line}) part->SetActive(active);
  SetIdle(false);
}

void POILabel::Expand() {
  BoxLabel::Expand();
  if (shouldUseDepthBuffer) BubbleMaterial().SetFloat("_ZTest", kDepthAlways);
  SetStickTarget(kAlignedToCamera);
  BubbleMaterial().render_queue = EXPANDED_BUBBLE_RENDER_QUEUE;
}

void POILabel::Collapse() {
  BoxLabel::Collapse();
  if (shouldUseDepthBuffer) BubbleMaterial().SetFloat("_ZTest", kDepthLessOrEqual);
  SetTarget(destinationBubbleScale, 1);
  SetStickTarget(0);
  BubbleMaterial().render_queue = FoldedQueue();
}

// Does nothing on another floor, so there a selected label is not deselected by this call either.
void POILabel::SetSelected(bool selected) {
  if (!VisibleOnCurrentFloor()) return;
  selected ? Expand() : Collapse();
  isSelected = selected;
}

void POILabel::CollapseTemporarily() {
  TemporarilyDisabled = true;
  Collapse();
}

void POILabel::SetHighlight(bool on) {
  highlighted_ = on;
  Material& material = BubbleMaterial();
  // An expanded bubble keeps its place in front; Collapse later picks the queue from highlighted_.
  if (material.render_queue != EXPANDED_BUBBLE_RENDER_QUEUE) material.render_queue = FoldedQueue();
  if (material.HasProperty("_Color")) material.SetColor("_Color", HighlightColor);
  if (!material.HasProperty("_FadeAmount")) return;
  // Starts from the present amount, so a highlight switched off at 0.4 fades from 0.4 to 0 without
  // a jump.
  TweenValue(*this, material.fade_amount, on ? 1.0f : 0.0f, kHighlightTime, [this](float t) {
    UpdateIconTransition(t);
  }).Replacing("icon");
}

void POILabel::SetMyListIcon(bool on) {
  IsInMyList = on;
  const MaterialPtr next = on && MyListMaterial ? MyListMaterial : StandardMaterial;
  // The mark changes the picture only: a highlighted bubble stays highlighted.
  const Material& current = BubbleMaterial();
  // Copied before SetMaterial, after which BubbleMaterial() no longer gives the material these
  // values come from.
  next->color = current.color;
  next->fade_amount = current.fade_amount;
  next->depth_test = current.depth_test;
  next->render_queue = current.render_queue;
  poiBubble->Require<Drawable>().SetMaterial(next);
}

void POILabel::UseDepthBuffer(bool use) {
  shouldUseDepthBuffer = use;
  for (Material* material : {&BubbleMaterial(), &lineRenderer->material()}) {
    material->SetFloat("_ZTest", use ? kDepthLessOrEqual : kDepthAlways);
  }
}

void POILabel::onTapBubble() {
  if (Zone && Zone->IsInMyList) return OpenPoiDetail(PointOfInterest);
  UINearbyArtworkScreen::Instance->ScrollToPointOfInterest(*this);
}

void POILabel::SetPoiNearby() {
  if (!isVisited) FadeIcon(0, 1);
}

void POILabel::SetPoiAway() {
  if (!isVisited) FadeIcon(1, 0);
}

void POILabel::SetVisited() {
  isVisited = true;
  FadeIcon(0, 1);
}

void POILabel::SetUnvisited() {
  isVisited = false;
  FadeIcon(1, 0);
}

// Unlike SetHighlight it starts at the given end, so a repeated call plays the whole fade again.
// Sharing the name "icon" lets the newest fade replace the one before.
void POILabel::FadeIcon(float from, float to) {
  TweenValue(*this, from, to, kIconTime, [this](float t) {
    UpdateIconTransition(t);
  }).Replacing("icon");
}

// Looks the material up at each step, as SetMyListIcon may swap it during a fade.
void POILabel::UpdateIconTransition(float t) {
  if (BubbleMaterial().HasProperty("_FadeAmount")) BubbleMaterial().SetFloat("_FadeAmount", t);
}

}  // namespace guide
