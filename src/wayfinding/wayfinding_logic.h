#pragma once

#include "engine/render/drawable.h"
#include "model/guide_records.h"
#include "wayfinding/route.h"

namespace guide {

// Guides the visitor to an artwork. Routes start where its object stands, so it sits on their
// marker.
class WayfindingLogic : public Component {
 public:
  static inline Handle<WayfindingLogic> Instance;

  // Starts or renews the route and announces its next step. False, and ignored, where no route
  // can start: off the building's floors, or far from their walkable surface.
  bool NavigateToPoint(PoiPtr end);
  Instructions navigateToPOI(PoiPtr poi);
  void navigateToPOI(int poi_id);
  // A route can end there: the work stands on one of the building's floors, by its walkable
  // surface.
  static bool CanReach(const QvxPointOfInterest& poi);
  // With an `area`, the route ends at its first corner inside it.
  Instructions navigateToPoint(float latitude, float longitude, int floor,
                               const std::vector<QvxLatLng>& area = {});
  // Renews the route once the visitor has moved on.
  void UpdateNavigation();
  bool IsInNavigationMode() const { return PathTarget != nullptr; }
  void StartNavigationMode(bool);
  void EndNavigationMode(bool);
  void clearPath();
  void setFloorTraversal(FloorTraversal t);
  void RefreshVisibilityOnFloor() { drawPath(); }
  bool GetMapMatchedPosition(Vec3& location) const;
  Instructions getPathInstructions() const;
  // While the camera follows the visitor on the floor shown, it rises or sinks until the route's
  // part on that floor shows.
  void FrameRoute() const;

  // Made on first use; routes are asked for from where it stands.
  Handle<Node> AgentGO;
  Handle<NavAgent> agent;
  std::vector<NavCorner> navPath;
  // Holds the drawn lines.
  Handle<Node> paths;
  Vec3 lastPos{0};
  Handle<LineRenderer> CurrentRenderer;
  int Floor = 0;
  Route currentPath;
  FloorTraversal floorTraversal = FloorTraversal::Stairs;
  bool HasPath = false;
  PoiPtr PathTarget;

 protected:
  void Awake() override;
  void Start() override { setFloorTraversal(FloorTraversal::Stairs); }
  void LateUpdate() override;

 private:
  // Where the visitor stands with the floors at rest; none off the model's floors.
  std::optional<Vec3> StartAtRest() const;
  // The route's point where it enters the link between floors that the reading lies on, if the
  // route takes one from the visitor's floor.
  std::optional<size_t> LinkUnderfoot() const;
  // On a link the route stands: the hint follows the visitor's heading along it, and the line
  // leads from them to the link's far end.
  void FollowLink(size_t entry);
  // Outdoors no step of the route applies until the visitor is back inside, except where it ends.
  void WaitOutdoors();
  void Announce(const std::string& text);
  void Pause();
  void Resume();
  bool PlaceAgent();
  void buildWayfindingPath(Vec3 destination, const std::vector<QvxLatLng>& area);
  void PlaceMarkers() const;
  void drawPath();
  void DrawSegment(std::span<const WayfindingPoint> points);

  std::vector<Handle<LineRenderer>> lines_;
  std::string announced_;
  // A route put aside while the visitor looks at a gallery elsewhere; follow-me takes it up again.
  PoiPtr paused_target_;
  std::optional<size_t> link_underfoot_;
  // The visitor went outdoors, so the route is renewed wherever they come back in.
  bool renew_ = false;
};

}  // namespace guide
